/*
 * Opens SQLite files through Qt's named connections and builds a missing one from an SQL script.
 * openSeeded is createFromSeed followed by openExisting; seeding uses a connection and a file name
 * of its own, so the caller's connection meets only the finished file. splitStatements cuts the
 * script up because a QSqlQuery on SQLite runs one statement per call.
 */
#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace vs::db {

QString describe(const QSqlError& error) {
    // text() can join the driver's words to the database's, so it serves only when the database
    // gave none.
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

QStringList splitStatements(const QString& script) {
    QStringList out;
    QString current;
    const int n = script.size();
    auto flush = [&] {
        const QString s = current.trimmed();
        if (!s.isEmpty())
            out << s;
        current.clear();
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            // A quoted stretch; a doubled quote stands for itself.
            current += c;
            // In 'it''s; on' the doubled quote is taken as a pair, so the stretch ends at the last
            // quote and the semicolon stays inside. An unclosed quote runs to the end of the
            // script.
            for (++i; i < n; ++i) {
                current += script[i];
                if (script[i] == c) {
                    if (i + 1 < n && script[i + 1] == c) {
                        current += script[++i];
                        continue;
                    }
                    break;
                }
            }
        } else if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n') ++i;
            // The scan stopped on the line break, which the outer loop now steps over; this one
            // replaces it and keeps the words on either side apart.
            current += u'\n';
        } else if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            // The search starts past the opening pair, so that its star cannot also serve the
            // closing one. An unclosed comment takes the rest of the script.
            const int end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += u' ';
        } else if (c == u';') {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return out;
}

QSqlDatabase openExisting(const QString& connectionName, const QString& path) {
    closeConnection(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // mode=rw opens read-write, or read-only when the file is write
    // protected, and fails for a missing file instead of creating it.
    db.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw"));
    // The URI option makes SQLite heed the mode in the file name; a locked database is retried for
    // up to 1000 milliseconds.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
    if (!db.open()) {
        const QString why = describe(db.lastError());
        throw DatabaseError(QStringLiteral("Couldn't open the database '%1': %2").arg(path, why));
    }
    return db;
}

void closeConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // The handle has a block of its own because removeDatabase expects no QSqlDatabase of that
        // name to be alive. Passing false avoids opening a connection merely to close it.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

bool createFromSeed(const QString& dbPath, const QString& seedPath) {
    if (QFileInfo::exists(dbPath))
        return false;
    QFile seed(seedPath);
    if (!seed.open(QIODevice::ReadOnly))
        throw DatabaseError(
            QStringLiteral("Couldn't find file '%1', and its seed '%2' cannot be read.")
                .arg(dbPath, seedPath));
    const QStringList statements = splitStatements(QString::fromUtf8(seed.readAll()));
    seed.close();

    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("vs-seed-%1").arg(++serial);
    const QString building = dbPath + QStringLiteral(".seeding");
    // Tables left behind by an interrupted run would get in the way of the script.
    QFile::remove(building);
    // Carries the message out of the block, so that the query and the handle are gone before the
    // connection is removed and the exception thrown.
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(building);
        if (!db.open()) {
            failure = describe(db.lastError());
        } else {
            db.transaction();
            QSqlQuery q(db);
            for (const QString& s : statements) {
                if (!q.exec(s)) {
                    failure = describe(q.lastError());
                    break;
                }
            }
            q.finish();
            if (failure.isEmpty() && !db.commit())
                failure = describe(db.lastError());
            if (!failure.isEmpty())
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // QFile::rename does not overwrite, so it fails when a file has appeared at dbPath since the
    // first check.
    if (failure.isEmpty() && !QFile::rename(building, dbPath)) {
        // Someone made the file meanwhile: theirs stays.
        QFile::remove(building);
        if (QFileInfo::exists(dbPath))
            return false;
        failure = QStringLiteral("the file cannot be written");
    }
    if (!failure.isEmpty()) {
        QFile::remove(building);
        throw DatabaseError(QStringLiteral("Couldn't make the database '%1' from '%2': %3")
                                .arg(dbPath, seedPath, failure));
    }
    return true;
}

QSqlDatabase openSeeded(const QString& connectionName, const QString& path,
                        const QString& seedPath) {
    createFromSeed(path, seedPath);
    return openExisting(connectionName, path);
}

}  // namespace vs::db
