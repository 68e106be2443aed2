/*
 * Keeps a window's input boxes in step with one record of a SQLite table, and lets a bar of
 * buttons move through the records. RecordSet holds the ordered keys, the listed texts and the
 * values of the one current record; a move rereads that record, while requery() replaces the keys
 * and lists. DataControl sits on top: it copies the current values into the bound boxes, sees a
 * change by comparing each box with the text last loaded, and writes through validate() and
 * writePending(). Database failures travel up as DatabaseError, and most of the bar's user actions
 * turn them into a message. A record source must be set and refresh() called before there is
 * anything to show.
 */
#include "platform/boundrecords.h"

#include "platform/boxcontent.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_set>

namespace vs {

namespace {
QSqlDatabase openConnection(const QString& name) {
    // The false keeps Qt from opening a closed connection by itself, so a closed one ends in the
    // exception below.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen()) {
        // An unknown name gives an invalid database, which has no error of its own to describe;
        // the general sentence stands in for it.
        const QString why = db.isValid() ? db::describe(db.lastError()) : QString();
        throw DatabaseError(why.isEmpty() ? QStringLiteral("The database is not open.") : why);
    }
    return db;
}

// QSqlQuery reports failure only by its return value. This helper and run() turn that into an
// exception, so that callers can write their steps in sequence. Values are bound between the two
// calls.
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
    // If the prepare fails, the constructor throws and the destructor does not run. Nothing leaks,
    // because SQLite leaves the statement null in that case.
    RowReader(const QSqlDatabase& db, const QString& statement) {
        const QVariant handle = db.driver()->handle();
        // The handle arrives in a variant whose type name tells which driver it belongs to. The
        // cast below is valid only for this exact type.
        VS_REQUIRE(handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0,
                   "the connection \"" << db.connectionName().toStdString()
                                       << "\" is no SQLite database (" << handle.typeName() << ")");
        m_db = *static_cast<sqlite3* const*>(handle.constData());
        const QByteArray text = statement.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, nullptr) !=
            SQLITE_OK)
            fail();
    }
    ~RowReader() { sqlite3_finalize(m_statement); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Steps to the next row and returns false only at the regular end. Any other result throws, so
    // a read broken off halfway is not taken for a complete one.
    bool next() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    // A null value reads as 0 here, by SQLite's own conversion.
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    // A null value is the null text.
    QString text(int column) const {
        // The text must be fetched before its byte count: fetching may convert the value, and the
        // count then refers to the converted text. The pointer lasts only until the next step, so
        // the text is copied at once.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return chars ? QString::fromUtf8(chars, sqlite3_column_bytes(m_statement, column))
                     : QString();
    }

private:
    [[noreturn]] void fail() const { throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db))); }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};
}  // namespace

RecordSet::RecordSet(QString connectionName, RecordSource source)
    : m_connection(std::move(connectionName)), m_source(std::move(source)) {}

