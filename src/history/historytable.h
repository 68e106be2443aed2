#pragma once

#include <QString>

#include <array>
#include <cstddef>

class QSqlDatabase;

namespace vs {

// The history database: the file in the data folder, its table and fields.
namespace history {
inline constexpr char kFileName[] = "History.db";
inline constexpr char kSeedName[] = "History.sql";
inline constexpr char kTable[] = "tabledata";
inline constexpr char kKey[] = "CountID";

// The fields in the order the window binds them; CountID is the key the
// database assigns, every other field a text.
enum class Field {
    CountID,
    Cur1data,
    Cur2data,
    lblCurdata,
    Pricedata,
    FundCur1data,
    FundCur2data,
    Timedata,
    Datedata,
    Anbydata,
    Lopendata,
    LClosedata,
    COpendata,
    MemoTrend,
    MemoTechnical,
    MemoEconimical,
    Memodata,
    NamaFile,
};
constexpr int kFieldCount = 18;

// The box the window shows a field in.
enum class FieldBox {
    Hidden,  // the key's box, never shown
    Line,    // a one-line text box
    Masked,  // a masked box without an input mask
    Memo,    // a multi-line box with a vertical scroll bar
};

struct FieldInfo {
    Field field;
    const char* name;  // the table's column
    const char* box;   // the window's control
    FieldBox kind;
    // The masked box's display pattern; changes what it shows, not what it
    // holds.
    const char* pattern;
};

const std::array<FieldInfo, kFieldCount>& fields();
const FieldInfo& fieldInfo(Field field);
QString fieldName(Field field);

}  // namespace history

// What a filing writes into the history window's boxes: every field but the
// key and the user's note. The texts are the boxes' contents.
struct HistoryRecord {
    std::array<QString, history::kFieldCount> texts;

    QString& operator[](history::Field f) { return texts[std::size_t(f)]; }
    const QString& operator[](history::Field f) const { return texts[std::size_t(f)]; }
};

// The shipped seed of the history database.
QString historySeedPath();

// Where the history database lives in the data folder.
QString historyDatabasePath(const QString& dataDir);

// Opens the history database at path under connectionName, made from the
// shipped seed when it is missing; an existing file is never replaced,
// repaired or overwritten. Throws DatabaseError when the file is missing and
// the seed cannot be read or run, or when the file does not open.
QSqlDatabase openHistoryDatabase(const QString& connectionName, const QString& path);

}  // namespace vs
