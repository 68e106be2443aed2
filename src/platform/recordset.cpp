/*
 * Keeps a table's keys and a few listed texts in memory in display order, and holds one full
 * record at a time. requery() fills the lists through a raw SQLite reader; setPosition() turns a
 * row into its key and loads that record, which update() and remove() then act on, while insert()
 * makes its new record the current one. m_keys and m_listed must grow and shrink together, since a
 * row number indexes both. Methods that run a statement touch the members after it has succeeded,
 * so a DatabaseError leaves the set as it was.
 */
#include "platform/recordset.h"

#include "platform/errors.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <unordered_set>

namespace vs {

namespace {
// Looks the connection up without opening it (the false argument), so a closed one is reported
// here instead of being reopened silently. A name that was never registered has no last error and
// gets the general message.
QSqlDatabase openConnection(const QString& name) {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen()) {
        const QString why = db.isValid() ? db::describe(db.lastError()) : QString();
        throw DatabaseError(why.isEmpty() ? QStringLiteral("The database is not open.") : why);
    }
    return db;
}

void prepare(QSqlQuery& q, const QString& statement) {
    if (!q.prepare(statement))
        throw DatabaseError(db::describe(q.lastError()));
}

void run(QSqlQuery& q) {
    if (!q.exec())
        throw DatabaseError(db::describe(q.lastError()));
}

// A read of many rows straight from SQLite on the connection's own handle:
// Qt's copy of every value into a variant costs more than the read itself.
class RowReader {
public:
    // SQLite sets the statement to null when preparing fails, so throwing from here leaks nothing
    // although the destructor won't run. The SQL text may go once it is prepared, but the reader
    // must not outlive the connection.
    RowReader(const QSqlDatabase& db, const QString& statement) {
        const QVariant handle = db.driver()->handle();
        VS_REQUIRE(handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0,
                   "the connection \"" << db.connectionName().toStdString()
                                       << "\" is no SQLite database (" << handle.typeName() << ")");
        // The variant stores the sqlite3 pointer itself, so its data is a pointer to that pointer.
        // The type name is checked first because this cast would accept anything.
        m_db = *static_cast<sqlite3* const*>(handle.constData());
        const QByteArray text = statement.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, nullptr) !=
            SQLITE_OK)
            fail();
    }
    ~RowReader() { sqlite3_finalize(m_statement); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Stop at the first false: stepping a finished statement again can start the query over.
    bool next() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    // A null value is the null text.
    QString text(int column) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // the count must be that of the converted UTF-8.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return chars ? QString::fromUtf8(chars, sqlite3_column_bytes(m_statement, column))
                     : QString();
    }

private:
    // SQLite keeps the message of the connection's latest call, so this must follow the failing
    // call directly.
    [[noreturn]] void fail() const { throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db))); }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};
}  // namespace

// Reads nothing: the set is empty and at its end until requery() or insert(). The connection is
// found by name at each use, not held.
RecordSet::RecordSet(QString connectionName, RecordSource source)
    : m_connection(std::move(connectionName)), m_source(std::move(source)) {}

