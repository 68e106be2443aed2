#pragma once

#include "platform/database.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QToolButton;

namespace vs {

// The result of a window's record-source query over one table, held in
// memory with a current record or the end of the set. Writes go to the table
// by key, one bound statement each, and then to the held copy. Keys are
// 64-bit.
class RecordSet {
public:
    // connectionName names an open QSqlDatabase; table and keyField name the
    // table the source query reads and its key column.
    RecordSet(QString connectionName, QString table, QString keyField);

    QString table() const { return m_table; }
    QString keyField() const { return m_keyField; }
    QString source() const { return m_source; }
    void setSource(const QString& selectStatement) { m_source = selectStatement; }

    // Runs the source query afresh; the first record becomes current (or the
    // end, for an empty result). Throws DatabaseError.
    void requery();

    int count() const {
        return m_columns.isEmpty() ? 0 : int(m_values.size() / size_t(m_columns.size()));
    }
    bool atEnd() const { return m_position < 0 || m_position >= count(); }
    // The current record's row, -1 at the end of the set.
    int position() const { return atEnd() ? -1 : m_position; }
    // Any row outside 0..count()-1 stands for the end of the set.
    void setPosition(int row) { m_position = row >= 0 && row < count() ? row : -1; }

    const QStringList& columns() const { return m_columns; }
    // Column index by name, without regard to case (as SQL names are); -1
    // when the source has no such column.
    int column(const QString& field) const;

    QVariant value(int row, int column) const;
    // The current record's field; a null value at the end of the set.
    QVariant value(const QString& field) const;
    // As text: a null value is the empty text.
    QString text(int row, const QString& field) const;

    std::int64_t keyAt(int row) const;
    // The current record's key; throws DatabaseError at the end of the set.
    std::int64_t key() const;

    // First row whose key equals key; -1 when none.
    int findKey(std::int64_t key) const;
    // First row whose fields hold exactly these texts (a null field reads as
    // the empty text); -1 when none. Nothing is sent to the database, so no
    // text can change what is asked.
    int findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts) const;

    // Writes values (field to value) into the current record. Throws
    // DatabaseError when the database refuses, and then changes nothing.
    void update(const QHash<QString, QVariant>& values);
    // Adds a record with values; it stands as the last row until the next
    // requery, which places it by the source's order. Returns its key.
    std::int64_t insert(const QHash<QString, QVariant>& values);
    // Deletes the current record from the table and from the held rows; the
    // same row index then names the next record (or the end).
    void remove();

private:
    QString quoted(const QString& identifier) const;

    QString m_connection;
    QString m_table;
    QString m_keyField;
    QString m_source;
    QStringList m_columns;
    int m_keyColumn = -1;
    std::vector<QVariant> m_values;  // row-major, m_columns.size() per row
    int m_position = -1;
};

// The navigation bar (the original's data control) and the bound-record
// editing pattern over a RecordSet: bound boxes with pending changes,
// Browsing and Editing, Validate before every action, Reposition after every
// move, Commit with re-query and find-again by key, New and Delete where the
// window offers them. Windows plug in through Hooks and take nothing else
// from it.
class DataControl : public QWidget {
    Q_OBJECT
public:
    enum class Action {
        MoveFirst,
        MovePrevious,
        MoveNext,
        MoveLast,
        Find,
        AddNew,
        Update,
        Delete,
        Close
    };
    enum class EditMode { None, Editing, Adding };
    enum class State { Browsing, Editing };

    struct Hooks {
        // The caption for the current record (not called at the end of the
        // set, which reads "No records found!").
        std::function<QString()> caption;
        // After the caption of a reposition onto a record.
        std::function<void()> repositioned;
        // Before a commit; false stops Update with nothing changed.
        std::function<bool()> checkBeforeCommit;
        // After a commit that went through, before the find by key.
        std::function<void()> rebuild;
        std::function<void()> focusAfterUpdate;
        std::function<void()> focusAfterNew;
    };

    explicit DataControl(QWidget* parent = nullptr);

    // The record set to work on: the connection, the table, its key column
    // and the record-source query. Call refresh() to query it.
    void setRecordSource(const QString& connectionName, const QString& table,
                         const QString& keyField, const QString& selectStatement);
    // Queries the record source afresh and repositions on the first record.
    // Throws DatabaseError.
    void refresh();
    bool hasRecordSet() const { return m_set != nullptr; }
    const RecordSet& recordset() const;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The window's Update button, and its New and Delete buttons where it
    // offers them (nullptr: not offered).
    void setButtons(QAbstractButton* update, QAbstractButton* addNew = nullptr,
                    QAbstractButton* remove = nullptr);

    // Binds a box to a field through the box's content (its text user
    // property: a line box's text, a masked box's value rather than what it
    // shows, a multi-line box's plain text). It shows the current record's
    // field at once, and a key press or an edit in it enters Editing.
    // Multi-line boxes store their line breaks as carriage return and line
    // feed.
    void bind(QWidget* box, const QString& field);

    QString caption() const;
    void setCaption(const QString& text);

    State state() const { return m_state; }
    EditMode editMode() const;
    // Whether a bound box holds text other than the one loaded into it.
    bool hasPendingChanges() const;
    // The key Update finds again (the country window's SavedId).
    std::int64_t savedKey() const { return m_savedKey; }

    // The pattern's operations.
    void enterEditing();
    // Update. A refused write keeps Editing and the typed text; a write that
    // goes through ends Editing even when the set cannot be queried again,
    // and then says so.
    void commit();
    void addNew();
    void deleteCurrent();
    // Closes the record set: pending changes are offered for saving.
    void close();
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // The window's own find: pending changes are dropped without a question.
    // False (and the end of the set) when no record matches.
    bool findFirst(const std::vector<std::pair<QString, QString>>& fieldTexts);
    // The bound boxes show the current record again; typed changes go.
    void reloadBoxes();

signals:
    void stateChanged();
    void repositioned();

private:
    struct Binding {
        QPointer<QWidget> box;
        QString field;
        QString loaded;  // what the box showed right after its last load
    };

    bool validate(Action action);
    void writePending();
    QHash<QString, QVariant> changedValues() const;
    void reposition();
    void moveTo(Action action, int row);
    void setState(State s);
    void loadBox(Binding& b);
    Q_SLOT void boxEdited();
    void showFailure(const DatabaseError& e, const QString& what);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

    static QString boxText(QWidget* box);
    void setBoxText(QWidget* box, const QString& text);

    std::unique_ptr<RecordSet> m_set;
    std::vector<Binding> m_bindings;
    Hooks m_hooks;
    QPointer<QAbstractButton> m_update;
    QPointer<QAbstractButton> m_new;
    QPointer<QAbstractButton> m_delete;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QLabel* m_caption = nullptr;
    State m_state = State::Browsing;
    bool m_adding = false;
    bool m_loading = false;
    std::int64_t m_savedKey = 0;
};

}  // namespace vs
