#include "platform/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace vs {

RegularFile::RegularFile(const QString& path) {
    if (path.isEmpty()) {
        m_error = QStringLiteral("no file name");
        return;
    }
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    m_fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        m_status = Status::NotARegularFile;
        m_error = QStringLiteral("not a regular file");
        return;
    }
    m_status = Status::Open;
    m_size = qint64(st.st_size);
}

RegularFile::~RegularFile() {
    m_device.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

QIODevice& RegularFile::device() {
    if (!m_device) {
        m_device = std::make_unique<QFile>();
        // The descriptor stays this object's to close; a file that is not
        // open leaves the device closed, and every read of it fails.
        if (m_status == Status::Open)
            m_device->open(m_fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    }
    return *m_device;
}

qint64 RegularFile::read(char* buffer, qint64 max) {
    if (m_status != Status::Open)
        return -1;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, std::size_t(max));
        if (n >= 0)
            return qint64(n);
        if (errno != EINTR) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
    }
}

}  // namespace vs
