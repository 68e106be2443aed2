#pragma once

#include <QString>

class QSqlDatabase;

namespace vs {

// The country database: the file in the data folder, its table and fields.
namespace phonelist {
inline constexpr char kFileName[] = "phone.db";
inline constexpr char kSeedName[] = "phone.sql";
inline constexpr char kTable[] = "PhoneList";
inline constexpr char kId[] = "Id";
inline constexpr char kLastName[] = "LastName";    // the country's name
inline constexpr char kFirstName[] = "FirstName";  // its currency
inline constexpr char kWorkAddress[] = "WorkAddress";
inline constexpr char kWorkRegion[] = "WorkRegion";
inline constexpr char kWorkCity[] = "WorkCity";
inline constexpr char kWorkPostalCode[] = "WorkPostalCode";
inline constexpr char kWorkCountry[] = "WorkCountry";
inline constexpr char kWorkPhone[] = "WorkPhone";
inline constexpr char kHomeAddress[] = "HomeAddress";
inline constexpr char kHomeRegion[] = "HomeRegion";
inline constexpr char kHomeCity[] = "HomeCity";
inline constexpr char kHomePostalCode[] = "HomePostalCode";
inline constexpr char kHomeCountry[] = "HomeCountry";
inline constexpr char kHomePhone[] = "HomePhone";
inline constexpr char kNotes[] = "Notes";

// The order of the window's records, which the outline, the main window's
// lists and the country indexes of the analysis files follow. Names sort
// without regard to case, so a name written in lower case stands with its
// letter; the key breaks ties so that equal names keep one order.
inline constexpr char kRecordOrder[] = "LastName COLLATE NOCASE, FirstName COLLATE NOCASE, Id";
// The index in that order, which the seed makes, so that the records are
// read in order rather than sorted at every read.
inline constexpr char kOrderIndex[] = "PhoneListOrder";
}  // namespace phonelist

// The shipped seed of the country database.
QString countrySeedPath();

// Where the country database lives in the data folder.
QString countryDatabasePath(const QString& dataDir);

// Opens the country database at path under connectionName. A missing file
// is first made from the shipped seed (the installer's part); an existing
// one is never replaced, repaired or overwritten. Throws DatabaseError when
// the file is missing and the seed cannot be read or run, or when the file
// does not open.
QSqlDatabase openCountryDatabase(const QString& connectionName, const QString& path);

// Gives a country database made before the seed had it the index of the
// record order, changing nothing else; returns whether the database has it.
// One that cannot take it (read-only, busy, not a country database) is left
// as it is, its records then sorted at every read. The open does this.
bool addRecordOrderIndex(const QSqlDatabase& db);

}  // namespace vs