// Puts a name in the form the driver wants for identifiers, so that a field called "order" or one
// with a blank in it can stand in a statement.
QString RecordSet::quoted(const QString& identifier) const {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return db.driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

// Reads keys and listed texts anew and finds the current record again by its key, since its row
// may have changed. The values of the current record are not reread; setPosition() does that.
void RecordSet::requery() {
    QSqlDatabase db = openConnection(m_connection);
    // The key is always column 0, so listed field c is found in column c + 1 of each row.
    QStringList columns{quoted(m_source.keyField)};
    for (const QString& f : m_source.listedFields) columns << quoted(f);
    // The given order is a piece of SQL and goes in as it stands; only the key field, used when
    // there is none, is quoted as a name.
    const QString order = m_source.order.isEmpty() ? quoted(m_source.keyField) : m_source.order;
    RowReader rows(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                           .arg(columns.join(QStringLiteral(", ")), quoted(m_source.table), order));
    const size_t listedCount = size_t(m_source.listedFields.size());
    std::vector<std::int64_t> keys;
    std::vector<QString> listed;
    // The last count is a fair guess at this one.
    keys.reserve(m_keys.size() + 16);
    listed.reserve((m_keys.size() + 16) * listedCount);
    // The rows go into local lists first. If the read throws, the set still holds its old keys,
    // texts and position.
    while (rows.next()) {
        keys.push_back(rows.integer(0));
        // The texts lie in one flat list, row after row: with 2 listed fields, row 3 and column 1
        // are at 3 * 2 + 1 = 7. Whatever adds or removes a key must add or remove the same number
        // of texts.
        for (size_t c = 0; c < listedCount; ++c) listed.push_back(rows.text(int(c) + 1));
    }
    const bool onRecord = !atEnd();
    // The key has to be taken before the swap, as key() looks it up in m_keys by the old position.
    const std::int64_t current = onRecord ? key() : 0;
    m_keys.swap(keys);
    m_listed.swap(listed);
    m_position = onRecord ? findKey(current) : -1;
    if (m_position < 0) {
        m_fields.clear();
        m_values.clear();
    }
}

// Makes a row current and reads its record. A row outside the set means no current record and
// counts as success. False means only that the record was gone from the table: the set is then one
// row shorter and the caller must choose a row again, as standOn() does.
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
        if (q.lastError().isValid())
            throw DatabaseError(db::describe(q.lastError()));
        // Deleted behind the set's back: it goes from the set as well.
        const size_t n = size_t(m_source.listedFields.size());
        m_keys.erase(m_keys.begin() + row);
        m_listed.erase(m_listed.begin() + std::ptrdiff_t(size_t(row) * n),
                       m_listed.begin() + std::ptrdiff_t(size_t(row + 1) * n));
        // Rows after the removed one move up: with row 3 gone, a current record at 5 is now at 4.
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
    // The values are copied by now; finishing ends the read on the table before the set's own
    // state changes.
    q.finish();
    // Nothing of the current record is touched before this point, so a failed read leaves the
    // earlier record in place.
    m_fields.swap(fields);
    m_values.swap(values);
    m_position = row;
    // What was read is what the lists show from now on.
    const size_t n = size_t(m_source.listedFields.size());
    for (size_t c = 0; c < n; ++c)
        m_listed[size_t(row) * n + c] = value(m_source.listedFields[int(c)]).toString();
    return true;
}

