/*
 * Locates, creates and opens the country database. The seeded open runs first and may throw; the
 * record-order index is added after it and its result is dropped, so a database that cannot take
 * the index is still returned.
 */
#include "shell/countrydb.h"

#include "platform/database.h"
#include "platform/paths.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace vs {

QString countrySeedPath() {
    return Paths::shareDir() + u'/' + QLatin1String(phonelist::kSeedName);
}

QString countryDatabasePath(const QString& dataDir) {
    return dataDir + u'/' + QLatin1String(phonelist::kFileName);
}

QSqlDatabase openCountryDatabase(const QString& connectionName, const QString& path) {
    QSqlDatabase db = db::openSeeded(connectionName, path, countrySeedPath());
    addRecordOrderIndex(db);
    return db;
}

bool addRecordOrderIndex(const QSqlDatabase& db) {
    {
        // The inner block destroys this query before CREATE INDEX runs, so no read statement is
        // still open on the connection when the schema is written.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
        q.addBindValue(QLatin1String(phonelist::kOrderIndex));
        if (q.exec() && q.next())
            return true;
    }
    // Only a database without the index is written to, so that opening a
    // current one never waits on another writer.
    QSqlQuery q(db);
    return q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                      .arg(QLatin1String(phonelist::kOrderIndex), QLatin1String(phonelist::kTable),
                           QLatin1String(phonelist::kRecordOrder)));
}

}  // namespace vs