// Quoting lets names with spaces or reserved words, such as Order, stand in a statement, where
// they can't be bound as values.
QString RecordSet::quoted(const QString& identifier) const {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return db.driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

void RecordSet::requery() {
    QSqlDatabase db = openConnection(m_connection);
    QStringList columns{quoted(m_source.keyField)};
    for (const QString& f : m_source.listedFields) columns << quoted(f);
    // A given order goes in unquoted, so it can name several columns or a direction.
    const QString order = m_source.order.isEmpty() ? quoted(m_source.keyField) : m_source.order;
    // One arg() call with all the parts fills the markers in a single pass, so a percent sign and
    // digit inside a name isn't taken for a marker.
    RowReader rows(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                           .arg(columns.join(QStringLiteral(", ")), quoted(m_source.table), order));
    const size_t listedCount = size_t(m_source.listedFields.size());
    std::vector<std::int64_t> keys;
    std::vector<QString> listed;
    // The last count is a fair guess at this one.
    keys.reserve(m_keys.size() + 16);
    listed.reserve((m_keys.size() + 16) * listedCount);
    while (rows.next()) {
        keys.push_back(rows.integer(0));
        // Result column 0 is the key, so listed field c is result column c + 1.
        for (size_t c = 0; c < listedCount; ++c) listed.push_back(rows.text(int(c) + 1));
    }
    // The current key is taken before the swap, because key() looks it up in the old m_keys by the
    // old position.
    const bool onRecord = !atEnd();
    const std::int64_t current = onRecord ? key() : 0;
    m_keys.swap(keys);
    m_listed.swap(listed);
    m_position = onRecord ? findKey(current) : -1;
    if (m_position < 0) {
        m_fields.clear();
        m_values.clear();
    }
}

// Going to the end of the set counts as success; false is kept for a record that has vanished from
// the table.
bool RecordSet::setPosition(int row) {
    if (row < 0 || row >= count()) {
        m_position = -1;
        m_fields.clear();
        m_values.clear();
        return true;
    }
    QSqlDatabase db = openConnection(m_connection);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    prepare(q, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                   .arg(quoted(m_source.table), quoted(m_source.keyField)));
    q.addBindValue(qlonglong(m_keys[size_t(row)]));
    run(q);
    if (!q.next()) {
        // next() returns false for an error as well as for no row, and only the latter may drop
        // the key.
        if (q.lastError().isValid())
            throw DatabaseError(db::describe(q.lastError()));
        // Deleted behind the set's back: it goes from the set as well.
        const size_t n = size_t(m_source.listedFields.size());
        m_keys.erase(m_keys.begin() + row);
        m_listed.erase(m_listed.begin() + std::ptrdiff_t(size_t(row) * n),
                       m_listed.begin() + std::ptrdiff_t(size_t(row + 1) * n));
        // The rows after the dropped one move up by one: with row 2 gone, a current record at row
        // 5 is now at row 4.
        if (m_position > row)
            --m_position;
        return false;
    }
    const QSqlRecord record = q.record();
    QStringList fields;
    std::vector<QVariant> values;
    values.reserve(size_t(record.count()));
    for (int c = 0; c < record.count(); ++c) {
        fields << record.fieldName(c);
        values.push_back(record.value(c));
    }
    q.finish();
    m_fields.swap(fields);
    m_values.swap(values);
    m_position = row;
    // What was read is what the lists show from now on.
    const size_t n = size_t(m_source.listedFields.size());
    // value() reads m_fields and m_values, so this has to come after the swaps.
    for (size_t c = 0; c < n; ++c)
        m_listed[size_t(row) * n + c] = value(m_source.listedFields[int(c)]).toString();
    return true;
}

int RecordSet::listedColumn(const QString& field) const {
    for (int c = 0; c < m_source.listedFields.size(); ++c)
        if (m_source.listedFields[c].compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Fields lie row by row: with 3 listed fields, row 2, column 1 is at index 2 * 3 + 1 = 7. The -1
// that listedColumn() gives for an unknown field may be passed straight in and yields an empty
// text.
QString RecordSet::listed(int row, int listedColumn) const {
    const int n = int(m_source.listedFields.size());
    if (row < 0 || row >= count() || listedColumn < 0 || listedColumn >= n)
        return {};
    return m_listed[size_t(row) * size_t(n) + size_t(listedColumn)];
}

// Returns 0 for a row outside the set.
std::int64_t RecordSet::keyAt(int row) const {
    return row >= 0 && row < count() ? m_keys[size_t(row)] : 0;
}

std::int64_t RecordSet::key() const {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    return m_keys[size_t(m_position)];
}

QVariant RecordSet::value(const QString& field) const {
    for (int c = 0; c < m_fields.size(); ++c)
        if (m_fields[c].compare(field, Qt::CaseInsensitive) == 0)
            return m_values[size_t(c)];
    return {};
}

// A linear search, since the keys stand in the source's order and need not be sorted.
int RecordSet::findKey(std::int64_t key) const {
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    return it == m_keys.end() ? -1 : int(it - m_keys.begin());
}

// The query finds which keys match, and the walk over m_keys finds which stands first: matches 7
// and 3 in a set ordered 5, 3, 7 give row 1. The cast lets a number match its text, and the
// explicit collation overrides one declared on the column.
int RecordSet::findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts) const {
    QSqlDatabase db = openConnection(m_connection);
    QStringList criteria;
    // As text, a null field as the empty text, compared byte for byte.
    for (const auto& field : fieldTexts)
        criteria << QStringLiteral("coalesce(CAST(%1 AS TEXT), '') = ? COLLATE BINARY")
                        .arg(quoted(field.first));
    // Without criteria every record matches, so the first listed row still in the table is found.
    if (criteria.isEmpty())
        criteria << QStringLiteral("1");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    prepare(q, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                   .arg(quoted(m_source.keyField), quoted(m_source.table),
                        criteria.join(QStringLiteral(" AND "))));
    // An empty text is a text, never null: null would match nothing.
    for (const auto& field : fieldTexts)
        q.addBindValue(field.second.isNull() ? QStringLiteral("") : field.second);
    run(q);
    std::unordered_set<std::int64_t> matching;
    while (q.next()) matching.insert(q.value(0).toLongLong());
    if (q.lastError().isValid())
        throw DatabaseError(db::describe(q.lastError()));
    // The set's own order decides which match comes first, so a record added
    // since the last requery is not found before it is listed.
    for (int r = 0, n = count(); r < n && !matching.empty(); ++r)
        if (matching.count(m_keys[size_t(r)]) > 0)
            return r;
    return -1;
}

// Fields the source doesn't list are skipped. The row is not checked: callers pass the current
// position.
void RecordSet::setListed(int row, const QHash<QString, QVariant>& values) {
    const size_t n = size_t(m_source.listedFields.size());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (const int c = listedColumn(it.key()); c >= 0)
            m_listed[size_t(row) * n + size_t(c)] = it->toString();
}

void RecordSet::update(const QHash<QString, QVariant>& values) {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    // An UPDATE with an empty SET list is no valid SQL.
    if (values.isEmpty())
        return;
    QSqlDatabase db = openConnection(m_connection);
    // One list of names gives both the markers and the bound values their order, so they pair up;
    // the key is bound last, for the WHERE.
    const QStringList fields = values.keys();
    QStringList sets;
    for (const QString& f : fields) sets << quoted(f) + QStringLiteral(" = ?");
    QSqlQuery q(db);
    prepare(q, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                   .arg(quoted(m_source.table), sets.join(QStringLiteral(", ")),
                        quoted(m_source.keyField)));
    for (const QString& f : fields) q.addBindValue(values.value(f));
    q.addBindValue(qlonglong(key()));
    run(q);
    // SQLite counts the rows matched, even if their values stay the same, so zero means the key is
    // gone.
    if (q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("The record is no longer in the table."));
    for (const QString& f : fields)
        for (int c = 0; c < m_fields.size(); ++c)
            if (m_fields[c].compare(f, Qt::CaseInsensitive) == 0)
                m_values[size_t(c)] = values.value(f);
    setListed(m_position, values);
}

std::int64_t RecordSet::insert(const QHash<QString, QVariant>& values) {
    QSqlDatabase db = openConnection(m_connection);
    const QStringList fields = values.keys();
    QSqlQuery q(db);
    // SQLite takes no empty column list; this form creates a record from the column defaults.
    if (fields.isEmpty()) {
        prepare(q, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_source.table)));
    } else {
        QStringList names;
        for (const QString& f : fields) names << quoted(f);
        const QStringList marks(fields.size(), QStringLiteral("?"));
        prepare(q, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(m_source.table), names.join(QStringLiteral(", ")),
                            marks.join(QStringLiteral(", "))));
        for (const QString& f : fields) q.addBindValue(values.value(f));
    }
    run(q);
    // SQLite reports the new row's rowid, so the key column must be the table's integer primary
    // key for later reads by key to find it.
    const std::int64_t newKey = q.lastInsertId().toLongLong();
    m_keys.push_back(newKey);
    // Adds a row of null texts to keep m_listed in step with m_keys; setListed() then fills in the
    // given fields.
    m_listed.resize(m_listed.size() + size_t(m_source.listedFields.size()));
    m_position = count() - 1;
    setListed(m_position, values);
    // The record as written: the key and the given fields.
    m_fields = QStringList{m_source.keyField} + fields;
    m_values.clear();
    m_values.push_back(QVariant(qlonglong(newKey)));
    for (const QString& f : fields) m_values.push_back(values.value(f));
    return newKey;
}

int RecordSet::remove() {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    QSqlDatabase db = openConnection(m_connection);
    QSqlQuery q(db);
    prepare(q, QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                   .arg(quoted(m_source.table), quoted(m_source.keyField)));
    q.addBindValue(qlonglong(key()));
    run(q);
    // Kept before the position is reset, both for erasing and as the result. If the last row was
    // deleted it equals count(), which setPosition() takes as the end of the set.
    const int row = m_position;
    const size_t n = size_t(m_source.listedFields.size());
    m_keys.erase(m_keys.begin() + row);
    // Erases the row's whole block of texts: row 1 with 2 listed fields is indexes 2 and 3.
    m_listed.erase(m_listed.begin() + std::ptrdiff_t(size_t(row) * n),
                   m_listed.begin() + std::ptrdiff_t(size_t(row + 1) * n));
    m_position = -1;
    m_fields.clear();
    m_values.clear();
    return row;
}

}  // namespace vs