// Compares without regard to case, as SQLite does with column names; -1 means that the field is
// not among the listed ones.
int RecordSet::listedColumn(const QString& field) const {
    for (int c = 0; c < m_source.listedFields.size(); ++c)
        if (m_source.listedFields[c].compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString RecordSet::listed(int row, int listedColumn) const {
    const int n = int(m_source.listedFields.size());
    if (row < 0 || row >= count() || listedColumn < 0 || listedColumn >= n)
        return {};
    return m_listed[size_t(row) * size_t(n) + size_t(listedColumn)];
}

std::int64_t RecordSet::keyAt(int row) const {
    return row >= 0 && row < count() ? m_keys[size_t(row)] : 0;
}

std::int64_t RecordSet::key() const {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    return m_keys[size_t(m_position)];
}

// Answers from the values held, without asking the database. An unknown field, or no current
// record, gives an invalid variant, whose text is empty.
QVariant RecordSet::value(const QString& field) const {
    for (int c = 0; c < m_fields.size(); ++c)
        if (m_fields[c].compare(field, Qt::CaseInsensitive) == 0)
            return m_values[size_t(c)];
    return {};
}

// The -1 for a key not in the set can go straight to setPosition(), which takes it as no current
// record.
int RecordSet::findKey(std::int64_t key) const {
    const auto it = std::find(m_keys.begin(), m_keys.end(), key);
    return it == m_keys.end() ? -1 : int(it - m_keys.begin());
}

// Returns the row of the first match in the set's order, or -1, and leaves the position alone. The
// database is asked only which keys match. A number field holding 5 is matched by "5" but not by
// "05", and a null field by the empty text.
int RecordSet::findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts) const {
    QSqlDatabase db = openConnection(m_connection);
    QStringList criteria;
    // As text, a null field as the empty text, compared byte for byte.
    for (const auto& field : fieldTexts)
        criteria << QStringLiteral("coalesce(CAST(%1 AS TEXT), '') = ? COLLATE BINARY")
                        .arg(quoted(field.first));
    // Without criteria the condition is true for each record, so the first row of the set that is
    // still in the table is found.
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

// Brings the listed texts of a row in line with values just written. Fields that are not listed
// are skipped; the row must already have its place in m_listed.
void RecordSet::setListed(int row, const QHash<QString, QVariant>& values) {
    const size_t n = size_t(m_source.listedFields.size());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (const int c = listedColumn(it.key()); c >= 0)
            m_listed[size_t(row) * n + size_t(c)] = it->toString();
}

void RecordSet::update(const QHash<QString, QVariant>& values) {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    if (values.isEmpty())
        return;
    QSqlDatabase db = openConnection(m_connection);
    // One fixed list of names serves both the statement and the binding, so that each value meets
    // its own placeholder.
    const QStringList fields = values.keys();
    QStringList sets;
    for (const QString& f : fields) sets << quoted(f) + QStringLiteral(" = ?");
    QSqlQuery q(db);
    prepare(q, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                   .arg(quoted(m_source.table), sets.join(QStringLiteral(", ")),
                        quoted(m_source.keyField)));
    for (const QString& f : fields) q.addBindValue(values.value(f));
    // The key is bound last because its placeholder, in the WHERE part, comes last.
    q.addBindValue(qlonglong(key()));
    run(q);
    // SQLite counts a matched row even if its values stay the same, so 0 means that no row has
    // this key any more. The throw comes before the held values change.
    if (q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("The record is no longer in the table."));
    for (const QString& f : fields)
        for (int c = 0; c < m_fields.size(); ++c)
            if (m_fields[c].compare(f, Qt::CaseInsensitive) == 0)
                m_values[size_t(c)] = values.value(f);
    setListed(m_position, values);
}

// Writes a new record, makes it current and returns its key. It stands at the end of the set
// whatever the sort order says, until the next requery() puts it in its place.
std::int64_t RecordSet::insert(const QHash<QString, QVariant>& values) {
    QSqlDatabase db = openConnection(m_connection);
    const QStringList fields = values.keys();
    QSqlQuery q(db);
    // SQLite accepts no empty column list, so a record without values needs a statement of its
    // own.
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
    // SQLite reports the row id here, which equals the key when the key field is the table's
    // integer primary key.
    const std::int64_t newKey = q.lastInsertId().toLongLong();
    m_keys.push_back(newKey);
    // Adds one blank text per listed field for the new row; setListed() below writes into these
    // places and would otherwise run past the end. Fields not given stay blank in the list.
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

// Deletes the current record and returns the row it had. That row now names the record that
// followed it, which the caller uses to choose the next one; until then no record is current.
int RecordSet::remove() {
    if (atEnd())
        throw DatabaseError(QStringLiteral("No current record."));
    QSqlDatabase db = openConnection(m_connection);
    QSqlQuery q(db);
    prepare(q, QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                   .arg(quoted(m_source.table), quoted(m_source.keyField)));
    q.addBindValue(qlonglong(key()));
    run(q);
    const int row = m_position;
    const size_t n = size_t(m_source.listedFields.size());
    m_keys.erase(m_keys.begin() + row);
    m_listed.erase(m_listed.begin() + std::ptrdiff_t(size_t(row) * n),
                   m_listed.begin() + std::ptrdiff_t(size_t(row + 1) * n));
    m_position = -1;
    m_fields.clear();
    m_values.clear();
    return row;
}

namespace {
constexpr auto kNoRecords = "No records found!";

// The bar's four arrows: a bar at the outer end for first and last.
QIcon arrowIcon(bool left, bool toEnd) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    QPainterPath tri;
    // In the 16 by 16 picture the left arrow has its tip at x = 4.5, where the bar from 2.5 to 4.5
    // ends. The right arrow mirrors this with its tip at 11.5 and the bar from 11.5 to 13.5.
    const double tip = left ? 4.5 : 11.5;
    const double base = left ? 10.5 : 5.5;
    tri.moveTo(tip, 8);
    tri.lineTo(base, 3.5);
    tri.lineTo(base, 12.5);
    tri.closeSubpath();
    p.drawPath(tri);
    if (toEnd)
        p.drawRect(QRectF(left ? 2.5 : 11.5, 3.5, 2, 9));
    return QIcon(pm);
}
}  // namespace

DataControl::DataControl(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    auto makeButton = [this](const char* name, bool left, bool toEnd, void (DataControl::*slot)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(arrowIcon(left, toEnd));
        b->setAutoRaise(false);
        // Without focus of their own, the buttons leave it in the box where the user was typing.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    m_first = makeButton("First", true, true, &DataControl::moveFirst);
    m_previous = makeButton("Previous", true, false, &DataControl::movePrevious);
    m_next = makeButton("Next", false, false, &DataControl::moveNext);
    m_last = makeButton("Last", false, true, &DataControl::moveLast);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    // The caption shows a record's fields: data, never markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFrameShape(QFrame::Panel);
    m_caption->setFrameShadow(QFrame::Sunken);
    m_caption->setIndent(4);
    m_caption->setAutoFillBackground(true);
}

void DataControl::resizeEvent(QResizeEvent*) {
    const int h = height();
    const int w = h;  // square buttons, as tall as the bar
    m_first->setGeometry(0, 0, w, h);
    m_previous->setGeometry(w, 0, w, h);
    // A bar of 300 by 20 has buttons at 0, 20, 260 and 280 and a caption 220 wide from 40. Below
    // four button widths the caption shrinks to nothing instead of going negative.
    m_caption->setGeometry(2 * w, 0, std::max(0, width() - 4 * w), h);
    m_next->setGeometry(width() - 2 * w, 0, w, h);
    m_last->setGeometry(width() - w, 0, w, h);
}

void DataControl::setRecordSource(const QString& connectionName, RecordSource source) {
    m_set = std::make_unique<RecordSet>(connectionName, std::move(source));
    m_adding = false;
}

const RecordSet& DataControl::recordset() const {
    VS_REQUIRE(m_set, "the navigation bar \"" << objectName() << "\" has no record source");
    return *m_set;
}

// Reads the records, stands on the first and shows it; an empty set ends with no current record. A
// DatabaseError is not caught here but goes to the caller.
void DataControl::refresh() {
    VS_REQUIRE(m_set, "the navigation bar \"" << objectName() << "\" has no record source");
    m_set->requery();
    m_adding = false;
    standOn(0, 1);
    reposition();
}

// Makes the row current, or the nearest one left in the direction of step. If row 3 has been
// deleted, step 1 tries row 3 again, now the old row 4, and step -1 tries row 2. Each failed try
// removes a row from the set, so the loop ends, at the latest with an empty set and row -1.
void DataControl::standOn(int row, int step) {
    bool dropped = false;
    while (!m_set->setPosition(row)) {
        // Another connection deleted it: the row now names the record after
        // it, and the move goes on in its own direction.
        dropped = true;
        if (step < 0)
            --row;
        const int n = m_set->count();
        row = n == 0 ? -1 : std::clamp(row, 0, n - 1);
    }
    if (dropped && m_hooks.rebuild)
        m_hooks.rebuild();
}

void DataControl::setButtons(QAbstractButton* update, QAbstractButton* addNew,
                             QAbstractButton* remove) {
    m_update = update;
    m_new = addNew;
    m_delete = remove;
    // Gives the new buttons the enabled state that fits now. The state itself does not change, so
    // no signal goes out. Any of the three may be null.
    setState(m_state);
}

QString DataControl::caption() const {
    return m_caption->text();
}
void DataControl::setCaption(const QString& text) {
    m_caption->setText(text);
}

DataControl::EditMode DataControl::editMode() const {
    if (m_adding)
        return EditMode::Adding;
    return hasPendingChanges() ? EditMode::Editing : EditMode::None;
}

// Gives line ends as "\r\n", while the multi-line box holds "\n": "a\nb" in the box reads as
// "a\r\nb". setBoxText() does the reverse, and both must be used as a pair for comparisons to
// hold.
QString DataControl::boxText(QWidget* box) {
    QString s = boxContent(box);
    if (qobject_cast<QPlainTextEdit*>(box))
        s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

void DataControl::setBoxText(QWidget* box, const QString& text) {
    QString s = text;
    if (qobject_cast<QPlainTextEdit*>(box))
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setBoxContent(box, s);
}

void DataControl::bind(QWidget* box, const QString& field) {
    VS_REQUIRE(box, "no box to bind to the field " << field);
    VS_REQUIRE(hasBoxContent(box), "the " << box->metaObject()->className() << " \""
                                          << box->objectName() << "\" bound to the field " << field
                                          << " has no text content");
    const QMetaMethod changed = boxContentSignal(box);
    VS_REQUIRE(changed.isValid(),
               "the content of \"" << box->objectName() << "\" sends no change signal");
    // Long texts must come back whole, not cut at the default 32767.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setMaxLength(std::numeric_limits<int>::max());
    // Any change that is not a load is a pending change: it enters Editing
    // so that no move can write it unasked.
    static const QMetaMethod edited =
        staticMetaObject.method(staticMetaObject.indexOfSlot("boxEdited()"));
    connect(box, changed, this, edited);
    box->installEventFilter(this);
    m_bindings.push_back({box, field, {}});
    loadBox(m_bindings.back());
}

// Loading a box sends the same change signal as typing; m_loading tells the two apart.
void DataControl::boxEdited() {
    if (!m_loading)
        enterEditing();
}

void DataControl::loadBox(Binding& b) {
    if (!b.box)
        return;
    // While a new record is being added, the set still stands on the earlier one, so m_adding has
    // to be asked as well to keep its values out of the boxes.
    const bool blank = m_adding || !m_set || m_set->atEnd();
    m_loading = true;
    setBoxText(b.box, blank ? QString() : m_set->value(b.field).toString());
    // The text to compare with is read back from the box, not taken from the field. A stored
    // "a\nb" comes back from a multi-line box as "a\r\nb" and would otherwise count as a change at
    // once.
    b.loaded = boxText(b.box);
    m_loading = false;
}

void DataControl::reloadBoxes() {
    for (Binding& b : m_bindings) loadBox(b);
}

// Looks at the texts, not at the state: typing a character and removing it again leaves the state
// Editing but nothing to write.
bool DataControl::hasPendingChanges() const {
    for (const Binding& b : m_bindings)
        if (b.box && boxText(b.box) != b.loaded)
            return true;
    return false;
}

// Collects only the fields whose box differs from the text loaded. For a new record the boxes were
// loaded blank, so these are the fields that were filled in, and the others get the table's
// defaults.
QHash<QString, QVariant> DataControl::changedValues() const {
    QHash<QString, QVariant> out;
    for (const Binding& b : m_bindings) {
        if (!b.box)
            continue;
        const QString now = boxText(b.box);
        if (now == b.loaded)
            continue;
        // A box emptied by the user leaves the field without a value.
        out.insert(b.field, now.isEmpty() ? QVariant() : QVariant(now));
    }
    return out;
}

bool DataControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<QWidget*>(watched);
        // Tab carries a text of its own, so the test for an empty text would not keep it out.
        const bool moves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        bool writable = box && box->isEnabled();
        if (auto* e = qobject_cast<QLineEdit*>(box))
            writable = writable && !e->isReadOnly();
        if (auto* t = qobject_cast<QPlainTextEdit*>(box))
            writable = writable && !t->isReadOnly();
        // The key itself is not examined: any character key counts, even one
        // that leaves the text as it was.
        if (writable && !moves && !key->text().isEmpty())
            enterEditing();
    }
    // The key is only observed and goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

// Switches the bar and the buttons together. While Editing, the bar with its arrows is disabled
// and only the update button works. The signal comes last, when the buttons already fit the new
// state, and only on a real change.
void DataControl::setState(State s) {
    const bool changed = s != m_state;
    m_state = s;
    const bool browsing = s == State::Browsing;
    setEnabled(browsing);
    if (m_update)
        m_update->setEnabled(!browsing);
    if (m_new)
        m_new->setEnabled(browsing);
    if (m_delete)
        m_delete->setEnabled(browsing);
    if (changed)
        emit stateChanged();
}

void DataControl::enterEditing() {
    if (m_state != State::Editing)
        setState(State::Editing);
}

// Decides whether pending changes are written before an action. Update and Close ask first, Find
// writes nothing, and the rest write without asking. Only a declined Update returns false; a
// declined Close returns true with the typed text still in the boxes. A failed write leaves as a
// DatabaseError.
bool DataControl::validate(Action action) {
    bool save = hasPendingChanges();
    switch (action) {
        case Action::Update:
            if (save && message(QStringLiteral("Commit Changes?"), Icon::Exclamation,
                                Buttons::YesNo) != Answer::Yes)
                return false;
            break;
        case Action::Find:
            save = false;
            break;
        case Action::Close:
            if (save && message(QStringLiteral("Commit Changes before Closing?"), Icon::Exclamation,
                                Buttons::YesNo) != Answer::Yes)
                save = false;
            break;
        default:
            // Moves, adding and deleting carry pending changes with them.
            break;
    }
    if (save)
        writePending();
    return true;
}

// Inserts or updates, depending on m_adding. That flag and the texts to compare with change only
// after the write has succeeded, so after a failure the same changes are still pending and can be
// tried again.
void DataControl::writePending() {
    VS_REQUIRE(m_set, "the navigation bar \"" << objectName() << "\" has no record source");
    const QHash<QString, QVariant> values = changedValues();
    if (m_adding) {
        m_set->insert(values);  // current now, as the last record
        m_adding = false;
    } else {
        m_set->update(values);
    }
    for (Binding& b : m_bindings)
        if (b.box)
            b.loaded = boxText(b.box);
}

void DataControl::showFailure(const DatabaseError& e, const QString& what) {
    message(what + QStringLiteral("\r\n") + e.description());
}

// Shows what the set now holds in the boxes and the caption; callers move the set first. The
// repositioned hook runs only on a record, the signal in either case.
void DataControl::reposition() {
    reloadBoxes();
    if (!m_set || m_set->atEnd()) {
        setCaption(QString::fromLatin1(kNoRecords));
    } else {
        setCaption(m_hooks.caption ? m_hooks.caption() : QString());
        if (m_hooks.repositioned)
            m_hooks.repositioned();
    }
    emit repositioned();
}

// Saves on request, reads the set again and returns to Browsing. A failure to write and a failure
// to read back are handled apart, because in the second case the record is already stored.
void DataControl::commit() {
    if (!m_set)
        return;
    if (m_hooks.checkBeforeCommit && !m_hooks.checkBeforeCommit())
        return;
    // Both values must be taken now: a successful write clears m_adding and the pending changes,
    // and the later branches and messages still depend on them.
    const bool adding = m_adding;
    const bool writes = adding || hasPendingChanges();
    // Nothing being added or edited: the store has nothing to write, and
    // nothing changes, the buttons included.
    if (!writes && m_state == State::Browsing)
        return;
    bool declined = false;
    try {
        declined = !validate(Action::Update);
        // validate() writes only when some text was typed, and clears m_adding in doing so. If the
        // flag is still set, the new record is blank and is inserted here.
        if (!declined && m_adding)
            writePending();  // a new record with nothing typed
    } catch (const DatabaseError& e) {
        // Refused: the typed text stays in the boxes and the window in Editing.
        showFailure(e, QStringLiteral("The record could not be saved."));
        return;
    }
    std::optional<DatabaseError> unread;
    if (declined) {
        // A new record goes, an edited one shows what is stored.
        if (adding) {
            dropNewRecord();
            reposition();
        } else {
            reloadBoxes();
        }
    } else {
        const bool onRecord = !m_set->atEnd();
        // After an insert this is the new record's key. It leads back to the record below, because
        // the new sort order may have moved it to another row.
        if (onRecord)
            m_savedKey = m_set->key();
        try {
            m_set->requery();
            if (m_hooks.rebuild)
                m_hooks.rebuild();
            standOn(onRecord ? m_set->findKey(m_savedKey) : -1, 1);
        } catch (const DatabaseError& e) {
            // Written all the same: the held rows carry what was written, and
            // the next read that succeeds shows what the table holds.
            unread = e;
        }
        reposition();
    }
    // Comes before the message, so that the window is already back in Browsing when the message
    // appears.
    setState(State::Browsing);
    if (unread)
        showFailure(*unread,
                    writes ? QStringLiteral("The record was saved, but it could not be read back.")
                           : QStringLiteral("The records could not be read back."));
    if (m_hooks.focusAfterUpdate)
        m_hooks.focusAfterUpdate();
}

// Begins a new record without writing it: the set keeps its position and only m_adding and the
// blank boxes mark the change. Returns false, with the boxes as they were, if earlier changes
// cannot be saved.
bool DataControl::addNew() {
    if (!m_set)
        return false;
    try {
        // A new record already begun is written like any pending change,
        // so a second add never overwrites the first.
        validate(Action::AddNew);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be saved."));
        return false;
    }
    // Remembered so that dropNewRecord() can return to this record.
    if (!m_set->atEnd())
        m_savedKey = m_set->key();
    // Must be set before the boxes are loaded, since loadBox() blanks them because of it.
    m_adding = true;
    reloadBoxes();
    setCaption(QStringLiteral("New Record"));
    setState(State::Editing);
    if (m_hooks.focusAfterNew)
        m_hooks.focusAfterNew();
    return true;
}

// Pending changes are written first, and if that fails nothing is deleted. A new record not yet
// written cannot be deleted this way.
void DataControl::deleteCurrent() {
    if (!m_set || m_set->atEnd() || m_adding)
        return;
    int row = -1;
    try {
        validate(Action::Delete);
        row = m_set->remove();
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be deleted."));
        return;
    }
    // The next record, or from the end the one before.
    try {
        // Of 5 records, deleting row 2 stays at 2, and deleting row 4 goes to min(4, 3) = 3. After
        // the only record it is min(0, -1) = -1, no current record.
        standOn(std::min(row, m_set->count() - 1), 1);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be read."));
    }
    reposition();
}

// Offers to save on closing but gives the caller no result: a failed save is only reported.
// closePending() is the one that can tell the caller to stay open.
void DataControl::close() {
    if (!m_set)
        return;
    try {
        validate(Action::Close);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be saved."));
    }
}

// A declined new record goes: back to the record shown before it.
void DataControl::dropNewRecord() {
    // The set's position may move here but the boxes do not follow; the caller has to call
    // reposition() afterwards.
    m_adding = false;
    try {
        standOn(m_set->findKey(m_savedKey), 1);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be read."));
    }
}

// Settles pending changes and leaves the bar in Browsing. Returns false only when saving failed;
// the typed text then stays in the boxes.
bool DataControl::closePending() {
    if (!m_set)
        return true;
    try {
        validate(Action::Close);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be saved."));
        return false;
    }
    // The flag is still set when the answer was no, and also when nothing was typed and so no
    // question was asked.
    if (m_adding)
        dropNewRecord();  // declined
    // Loads the boxes again, which replaces declined text with the stored values.
    reposition();
    setState(State::Browsing);
    return true;
}

// Common path of the four moves: write pending changes, stand on the row, show it. If the write
// fails, neither the position nor the boxes change.
void DataControl::moveTo(Action action, int row) {
    if (!m_set || m_set->count() == 0)
        return;
    try {
        validate(action);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be saved."));
        return;
    }
    m_adding = false;  // a new record with nothing typed is abandoned
    // The ends hold: next on the last record keeps it, as does previous on
    // the first.
    const bool backwards = action == Action::MovePrevious || action == Action::MoveLast;
    try {
        // The row may lie one outside the set: next on the last of 5 records asks for 5 and gets
        // 4, previous on the first asks for -1 and gets 0. The record is read again even then.
        standOn(std::clamp(row, 0, m_set->count() - 1), backwards ? -1 : 1);
    } catch (const DatabaseError& e) {
        // Nothing moved: the record read last stays.
        showFailure(e, QStringLiteral("The record could not be read."));
        return;
    }
    reposition();
}

void DataControl::moveFirst() {
    moveTo(Action::MoveFirst, 0);
}
void DataControl::movePrevious() {
    if (m_set)
        moveTo(Action::MovePrevious, m_set->atEnd() ? m_set->count() - 1 : m_set->position() - 1);
}
void DataControl::moveNext() {
    if (m_set)
        moveTo(Action::MoveNext, m_set->atEnd() ? m_set->count() - 1 : m_set->position() + 1);
}
void DataControl::moveLast() {
    if (m_set)
        moveTo(Action::MoveLast, m_set->count() - 1);
}

// Moves to the first record whose fields have the given texts. Returns false both when there is no
// match and when the read failed; only the latter shows a message.
bool DataControl::findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts) {
    if (!m_set)
        return false;
    validate(Action::Find);  // drops pending changes; writes nothing
    m_adding = false;
    int row = -1;
    try {
        row = m_set->findFirst(fieldTexts);
        // No match keeps the current record.
        if (row >= 0)
            standOn(row, 1);
    } catch (const DatabaseError& e) {
        row = -1;
        showFailure(e, QStringLiteral("The records could not be read."));
    }
    // Needed even without a match: it reloads the boxes, and that is what discards the text typed
    // so far.
    reposition();
    return row >= 0;
}

}  // namespace vs
