/*
 * Provides a folder in which a write can be made to fail for want of room. The constructor tries
 * to mount a tmpfs on a temporary folder, and m_mounted then decides the rest: fill() writes a
 * filler file there or lowers the process's file-size limit, and empty() undoes either.
 */
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace vs::test {

namespace {
constexpr const char* kFiller = "filler";
constexpr qint64 kPage = 4096;
}  // namespace

SmallDisk::SmallDisk(qint64 bytes) {
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    // A refused mount is no error; it selects the file-size limit instead.
    m_mounted = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
}

// The limit and the signal handler belong to the whole process and would outlast the object. The
// unmount comes before m_dir, destroyed after this body, removes its folder.
SmallDisk::~SmallDisk() {
    empty();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallDisk::fullText() const {
    return QString::fromLocal8Bit(std::strerror(m_mounted ? ENOSPC : EFBIG));
}

void SmallDisk::fill(qint64 freeBytes) {
    if (!m_mounted) {
        // A second call keeps the first limit; saving again would overwrite m_oldLimit with the
        // lowered one, and empty() could not restore the original.
        if (m_limited)
            return;
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        // The signal would end the process; ignored, the write fails.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_oldLimit;
        // Only the soft limit drops; with the hard limit untouched, the process may raise it again
        // without privileges.
        lowered.rlim_cur = rlim_t(freeBytes);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0) << std::strerror(errno);
        m_limited = true;
        return;
    }
    const QByteArray filler = QFile::encodeName(filePath(QString::fromLatin1(kFiller)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const QByteArray chunk(int(kPage), 'f');
    // Writes until the file system refuses, retrying a call that a signal interrupted.
    for (;;) {
        const ssize_t n = ::write(fd, chunk.constData(), std::size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // With freeBytes 10000, 10000 / 4096 is 2, so 8192 bytes are cut from the filler's end. A
    // filler no larger than that is cut to nothing.
    const off_t keep = freeBytes / kPage * kPage;
    EXPECT_EQ(::ftruncate(fd, size > keep ? size - keep : 0), 0) << std::strerror(errno);
    ::close(fd);
}

void SmallDisk::empty() {
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
        m_limited = false;
    }
    if (m_mounted)
        QFile::remove(filePath(QString::fromLatin1(kFiller)));
}

QStringList SmallDisk::names() const {
    QStringList n = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                           QDir::NoDotAndDotDot);
    n.removeAll(QString::fromLatin1(kFiller));
    return n;
}

}  // namespace vs::test
