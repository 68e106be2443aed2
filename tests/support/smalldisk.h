#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>

namespace vs::test {

// A folder whose file system a test can fill, so that the system itself
// refuses a write part way. Where the test may mount (it runs as root), a
// tmpfs of a few hundred kilobytes of its own; elsewhere an ordinary folder,
// and fill() then lowers the process's file-size limit, so that no file
// grows past the free bytes (the write fails with EFBIG instead of ENOSPC).
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 512 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A tmpfs of its own; false under the file-size limit.
    bool mounted() const { return m_mounted; }
    // What the failed write says: "No space left on device" on the tmpfs.
    QString fullText() const;
    // Takes all but freeBytes (rounded down to whole pages on the tmpfs)
    // of the space left, with a file of its own ("filler").
    void fill(qint64 freeBytes = 0);
    // Gives the space back.
    void empty();
    // The names in the folder, hidden ones included, but the filler.
    QStringList names() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

}  // namespace vs::test
