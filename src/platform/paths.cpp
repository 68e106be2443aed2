/*
 * Resolves the program's two folders. Each has an override in a function-local static, empty until
 * its setter runs and read again at every lookup, so a later change takes effect at the next call.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vs {
namespace {
QString& dataOverride() {
    static QString s;
    return s;
}
QString& shareOverride() {
    static QString s;
    return s;
}
}  // namespace

QString Paths::dataDir() {
    QString dir = dataOverride();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString Paths::shareDir() {
    if (!shareOverride().isEmpty())
        return shareOverride();
    // With the executable in /opt/v/bin, the joined path /opt/v/bin/../share/valsorin is reduced
    // to /opt/v/share/valsorin.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/valsorin"));
}

QString Paths::picture(const QString& fileName) {
    return shareDir() + QStringLiteral("/pictures/") + fileName;
}

void Paths::setDataDir(const QString& dir) {
    dataOverride() = dir;
}
void Paths::setShareDir(const QString& dir) {
    shareOverride() = dir;
}

}  // namespace vs
