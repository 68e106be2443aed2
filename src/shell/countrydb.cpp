#include "shell/countrydb.h"

#include "platform/database.h"
#include "platform/paths.h"

namespace vs {

QString countrySeedPath() {
    return Paths::shareDir() + u'/' + QLatin1String(phonelist::kSeedName);
}

QString ensureCountryDatabase(const QString& dataDir) {
    const QString path = dataDir + u'/' + QLatin1String(phonelist::kFileName);
    db::createFromSeed(path, countrySeedPath());
    return path;
}

}  // namespace vs
