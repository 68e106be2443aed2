#include "shell/countrydb.h"

#include "platform/database.h"
#include "platform/paths.h"

#include <QSqlDatabase>

namespace vs {

QString countrySeedPath() {
    return Paths::shareDir() + u'/' + QLatin1String(phonelist::kSeedName);
}

QString countryDatabasePath(const QString& dataDir) {
    return dataDir + u'/' + QLatin1String(phonelist::kFileName);
}

QSqlDatabase openCountryDatabase(const QString& connectionName, const QString& path) {
    return db::openSeeded(connectionName, path, countrySeedPath());
}

}  // namespace vs
