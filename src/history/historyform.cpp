/*
 * Builds the history window from tables of boxes and captions, and connects its controls to one
 * record source through m_data1. The constructor makes the widgets once; the database is opened
 * separately in bindhistoryfields(), which load() calls first and which a filing or Refresh calls
 * again while m_bound is false. fileRecord() begins a new record in the data control and fills the
 * boxes, and storing it is left to the commit behind Update or to the closing of a pending record.
 * Captions and headings are derived from the two country boxes, so they are set again whenever
 * those boxes change.
 */
#include "history/historyform.h"

#include "platform/boxcontent.h"
#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "state/decval.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>

#include <atomic>

namespace vs {

using history::Field;
using history::FieldBox;

namespace {
// Qt keeps connection names for the whole process, and a second connection under a name in use
// replaces the first. The number gives each form its own: "HistoryDb-1", then "HistoryDb-2".
std::atomic<int> g_connectionSerial{0};

// Where each field's box stands: its group (0 the country group, 1 the file
// group, 2 the window, 3 the fundamental frame, 4 to 6 the memo frames) and
// its place there, in twips.
struct BoxPlace {
    Field field;
    int group;
    form::Place place;
};
// Each field must appear here once: buildControls() fills m_boxes from these rows alone, so a
// field left out would keep a null box. The rows are looked up by field, not by position, but
// their order is the order in which the boxes are created.
constexpr std::array<BoxPlace, history::kFieldCount> kBoxPlaces{{
    {Field::CountID, 0, {0, 0, 600, 315}},
    {Field::Cur1data, 0, {120, 360, 3000, 315}},
    {Field::Cur2data, 0, {120, 1020, 3000, 315}},
    {Field::lblCurdata, 0, {2100, 1680, 1020, 315}},
    {Field::Pricedata, 0, {120, 1680, 1920, 315}},
    {Field::FundCur1data, 3, {120, 540, 2580, 3540}},
    {Field::FundCur2data, 3, {2820, 540, 2580, 3540}},
    {Field::Timedata, 1, {1920, 450, 1320, 315}},
    {Field::Datedata, 1, {1920, 810, 1320, 315}},
    {Field::Anbydata, 1, {1920, 1170, 2760, 315}},
    {Field::Lopendata, 1, {120, 1860, 1440, 315}},
    {Field::LClosedata, 1, {1680, 1860, 1440, 315}},
    {Field::COpendata, 1, {3240, 1860, 1440, 315}},
    {Field::MemoTrend, 6, {120, 300, 5640, 3480}},
    {Field::MemoTechnical, 4, {120, 300, 5640, 3480}},
    {Field::MemoEconimical, 5, {120, 300, 5640, 3480}},
    {Field::Memodata, 2, {8400, 300, 3240, 2160}},
    {Field::NamaFile, 1, {1920, 90, 2760, 315}},
}};

// The group numbers are those of BoxPlace, resolved through the same array in buildControls().
struct Caption {
    const char* name;
    const char* text;
    int group;
    form::Place place;
};
// Places are relative to the group, and a caption ends where its box begins: Label1 at 120 with
// height 240 reaches 360, the top of the Cur1data box.
constexpr Caption kCaptions[] = {
    {"Label1", "Country to Analysis", 0, {120, 120, 3000, 240}},
    {"Label2", "Rival Country", 0, {120, 780, 3000, 240}},
    {"Label3", "Current Price", 0, {120, 1440, 3000, 240}},
    {"Label4", "File Name", 1, {840, 120, 1080, 240}},
    {"Label5", "Time", 1, {840, 480, 1080, 240}},
    {"Label6", "Date", 1, {840, 840, 1080, 240}},
    {"Label7", "Analysis By", 1, {840, 1200, 1080, 240}},
    {"Label8", "Last Open", 1, {120, 1620, 1440, 240}},
    {"Label9", "Last Close", 1, {1680, 1620, 1440, 240}},
    {"Label10", "Cur Open", 1, {3240, 1620, 1440, 240}},
    {"Label11", "Type your Note Here.", 2, {8400, 60, 3240, 240}},
};

// The three memo frames and the option buttons over them, in the order of
// HistoryForm::Memo.
struct MemoChoice {
    const char* button;
    const char* frame;
    const char* caption;
    form::Place buttonPlace;
};
// A row's index is used both as the Memo value and as the offset from group 4, so Trend, row 2,
// belongs to group 6. Reordering the rows means changing the enum and the groups in kBoxPlaces
// too.
constexpr std::array<MemoChoice, 3> kMemoChoices{{
    {"TechnicalShow", "FrameTechnical", "Technical", {5880, 2580, 1320, 300}},
    {"EconomicalShow", "FrameEconomic", "Economical", {7320, 2580, 1440, 300}},
    {"TrendShow", "FrameTrend", "Trend", {8880, 2580, 1200, 300}},
}};
// All three memo frames lie on the same spot, so showMemo() must leave just one visible. The frame
// ends at 2880 + 3900 = 6780, where the row of buttons starts.
constexpr form::Place kMemoFramePlace{5760, 2880, 5880, 3900};

// What the user cannot enter: the boxes of the two top groups.
void lockBox(QLineEdit* box) {
    // Read-only stops typing but not setText(), so records can still be loaded into the box.
    // Without a focus policy it is also skipped by Tab and by clicks.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
}

// Composed memos end their lines with carriage return and line feed, while a QPlainTextEdit
// returns its text with line feeds alone. "a\r\nb" becomes "a\nb"; a carriage return standing
// alone is kept.
QString toBoxLines(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
}  // namespace

HistoryForm::HistoryForm()
    : m_connection(QStringLiteral("HistoryDb-%1").arg(++g_connectionSerial)) {
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(QStringLiteral("History Database"));
    // Only Close hides the window.
    form::fixedDialog(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowGrey);
    pal.setColor(QPalette::Button, kWindowGrey);
    setPalette(pal);
    setFont(designFont(8.25));
    buildControls();
}

HistoryForm::~HistoryForm() {
    // As a child widget it would otherwise be deleted by the QWidget destructor, which runs after
    // this body and so after the connection is closed.
    delete m_data1;  // drops the record set before its connection goes
    m_data1 = nullptr;
    db::closeConnection(m_connection);
}

// Containers come first, then captions and boxes, which need them as parents, then the buttons,
// and last the data control, which is given the Update and Delete buttons.
void HistoryForm::buildControls() {
    auto* countryGroup = new QFrame(this);
    countryGroup->setObjectName(QStringLiteral("Frame1"));
    countryGroup->setFrameStyle(QFrame::Panel | QFrame::Raised);
    placeTwips(countryGroup, 120, 60, 3240, 2400);
    auto* fileGroup = new QFrame(this);
    fileGroup->setObjectName(QStringLiteral("Frame2"));
    fileGroup->setFrameStyle(QFrame::Panel | QFrame::Raised);
    placeTwips(fileGroup, 3480, 60, 4800, 2400);
    form::picture(fileGroup, QStringLiteral("Picture1"),
                  Paths::picture(QStringLiteral("valsorin.png")), {120, 120, 600, 600});
    QGroupBox* fundamental = form::frame(this, QStringLiteral("FrameFundamental"),
                                         QStringLiteral("Fundamental"), {120, 2580, 5520, 4200});
    for (size_t m = 0; m < kMemoChoices.size(); ++m) {
        const MemoChoice& c = kMemoChoices[m];
        auto* b = new QRadioButton(QLatin1String(c.caption), this);
        b->setObjectName(QLatin1String(c.button));
        placeTwips(b, c.buttonPlace.left, c.buttonPlace.top, c.buttonPlace.width,
                   c.buttonPlace.height);
        // The signal is clicked, which setChecked() does not emit, so the setChecked() call inside
        // showMemo() does not lead back here. The index m is captured by value because the loop
        // variable is gone by then.
        connect(b, &QRadioButton::clicked, this, [this, m] { showMemo(Memo(m)); });
        m_memoButtons[m] = b;
        m_memoFrames[m] =
            form::frame(this, QLatin1String(c.frame), QLatin1String(c.caption), kMemoFramePlace);
    }
    // The position in this array is the group number used by kBoxPlaces and kCaptions. It can only
    // be filled once the memo frames exist.
    QWidget* groups[] = {countryGroup,    fileGroup,       this,           fundamental,
                         m_memoFrames[0], m_memoFrames[1], m_memoFrames[2]};

    for (const Caption& c : kCaptions)
        form::label(groups[c.group], QLatin1String(c.name), QLatin1String(c.text), c.place);
    m_lblCur1 = form::label(fundamental, QStringLiteral("lblCur1"), QString(),
                            {120, 300, 2580, 240}, form::kBold);
    m_lblCur2 = form::label(fundamental, QStringLiteral("lblCur2"), QString(),
                            {2820, 300, 2580, 240}, form::kBold);

    for (const BoxPlace& p : kBoxPlaces) {
        const history::FieldInfo& info = history::fieldInfo(p.field);
        QWidget* parent = groups[p.group];
        QWidget* box = nullptr;
        // The kind decides the widget class. The key's box is built as an ordinary line box, since
        // it is bound like the others, and is hidden after the loop.
        switch (info.kind) {
            case FieldBox::Hidden:
            case FieldBox::Line: {
                auto* line = new QLineEdit(parent);
                box = line;
                if (p.group <= 1)
                    lockBox(line);
                break;
            }
            case FieldBox::Masked: {
                MaskedEdit* masked = form::maskedBox(parent, QString(), p.place);
                masked->setFormat(QLatin1String(info.pattern));
                lockBox(masked);
                box = masked;
                break;
            }
            case FieldBox::Memo: {
                auto* memo = new QPlainTextEdit(parent);
                memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                // Otherwise Tab would type a tab character into the memo and the keyboard could
                // not leave it that way.
                memo->setTabChangesFocus(true);
                box = memo;
                break;
            }
        }
        box->setObjectName(QLatin1String(info.box));
        placeTwips(box, p.place.left, p.place.top, p.place.width, p.place.height);
        m_boxes[std::size_t(p.field)] = box;
    }
    box(Field::CountID)->hide();
    // The currency pair stands beside the price as a caption would.
    if (auto* codes = qobject_cast<QLineEdit*>(box(Field::lblCurdata))) {
        codes->setFrame(false);
        codes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette pal = codes->palette();
        // Base is the colour a line edit paints behind its text; with the frame gone, the box
        // blends into the window.
        pal.setColor(QPalette::Base, kWindowGrey);
        codes->setPalette(pal);
    }

    // The row of buttons ends where the navigation bar begins.
    auto button = [this](const char* name, const char* caption, double left) {
        // The top is 7500 - 345 - 375 = 6780 twips. The last button ends at 10560 + 1080 = 11640,
        // level with the right edge of the memo frames.
        return form::button(this, QLatin1String(name), QLatin1String(caption),
                            {left, kHeight - 345 - 375, 1080, 375});
    };
    m_cUpdate = button("cUpdate", "Update", 5760);
    m_cDelete = button("cDelete", "Delete", 6960);
    m_refreshHistory = button("RefreshHistory", "Refresh", 8160);
    m_printHistory = button("PrintHistory", "Print", 9360);
    m_closeHistory = button("CloseHistory", "Close", 10560);
    connect(m_cUpdate, &QPushButton::clicked, this, &HistoryForm::cUpdateClick);
    connect(m_cDelete, &QPushButton::clicked, this, &HistoryForm::cDeleteClick);
    connect(m_refreshHistory, &QPushButton::clicked, this, &HistoryForm::refreshHistoryClick);
    connect(m_printHistory, &QPushButton::clicked, this, &HistoryForm::printHistoryClick);
    connect(m_closeHistory, &QPushButton::clicked, this, &HistoryForm::closeHistoryClick);
    setDefaultButton(this, m_closeHistory);

    m_data1 = new DataControl(this);
    m_data1->setObjectName(QStringLiteral("Data1"));
    m_data1->setFont(designFont(8.25, true));
    placeTwips(m_data1, 0, kHeight - 345, kWidth, 345);
    // The null argument stands for a New button, which this window does not offer; new records
    // begin through fileRecord().
    m_data1->setButtons(m_cUpdate, nullptr, m_cDelete);
    // As the window is designed: Update starts enabled beside the navigation
    // and Delete; the first edit or Update sets the pattern's states.
    m_cUpdate->setEnabled(true);
    DataControl::Hooks hooks;
    hooks.caption = [this] { return recordCaption(); };
    m_data1->setHooks(std::move(hooks));
    connect(m_data1, &DataControl::repositioned, this, &HistoryForm::repositioned);
}

// The caption is set last because it is read from the boxes, which binding fills.
void HistoryForm::load() {
    form::centreOnScreen(this);
    bindhistoryfields();
    // Every opening starts on the technical memo.
    m_memoButtons[0]->setChecked(true);
    showMemo(Memo::Technical);
    m_data1->setCaption(recordCaption());
}

// This can be called again after a failure. m_bound turns true only when both the opening and the
// first query succeed; each early return leaves it false with the reason in m_bindFailure.
void HistoryForm::bindhistoryfields() {
    MousePointer::setNormal();
    const QString path = historyDatabasePath(DECVAL.AppPath);
    m_bound = false;
    // A failure leaves the window showing no record; a filing reports it.
    try {
        openHistoryDatabase(m_connection, path);
    } catch (const DatabaseError& e) {
        m_bindFailure = e.description();
        return;
    }
    // When an earlier attempt got this far and only the query failed, the source and the bindings
    // are already in place. The test keeps a retry from binding each box a second time.
    if (!m_data1->hasRecordSet()) {
        m_data1->setRecordSource(
            m_connection,
            {QLatin1String(history::kTable), QLatin1String(history::kKey), QString(), {}});
        for (const history::FieldInfo& f : history::fields())
            m_data1->bind(box(f.field), QLatin1String(f.name));
    }
    try {
        m_data1->refresh();
    } catch (const DatabaseError& e) {
        // It opened but cannot be read (no database, damaged, locked, no
        // table): name the file, as the open failure does.
        m_bindFailure =
            QStringLiteral("Couldn't read the database '%1': %2").arg(path, e.description());
        return;
    }
    m_bound = true;
    m_bindFailure.clear();
}

// With "Japan" and "Canada" in the two boxes this gives "Japan vs Canada".
QString HistoryForm::recordCaption() const {
    return boxContent(box(Field::Cur1data)) + QStringLiteral(" vs ") +
           boxContent(box(Field::Cur2data));
}

void HistoryForm::activated() {
    m_data1->setCaption(recordCaption());
}

// Copies the two countries to the headings over the fundamental memos. Besides the data control's
// signal, fileRecord() calls it directly, because it changes the boxes after the new record has
// begun.
void HistoryForm::repositioned() {
    m_lblCur1->setText(boxContent(box(Field::Cur1data)));
    m_lblCur2->setText(boxContent(box(Field::Cur2data)));
}

// The activation is only observed; the event still goes on to QWidget.
bool HistoryForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        activated();
    return QWidget::event(e);
}

void HistoryForm::keyPressEvent(QKeyEvent* e) {
    // Escape does not bypass Close either.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

std::int64_t HistoryForm::savedKey() const {
    return m_data1->savedKey();
}

// Nothing is written into the boxes until the database is bound and addNew() has agreed, so a
// refusal leaves a pending record untouched.
bool HistoryForm::fileRecord(const HistoryRecord& record) {
    if (!m_bound)
        bindhistoryfields();
    if (!m_bound) {
        message(m_bindFailure);
        return false;
    }
    if (!m_data1->addNew())
        return false;
    for (const history::FieldInfo& f : history::fields()) {
        // The key is assigned by the database and the note belongs to the user, so both boxes keep
        // what addNew() left in them.
        if (f.field == Field::CountID || f.field == Field::Memodata)
            continue;
        setBoxContent(box(f.field),
                      f.kind == FieldBox::Memo ? toBoxLines(record[f.field]) : record[f.field]);
    }
    repositioned();
    show();
    raise();
    activateWindow();
    activated();
    // The focus is set after the window is shown and activated, so the user can type the note at
    // once.
    box(Field::Memodata)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool HistoryForm::hasPendingRecord() const {
    return m_data1->isPending();
}

// True also when there is nothing to store, including a window whose database never opened. The
// record set is tested first, so the pending state is not asked for without one.
bool HistoryForm::closePendingRecord() {
    if (!m_data1->hasRecordSet() || !m_data1->isPending())
        return true;
    return m_data1->closePending();
}

void HistoryForm::cUpdateClick() {
    m_data1->commit();
}

void HistoryForm::cDeleteClick() {
    m_data1->deleteCurrent();
}

void HistoryForm::refreshHistoryClick() {
    // While unbound, Refresh is a retry of the opening. bindhistoryfields() has already queried
    // the table when it succeeds, so no second query follows.
    if (!m_bound) {
        bindhistoryfields();
        if (!m_bound)
            message(m_bindFailure);
        return;
    }
    // Re-reading the table would drop what is pending: it is offered first.
    // A window only browsing keeps its buttons as they are.
    const bool editing = m_data1->state() == DataControl::State::Editing || m_data1->isPending();
    // False means the pending text could not be stored; returning here keeps it in the boxes
    // instead of reloading over it.
    if (editing && !m_data1->closePending())
        return;
    try {
        m_data1->refresh();
    } catch (const DatabaseError& e) {
        message(QStringLiteral("The records could not be read.\r\n") + e.description());
    }
}

void HistoryForm::printHistoryClick() {
    form::printOrReport(
        this, QStringLiteral("The history form could not be printed, Check your Printer."));
}

// Hiding leaves the connection, the boxes and a pending record as they are, so
// closePendingRecord() can still offer that record later.
void HistoryForm::closeHistoryClick() {
    hide();
}

// Shows the frame whose index equals the enum value and hides the others: Memo::Trend is 2, so
// frames 0 and 1 go.
void HistoryForm::showMemo(Memo memo) {
    for (size_t m = 0; m < m_memoFrames.size(); ++m)
        m_memoFrames[m]->setVisible(int(m) == int(memo));
    // Needed when the call comes from code and not from a click. The buttons share a parent, so
    // checking one clears the others.
    m_memoButtons[std::size_t(memo)]->setChecked(true);
}

}  // namespace vs
