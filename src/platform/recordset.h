#pragma once

#include "platform/database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

namespace vs {

// Where a record set's records come from: one table, its key column, the
// order in which the records stand, and the few fields held for every record
// beside its key (what a window lists or searches). Names and the order are
// the window's constants; no value ever becomes part of a statement.
struct RecordSource {
    QString table;
    QString keyField;
    // The ORDER BY clause; empty for the order of the keys.
    QString order;
    QStringList listedFields;
};

// The keys of a window's record source in the source's order, with the
// listed fields beside them, and one current record read from the table by
// its key (or the end of the set). A table of any size costs its keys and
// listed fields and one record. Writes go to the table by key, one bound
// statement each. Keys are 64-bit.
class RecordSet {
public:
    // connectionName names an open QSqlDatabase.
    RecordSet(QString connectionName, RecordSource source);

    const RecordSource& source() const { return m_source; }
    QString table() const { return m_source.table; }
    QString keyField() const { return m_source.keyField; }

    // Reads the keys and the listed fields afresh in the source's order. The
    // current record stays current, as last read, while its key is still
    // there; otherwise the set stands at its end. Throws DatabaseError, and
    // then changes nothing.
    void requery();

    int count() const { return int(m_keys.size()); }
    bool atEnd() const { return m_position < 0; }
    // The current record's row, -1 at the end of the set.
    int position() const { return m_position; }
    // Makes the record at row current, reading it from the table by its key;
    // any row outside 0..count()-1 stands for the end of the set. False when
    // another connection has deleted the record meanwhile: its key is dropped
    // from the set (the rows after it move up) and the current record stays.
    // Throws DatabaseError when the record cannot be read, and then changes
    // nothing.
    bool setPosition(int row);

    // The index of a listed field, without regard to case (as SQL names
    // are); -1 when the source does not list it.
    int listedColumn(const QString& field) const;
    // A listed field of any row as text: a null value is the empty text.
    QString listed(int row, int listedColumn) const;

    std::int64_t keyAt(int row) const;
    // The current record's key; throws DatabaseError at the end of the set.
    std::int64_t key() const;
    // The current record's field; a null value at the end of the set and for
    // a field the table lacks.
    QVariant value(const QString& field) const;

    // First row whose key equals key; -1 when none.
    int findKey(std::int64_t key) const;
    // First row, in the set's order, whose fields hold exactly these texts (a
    // null field reads as the empty text); -1 when none. One bound query: the
    // texts are values, matched as they are, case and all, with no
    // wildcards. Throws DatabaseError.
    int findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts) const;

    // Writes values (field to value) into the current record. Throws
    // DatabaseError when the database refuses, and then changes nothing.
    void update(const QHash<QString, QVariant>& values);
    // Adds a record with values. Its key is appended as the last row without
    // reading the table again, and it becomes current with the values
    // written (its other fields read null until it is read); the next
    // requery places it by the source's order. Returns its key.
    std::int64_t insert(const QHash<QString, QVariant>& values);
    // Deletes the current record from the table and its key from the set,
    // which then stands at its end. Returns the deleted record's row, which
    // now names the record after it.
    int remove();

private:
    QString quoted(const QString& identifier) const;
    void setListed(int row, const QHash<QString, QVariant>& values);

    QString m_connection;
    RecordSource m_source;
    std::vector<std::int64_t> m_keys;
    std::vector<QString> m_listed;  // row-major, listedFields.size() per row
    int m_position = -1;
    // The current record as last read or written.
    QStringList m_fields;
    std::vector<QVariant> m_values;
};

}  // namespace vs
