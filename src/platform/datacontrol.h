#pragma once

#include "platform/recordset.h"

#include <QHash>
#include <QPointer>
#include <QString>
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
        // After the set's records changed: a commit that went through (after
        // the re-query, before the find by key), or a record that another
        // connection deleted, dropped when the set came to it.
        std::function<void()> rebuild;
        std::function<void()> focusAfterUpdate;
        std::function<void()> focusAfterNew;
    };

    explicit DataControl(QWidget* parent = nullptr);

    // The record set to work on: the connection and the record source. Call
    // refresh() to query it.
    void setRecordSource(const QString& connectionName, RecordSource source);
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

    void enterEditing();
    // Update. A refused write keeps Editing and the typed text; a write that
    // goes through ends Editing even when the set cannot be queried again,
    // and then says so.
    void commit();
    // Begins a blank record. A record already pending (a new one or typed
    // changes) is stored first, as every action but a find stores it. False
    // when that store was refused (its message shown; it stays pending) or
    // there is no record set.
    bool addNew();
    void deleteCurrent();
    // Closes the record set: pending changes are offered for saving.
    void close();
    // The close before the program ends, which settles what was pending:
    // the changes are offered for saving ("Commit Changes before Closing?");
    // Yes stores them, No drops them, and Browsing follows, on the stored
    // record or on the one the add began on. False when the database refused
    // the write: its message is shown, the typed text and Editing stay.
    bool closePending();
    // A new record is being added or a bound box holds an unstored change.
    bool isPending() const { return m_adding || hasPendingChanges(); }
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
    void standOn(int row, int step);
    void dropNewRecord();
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
