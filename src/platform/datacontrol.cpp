#include "platform/datacontrol.h"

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
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace vs {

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

void DataControl::refresh() {
    VS_REQUIRE(m_set, "the navigation bar \"" << objectName() << "\" has no record source");
    m_set->requery();
    m_adding = false;
    standOn(0, 1);
    reposition();
}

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

void DataControl::boxEdited() {
    if (!m_loading)
        enterEditing();
}

void DataControl::loadBox(Binding& b) {
    if (!b.box)
        return;
    const bool blank = m_adding || !m_set || m_set->atEnd();
    m_loading = true;
    setBoxText(b.box, blank ? QString() : m_set->value(b.field).toString());
    b.loaded = boxText(b.box);
    m_loading = false;
}

void DataControl::reloadBoxes() {
    for (Binding& b : m_bindings) loadBox(b);
}

bool DataControl::hasPendingChanges() const {
    for (const Binding& b : m_bindings)
        if (b.box && boxText(b.box) != b.loaded)
            return true;
    return false;
}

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
    return QWidget::eventFilter(watched, event);
}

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

void DataControl::commit() {
    if (!m_set)
        return;
    if (m_hooks.checkBeforeCommit && !m_hooks.checkBeforeCommit())
        return;
    const bool adding = m_adding;
    const bool writes = adding || hasPendingChanges();
    // Nothing being added or edited: the store has nothing to write, and
    // nothing changes, the buttons included.
    if (!writes && m_state == State::Browsing)
        return;
    bool declined = false;
    try {
        declined = !validate(Action::Update);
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
    setState(State::Browsing);
    if (unread)
        showFailure(*unread,
                    writes ? QStringLiteral("The record was saved, but it could not be read back.")
                           : QStringLiteral("The records could not be read back."));
    if (m_hooks.focusAfterUpdate)
        m_hooks.focusAfterUpdate();
}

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
    if (!m_set->atEnd())
        m_savedKey = m_set->key();
    m_adding = true;
    reloadBoxes();
    setCaption(QStringLiteral("New Record"));
    setState(State::Editing);
    if (m_hooks.focusAfterNew)
        m_hooks.focusAfterNew();
    return true;
}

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
        standOn(std::min(row, m_set->count() - 1), 1);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be read."));
    }
    reposition();
}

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
    m_adding = false;
    try {
        standOn(m_set->findKey(m_savedKey), 1);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be read."));
    }
}

bool DataControl::closePending() {
    if (!m_set)
        return true;
    try {
        validate(Action::Close);
    } catch (const DatabaseError& e) {
        showFailure(e, QStringLiteral("The record could not be saved."));
        return false;
    }
    if (m_adding)
        dropNewRecord();  // declined
    reposition();
    setState(State::Browsing);
    return true;
}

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
    reposition();
    return row >= 0;
}

}  // namespace vs
