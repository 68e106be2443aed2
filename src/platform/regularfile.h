#pragma once

#include <QString>

#include <memory>

class QFile;
class QIODevice;

namespace vs {

// A file opened for reading only when it is a regular file. The check is
// made on the opened descriptor and the opening never waits, so a FIFO, a
// device or a directory put in place of a file is refused without a hang.
class RegularFile {
public:
    enum class Status { Open, CannotOpen, NotARegularFile };

    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return m_status; }
    // The system's reason when the file could not be opened or read.
    const QString& error() const { return m_error; }
    qint64 size() const { return m_size; }

    // Up to max bytes; 0 at the end, -1 when reading fails.
    qint64 read(char* buffer, qint64 max);
    // The open file as a Qt device, for a reader that takes one. It reads
    // the same descriptor as read(): use one or the other.
    QIODevice& device();

private:
    int m_fd = -1;
    Status m_status = Status::CannotOpen;
    qint64 m_size = 0;
    QString m_error;
    std::unique_ptr<QFile> m_device;
};

}  // namespace vs
