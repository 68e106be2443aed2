/*
 * Describes the fields of the history table and opens its database. One static table holds a row
 * per Field value with its column, window control and kind of box; fieldInfo() looks a row up by
 * the enum's number, and fieldName() goes through it. The path helpers join folder and file name,
 * and openHistoryDatabase() hands the given path and the seed's path to the database layer.
 */
#include "history/historytable.h"

#include "platform/database.h"
#include "platform/errors.h"
#include "platform/paths.h"

#include <QSqlDatabase>

namespace vs {
namespace history {

const std::array<FieldInfo, kFieldCount>& fields() {
    using K = FieldBox;
    // Rows must stand in the order of the Field enum, because fieldInfo() indexes by position and
    // never compares the row's own field member: Pricedata is 4, so its row is the fifth. A
    // forgotten row would still compile and leave null names at the end.
    static const std::array<FieldInfo, kFieldCount> table{{
        {Field::CountID, "CountID", "CountID", K::Hidden, ""},
        {Field::Cur1data, "Cur1data", "Cur1txt", K::Line, ""},
        {Field::Cur2data, "Cur2data", "Cur2txt", K::Line, ""},
        {Field::lblCurdata, "lblCurdata", "lblCur", K::Line, ""},
        {Field::Pricedata, "Pricedata", "Pricefield", K::Masked, ""},
        {Field::FundCur1data, "FundCur1data", "FundCur1", K::Memo, ""},
        {Field::FundCur2data, "FundCur2data", "FundCur2", K::Memo, ""},
        {Field::Timedata, "Timedata", "lblTimefield", K::Masked, "hh:mm AM/PM"},
        {Field::Datedata, "Datedata", "lblDatefield", K::Masked, "dd-mmm-yyyy"},
        {Field::Anbydata, "Anbydata", "lblAnBy", K::Line, ""},
        {Field::Lopendata, "Lopendata", "lbllastopen", K::Masked, ""},
        {Field::LClosedata, "LClosedata", "lbllastClose", K::Masked, ""},
        {Field::COpendata, "COpendata", "CurOpen", K::Masked, ""},
        {Field::MemoTrend, "MemoTrend", "memotrendfield", K::Memo, ""},
        {Field::MemoTechnical, "MemoTechnical", "Memotechfield", K::Memo, ""},
        {Field::MemoEconimical, "MemoEconimical", "MemoEconField", K::Memo, ""},
        {Field::Memodata, "Memodata", "txtMemo", K::Memo, ""},
        {Field::NamaFile, "NamaFile", "Filenametxt", K::Line, ""},
    }};
    return table;
}

const FieldInfo& fieldInfo(Field field) {
    const int i = int(field);
    VS_REQUIRE(i >= 0 && i < kFieldCount,
               "history field " << i << " outside 0.." << kFieldCount - 1);
    return fields()[std::size_t(i)];
}

QString fieldName(Field field) {
    return QLatin1String(fieldInfo(field).name);
}

}  // namespace history

QString historySeedPath() {
    return Paths::shareDir() + u'/' + QLatin1String(history::kSeedName);
}

QString historyDatabasePath(const QString& dataDir) {
    return dataDir + u'/' + QLatin1String(history::kFileName);
}

QSqlDatabase openHistoryDatabase(const QString& connectionName, const QString& path) {
    return db::openSeeded(connectionName, path, historySeedPath());
}

}  // namespace vs
