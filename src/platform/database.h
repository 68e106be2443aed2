#pragma once

#include "platform/errors.h"

#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;

namespace vs {

// A failure of the database, carrying the database's own description.
class DatabaseError : public Error {
public:
    using Error::Error;
    explicit DatabaseError(const QString& description) : Error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};

namespace db {

// The database's description of an error, without the driver's remarks.
QString describe(const QSqlError& error);

// Splits an SQL script into its statements at the semicolons that stand
// outside quotes and comments. Empty statements and comments are dropped.
QStringList splitStatements(const QString& script);

// Opens the SQLite file at path under connectionName, never creating it: a
// missing file is a failure, not a new empty database. A file the system
// write-protects opens for reading only, so its writes fail with the
// database's message. Throws DatabaseError.
QSqlDatabase openExisting(const QString& connectionName, const QString& path);

// Removes the connection (closing it first); a no-op for an unknown name.
void closeConnection(const QString& connectionName);

// Creates the SQLite file at dbPath from the script at seedPath when no file
// is there; returns whether it created one. An existing file is never
// touched. The database is built under a temporary name and moved into
// place, so a failure leaves no half-made file behind. Throws DatabaseError
// when the seed cannot be read or run.
bool createFromSeed(const QString& dbPath, const QString& seedPath);

// Opens the SQLite file at path under connectionName, first making it from
// the script at seedPath when it is missing (the installer's part); an
// existing file is opened as it is. Throws DatabaseError when the file is
// missing and the seed cannot be read or run, or when the file does not open.
QSqlDatabase openSeeded(const QString& connectionName, const QString& path,
                        const QString& seedPath);

}  // namespace db
}  // namespace vs
