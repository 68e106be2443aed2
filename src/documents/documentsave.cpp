#include "documents/documentsave.h"

#include "documents/documentwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

namespace vs::doc {

DocumentSaveError::DocumentSaveError(const QString& path, const QString& reason)
    : Error((path + QStringLiteral(": ") + reason).toStdString()), m_reason(reason) {}

namespace {

constexpr const char* kLeftoverEnd = ".saving";
constexpr int kRandomChars = 6;
// Symbolic links followed to the file they lead to, as the system counts.
constexpr int kMaxLinks = 40;

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A descriptor closed whatever way the save leaves.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString followLinks(const QString& path) {
    QString target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// Why what stands at a path, of this mode, may not be replaced by a save.
QString notAFile(mode_t mode) {
    return S_ISDIR(mode) ? systemText(EISDIR) : QStringLiteral("Not a regular file");
}

// A name the clean-up would delete as a save's leftover.
QString leftoverNameText() {
    return QStringLiteral("Name reserved for the program's temporary files");
}

// Gives the new file the owner and group of the file it replaces, or the
// group alone where the process may not give the owner; before the mode,
// since a change of owner clears the set-id bits. Where neither may be given
// the new file stays the process's own, and the save goes on.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        ::fchown(fd, uid_t(-1), old.st_gid);
}

// "." name "." six random letters or digits ".saving", the name cut short
// where the whole would be longer than a name may be.
QByteArray leftoverName(const QByteArray& name) {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const int room = NAME_MAX - 2 - kRandomChars - int(std::strlen(kLeftoverEnd));
    QByteArray kept = name.left(room);
    // Never half a character of UTF-8.
    while (kept.size() < name.size() && !kept.isEmpty() &&
           (static_cast<unsigned char>(name[kept.size()]) & 0xC0) == 0x80)
        kept.chop(1);
    QByteArray out = '.' + kept + '.';
    for (int i = 0; i < kRandomChars; ++i)
        out += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
    return out + kLeftoverEnd;
}

// The step at which saves fail for the tests, as a refusing system would.
SaveFault g_fault = SaveFault::None;

}  // namespace

void saveDocument(const AnalysisDocument& document, const QString& path) {
    auto refuse = [&](const QString& why) { throw DocumentSaveError(path, why); };
    QByteArray bytes;
    try {
        bytes = writeDocument(document);
    } catch (const DocumentWriteError& e) {
        refuse(QString::fromUtf8(e.what()));
    }

    const QFileInfo target(followLinks(path));
    const QByteArray name = QFile::encodeName(target.fileName());
    if (name.isEmpty())
        refuse(QStringLiteral("no file name"));
    if (isSaveLeftover(target.fileName()))
        refuse(leftoverNameText());
    const Descriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        refuse(systemText(errno));

    struct stat old;
    const bool replacing = ::fstatat(folder.get(), name.constData(), &old, 0) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        refuse(notAFile(old.st_mode));
    if (replacing && ::faccessat(folder.get(), name.constData(), W_OK, 0) != 0)
        refuse(systemText(errno));

    // The temporary file, held locked until the rename, so that a start-up
    // clearing leftovers meanwhile leaves it alone.
    Descriptor file;
    QByteArray temporary;
    for (int attempt = 0; file.get() < 0; ++attempt) {
        temporary = leftoverName(name);
        file.reset(::openat(folder.get(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (file.get() < 0 && (errno != EEXIST || attempt == 100))
            refuse(systemText(errno));
    }
    auto fail = [&](int error) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        refuse(systemText(error));
    };
    ::flock(file.get(), LOCK_EX | LOCK_NB);
    if (replacing) {
        keepOwner(file.get(), old);
        ::fchmod(file.get(), old.st_mode & 07777);
    }

    // Each write straight to the system, so that a full disk shows at the
    // write that meets it; the sync shows what the system could only find
    // while putting the file on the disk.
    if (g_fault == SaveFault::Write)
        fail(EIO);
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(file.get(), p, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(ENOSPC);
        p += n;
        left -= n;
    }
    if (::fsync(file.get()) != 0)
        fail(errno);
    if (g_fault == SaveFault::Commit)
        fail(EIO);
    if (::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0)
        fail(errno);
    // The new file is in place and whole; a folder that cannot be synced
    // (some file systems refuse it) leaves the old one or the new one after
    // a power loss, never a mixture, so it is no failure of the save.
    ::fsync(folder.get());
}

QString saveRefusal(const QString& path) {
    const QString target = followLinks(path);
    if (isSaveLeftover(QFileInfo(target).fileName()))
        return leftoverNameText();
    struct stat st;
    if (::stat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notAFile(st.st_mode);
    return QString();
}

bool isSaveLeftover(const QString& name) {
    // The whole name, a line feed in it or at its end included: a name is
    // any bytes but "/".
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral("\\..+\\.[A-Za-z0-9]{%1}%2")
                .arg(kRandomChars)
                .arg(QRegularExpression::escape(QString::fromLatin1(kLeftoverEnd)))),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(name).hasMatch();
}

int removeSaveLeftovers(const QString& folder) {
    const Descriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return 0;
    const time_t oldEnough = std::chrono::seconds(kLeftoverAge).count();
    const time_t now = ::time(nullptr);
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : names) {
        if (!isSaveLeftover(entry))
            continue;
        const QByteArray name = QFile::encodeName(entry);
        const Descriptor file(::openat(dir.get(), name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened;
        struct stat named;
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid())
            continue;
        // Written last too lately: perhaps a save under way, not locked yet.
        if (now - opened.st_mtim.tv_sec < oldEnough)
            continue;
        // A save under way holds its file locked.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was opened under that name.
        if (::fstatat(dir.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
            continue;
        if (::unlinkat(dir.get(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

void setSaveFault(SaveFault fault) {
    g_fault = fault;
}
SaveFault saveFault() {
    return g_fault;
}

}  // namespace vs::doc
