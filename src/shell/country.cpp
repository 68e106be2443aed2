#include "shell/country.h"

#include "platform/database.h"
#include "platform/datacontrol.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/countrydb.h"
#include "shell/kambrel.h"

#include <QAbstractItemModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTreeView>

#include <algorithm>
#include <atomic>

namespace vs {

namespace {
QString trimSpaces(const QString& s) {
    int b = 0;
    int e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}
}  // namespace

QString nextfield(QString& text, QChar delimiter) {
    const int q = text.indexOf(u'"');
    int d = text.indexOf(delimiter);
    if (q >= 0 && (d < 0 || q < d)) {
        // A delimiter inside a quoted stretch does not count.
        const int closing = text.indexOf(u'"', q + 1);
        d = closing < 0 ? text.indexOf(delimiter) : text.indexOf(delimiter, closing + 1);
    }
    QString field;
    if (d >= 0) {
        field = trimSpaces(text.left(d));
        text = text.mid(d + 1);
    } else {
        field = trimSpaces(text);
        text.clear();
    }
    if (!field.isEmpty() && field.startsWith(u'"'))
        field.remove(0, 1);
    if (!field.isEmpty() && field.endsWith(u'"'))
        field.chop(1);
    return field;
}

QString countryRowText(const QString& name, const QString& currency) {
    return currency.isEmpty() ? name : name + QStringLiteral(", ") + currency;
}

int outlineGroup(const QString& name) {
    if (name.isEmpty())
        return kOtherGroup;
    const QChar c = name.at(0).toUpper();
    return c >= u'A' && c <= u'Z' ? c.unicode() - u'A' : kOtherGroup;
}

QString outlineGroupText(int group) {
    return group == kOtherGroup ? QStringLiteral("#") : QString(QChar(u'A' + group));
}

// The outline's rows over the record set: level 1 the letters (and the extra
// row), level 2 one row per record. Rows hold no copies of the records, so a
// rebuild of thousands of rows costs no more than grouping their indexes.
class CountryOutlineModel : public QAbstractItemModel {
public:
    struct Group {
        int group;              // 0 to 25 for "A" to "Z", kOtherGroup
        std::vector<int> rows;  // the record set's rows, in record order
    };

    explicit CountryOutlineModel(const DataControl* data, QObject* parent)
        : QAbstractItemModel(parent), m_data(data) {}

    void rebuild(std::vector<Group> groups) {
        beginResetModel();
        m_groups = std::move(groups);
        m_top.fill(-1);
        for (size_t i = 0; i < m_groups.size(); ++i) m_top[size_t(m_groups[i].group)] = int(i);
        if (m_data->hasRecordSet()) {
            m_nameColumn = m_data->recordset().listedColumn(QLatin1String(phonelist::kLastName));
            m_currencyColumn =
                m_data->recordset().listedColumn(QLatin1String(phonelist::kFirstName));
        }
        endResetModel();
    }

    // The level-1 row of an outline group; invalid when it is absent.
    QModelIndex groupIndex(int group) const {
        const int top = m_top[size_t(group)];
        return top < 0 ? QModelIndex() : index(top, 0);
    }
    // The record set's row behind a country row; -1 for a letter row.
    int recordRow(const QModelIndex& i) const {
        if (!i.isValid() || i.internalId() == 0)
            return -1;
        return m_groups[size_t(i.internalId() - 1)].rows[size_t(i.row())];
    }
    QString name(int recordRow) const { return value(recordRow, m_nameColumn); }
    QString currency(int recordRow) const { return value(recordRow, m_currencyColumn); }
    QString rowText(int recordRow) const {
        return countryRowText(name(recordRow), currency(recordRow));
    }

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override {
        if (column != 0 || row < 0 || row >= rowCount(parent))
            return {};
        // Level-1 rows carry 0, country rows their letter's row plus 1.
        return createIndex(row, 0, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        if (!parent.isValid())
            return int(m_groups.size());
        if (parent.internalId() != 0)
            return 0;
        return int(m_groups[size_t(parent.row())].rows.size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || role != Qt::DisplayRole)
            return {};
        if (i.internalId() == 0)
            return outlineGroupText(m_groups[size_t(i.row())].group);
        return rowText(recordRow(i));
    }

private:
    QString value(int row, int column) const {
        return m_data->hasRecordSet() ? m_data->recordset().listed(row, column) : QString();
    }

    const DataControl* m_data;
    std::vector<Group> m_groups;
    std::array<int, kOtherGroup + 1> m_top{};
    int m_nameColumn = -1;
    int m_currencyColumn = -1;
};

namespace {

// The label places of the three tabs inside the strip, in twips.
constexpr std::array<std::array<int, 4>, 3> kTabPlaces{
    {{75, 0, 840, 450}, {960, 0, 885, 450}, {1875, 0, 990, 450}}};
constexpr int kStripWidth = 2895;
constexpr int kStripHeight = 495;

// The strip picture with tab `front` (0 to 2) in front: the back tabs sit
// lower and darker; the front one is open at its foot to join the page.
QPixmap tabStrip(int front) {
    QPixmap pm(twipsToPixels(kStripWidth), twipsToPixels(kStripHeight));
    pm.fill(kWindowGrey);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int base = pm.height() - 1;
    auto tabPath = [](const QRectF& r) {
        QPainterPath path;
        const double rad = 4;
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left(), r.top() + rad);
        path.quadTo(r.left(), r.top(), r.left() + rad, r.top());
        path.lineTo(r.right() - rad, r.top());
        path.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
        path.lineTo(r.right(), r.bottom());
        return path;
    };
    auto draw = [&](int i, bool isFront) {
        const QRect place =
            twipsRect(kTabPlaces[i][0], kTabPlaces[i][1], kTabPlaces[i][2], kTabPlaces[i][3]);
        QRectF r(place.left() - 2.5, isFront ? 0.5 : 3.5, place.width() + 5,
                 base - (isFront ? 0.5 : 3.5));
        if (isFront)
            r.setBottom(base + 1);
        const QPainterPath path = tabPath(r);
        p.fillPath(path, isFront ? kWindowGrey : QColor(0xC4, 0xC8, 0xCE));
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        p.drawPath(path);
        // Light on the left and top edges, as the page's raised frame has.
        p.setPen(QPen(Qt::white, 1));
        QPainterPath lit;
        lit.moveTo(r.left() + 1, r.bottom());
        lit.lineTo(r.left() + 1, r.top() + 4);
        lit.quadTo(r.left() + 1, r.top() + 1, r.left() + 4, r.top() + 1);
        lit.lineTo(r.right() - 4, r.top() + 1);
        p.drawPath(lit);
        if (isFront) {
            // A coloured cap marks the tab in front.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2A, 0x5D, 0x9F));
            p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 2, r.width() - 6, 2.5), 1, 1);
        }
    };
    // The page's top edge runs under the back tabs.
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(0, base + 0.5), QPointF(pm.width(), base + 0.5));
    for (int i = 0; i < 3; ++i)
        if (i != front)
            draw(i, false);
    draw(front, true);
    return pm;
}

std::atomic<int> g_connectionSerial{0};

struct PairRow {
    const char* name;
    int top;
    const char* field[2];
    const char* caption[2];
};
// Row by row, the paired one-line boxes of tabs 1 and 2.
constexpr std::array<PairRow, 5> kPairRows{{
    {"tAddress", 840, {phonelist::kWorkAddress, phonelist::kHomeAddress}, {"Leader", "Population"}},
    {"tRegion", 1200, {phonelist::kWorkRegion, phonelist::kHomeRegion}, {"Goverment", "Export"}},
    {"tCity", 1560, {phonelist::kWorkCity, phonelist::kHomeCity}, {"City", "Import"}},
    {"tPost",
     1920,
     {phonelist::kWorkPostalCode, phonelist::kHomePostalCode},
     {"Growth Index", "Inflation"}},
    {"tCountry", 2280, {phonelist::kWorkCountry, phonelist::kHomeCountry}, {"Loan", "Stock Index"}},
}};
constexpr const char* kPhoneFields[2] = {phonelist::kWorkPhone, phonelist::kHomePhone};
}  // namespace

Country::Country() : m_connection(QStringLiteral("CountryDb-%1").arg(++g_connectionSerial)) {
    setObjectName(QStringLiteral("Country"));
    setWindowTitle(QStringLiteral("Country Database"));
    // Only OK hides the window.
    form::fixedDialog(this);
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowGrey);
    pal.setColor(QPalette::Button, kWindowGrey);
    setPalette(pal);
    setFont(designFont(8.25, true));
    buildControls();
}

Country::~Country() {
    delete m_data1;  // drops the record set before its connection goes
    m_data1 = nullptr;
    db::closeConnection(m_connection);
}

QLabel* Country::addCaption(QWidget* parent, const QString& name, const QString& text, double left,
                            double top, double width) {
    QLabel* l = form::label(parent, name, text, {left, top, width - 90, 315});
    // The page starts left of the panel's edge: captions keep to the right.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* Country::addBox(QWidget* parent, const QString& name, double left, double top,
                           double width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(designFont(8.25, false));
    placeTwips(e, left, top, width, 315);
    return e;
}

void Country::buildControls() {
    m_outline1 = new QTreeView(this);
    m_outline1->setObjectName(QStringLiteral("Outline1"));
    m_outline1->setHeaderHidden(true);
    m_outline1->setRootIsDecorated(true);
    m_outline1->setExpandsOnDoubleClick(false);  // the double click has its own handler
    m_outline1->setUniformRowHeights(true);
    m_outline1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outline1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outline1->setFont(designFont(8.25, false));
    placeTwips(m_outline1, 120, 120, 2535, 3375);
    m_outline1->installEventFilter(this);
    connect(m_outline1, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { outlineClick(i); });
    connect(m_outline1, &QTreeView::doubleClicked, this, [this] { outlineToggle(); });
    connect(m_outline1, &QTreeView::collapsed, this,
            [this](const QModelIndex& i) { m_outline1->setCurrentIndex(i); });
    connect(m_outline1, &QTreeView::expanded, this,
            [this](const QModelIndex& i) { m_outline1->setCurrentIndex(i); });

    auto button = [this](const char* name, const QString& caption, double left, double width) {
        QPushButton* b = form::button(this, QLatin1String(name), caption, {left, 120, width, 375});
        b->setFont(designFont(8.25, false));
        return b;
    };
    m_cUpdate = button("cUpdate", QStringLiteral("&Update"), 5760, 855);
    m_printformbtn = button("Printformbtn", QStringLiteral("&Print Form"), 6720, 855);
    m_countOk = button("CountOk", QStringLiteral("&Ok"), 7680, 735);
    connect(m_cUpdate, &QPushButton::clicked, this, &Country::cUpdateClick);
    connect(m_printformbtn, &QPushButton::clicked, this, &Country::printformbtnClick);
    connect(m_countOk, &QPushButton::clicked, this, &Country::countOkClick);
    setDefaultButton(this, m_countOk);

    m_panel3D1 = new QFrame(this);
    m_panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    m_panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    placeTwips(m_panel3D1, 2640, 600, 5895, 2895);

    m_picture1 = new QWidget(m_panel3D1);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAutoFillBackground(true);
    placeTwips(m_picture1, -120, 0, 6015, 2892);

    m_tNotes = new QPlainTextEdit(m_panel3D1);
    m_tNotes->setObjectName(QStringLiteral("tNotes"));
    m_tNotes->setFont(designFont(8.25, false));
    m_tNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tNotes->setTabChangesFocus(true);
    placeTwips(m_tNotes, 0, 0, 5895, 2892);

    addCaption(m_picture1, QStringLiteral("Label4"), QStringLiteral("Country"), 0, 50, 1455);
    m_tLName = addBox(m_picture1, QStringLiteral("tLName"), 1560, 50, 1335);
    addCaption(m_picture1, QStringLiteral("Label8"), QStringLiteral("Currency"), 0, 360, 1455);
    m_tFName = addBox(m_picture1, QStringLiteral("tFName"), 1560, 360, 855);

    for (int tab = 0; tab < 2; ++tab) {
        auto* panel = new QFrame(m_picture1);
        panel->setObjectName(tab == 0 ? QStringLiteral("PreviewCountry")
                                      : QStringLiteral("Datacountry"));
        panel->setFrameStyle(QFrame::NoFrame);
        placeTwips(panel, 0, 720, 1455, 1935);
        (tab == 0 ? m_previewCountry : m_datacountry) = panel;
        for (size_t r = 0; r < kPairRows.size(); ++r) {
            const PairRow& row = kPairRows[r];
            addCaption(panel, QStringLiteral("%1Caption(%2)").arg(QLatin1String(row.name)).arg(tab),
                       QLatin1String(row.caption[tab]), 0, row.top - 720, 1455);
            m_pairBoxes[size_t(tab)][r] =
                addBox(m_picture1, QStringLiteral("%1(%2)").arg(QLatin1String(row.name)).arg(tab),
                       1560, row.top, 1455);
        }
        QLabel* heading = form::label(
            m_picture1, tab == 0 ? QStringLiteral("fundeconomic") : QStringLiteral("caleconomic"),
            tab == 0 ? QStringLiteral("Fundamental Economic") : QStringLiteral("Calender Economic"),
            {3120, 120, 2655, 240});
        (tab == 0 ? m_fundeconomic : m_caleconomic) = heading;
        auto* phone = new QPlainTextEdit(m_picture1);
        phone->setObjectName(QStringLiteral("tPhone(%1)").arg(tab));
        phone->setFont(designFont(8.25, false));
        phone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on, as in every multi-line box; a box keeps no tab.
        phone->setTabChangesFocus(true);
        placeTwips(phone, 3120, 360, 2655, 2415);
        m_tPhone[size_t(tab)] = phone;
    }

    // The tab strip and its three pictures, kept out of sight.
    m_picture2 = new QLabel(this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    placeTwips(m_picture2, 2640, 120, kStripWidth, kStripHeight);
    const QString tabTexts[3] = {QStringLiteral("Preview Country "),
                                 QStringLiteral("Data Economic"),
                                 QStringLiteral("Political  Issue")};
    for (int i = 0; i < 3; ++i) {
        auto* holder = new QLabel(this);
        holder->setObjectName(QStringLiteral("pTab%1").arg(i + 1));
        // Drawn when its tab first comes to the front (tabClick).
        holder->hide();
        m_tabPictures[size_t(i)] = holder;
        auto* l = new ClickLabel(tabTexts[i], m_picture2);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setCursor(Qt::PointingHandCursor);
        placeTwips(l, kTabPlaces[size_t(i)][0], kTabPlaces[size_t(i)][1], kTabPlaces[size_t(i)][2],
                   kTabPlaces[size_t(i)][3]);
        connect(l, &ClickLabel::clicked, this, [this, i] { tabClick(i + 1); });
        m_tabLabels[size_t(i)] = l;
    }
    m_picture2->raise();  // the front tab covers the page's top edge

    m_data1 = new DataControl(this);
    m_data1->setObjectName(QStringLiteral("Data1"));
    m_data1->setFont(designFont(8.25, true));
    placeTwips(m_data1, 0, 3540, 8670, 345);
    m_data1->setButtons(m_cUpdate);
    m_outlineModel = new CountryOutlineModel(m_data1, this);
    m_outline1->setModel(m_outlineModel);
    DataControl::Hooks hooks;
    hooks.caption = [this] { return recordCaption(); };
    hooks.repositioned = [this] { selectRecordRow(); };
    hooks.checkBeforeCommit = [this] { return checkNames(); };
    hooks.rebuild = [this] {
        fillcountryoutline();
        collapseoutline();
    };
    hooks.focusAfterUpdate = [this] { m_outline1->setFocus(Qt::OtherFocusReason); };
    m_data1->setHooks(std::move(hooks));
    // Bound by the design; the paired boxes are bound with the table.
    m_data1->bind(m_tLName, QLatin1String(phonelist::kLastName));
    m_data1->bind(m_tFName, QLatin1String(phonelist::kFirstName));
    m_data1->bind(m_tNotes, QLatin1String(phonelist::kNotes));

    // Until the start-up picks one, the first tab shows.
    tabClick(1);
}

void Country::load() {
    form::centreOnScreen(this);
}

void Country::disableUpdate() {
    m_cUpdate->setEnabled(false);
}

std::int64_t Country::savedId() const {
    return m_data1->savedKey();
}

bool Country::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_outline1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in the outline does what a double click does, rather
            // than pressing OK.
            outlineToggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Country::opencountrydb(const QString& path) {
    m_openFailure.clear();
    try {
        openCountryDatabase(m_connection, path);
        return true;
    } catch (const DatabaseError& e) {
        m_openFailure = e.description();
        return false;
    }
}

void Country::bindcountryfields() {
    MousePointer::setNormal();
    // The names and currencies stand beside the keys for the outline, the
    // lists and the finds; the other facts are read for the shown record.
    m_data1->setRecordSource(m_connection, {QLatin1String(phonelist::kTable),
                                            QLatin1String(phonelist::kId),
                                            QLatin1String(phonelist::kRecordOrder),
                                            {QLatin1String(phonelist::kLastName),
                                             QLatin1String(phonelist::kFirstName)}});
    try {
        m_data1->refresh();
    } catch (const DatabaseError& e) {
        // Reading the table failed; the reason the file would not open, when
        // it would not, says more than the failed query.
        if (!m_openFailure.isEmpty())
            throw DatabaseError(m_openFailure);
        // It opened but cannot be read (no database, damaged, locked): name
        // the file, as the open failure does.
        throw DatabaseError(QStringLiteral("Couldn't read the database '%1': %2")
                                .arg(m_databasePath, e.description()));
    }
    for (int tab = 0; tab < 2; ++tab) {
        for (size_t r = 0; r < kPairRows.size(); ++r)
            m_data1->bind(m_pairBoxes[size_t(tab)][r], QLatin1String(kPairRows[r].field[tab]));
        m_data1->bind(m_tPhone[size_t(tab)], QLatin1String(kPhoneFields[tab]));
    }
    fillcountryoutline();
    collapseoutline();
    selectRecordRow();
    if (m_firstLoad) {
        tabClick(1);
        postKeys(QStringLiteral("{Home}"));
        m_firstLoad = false;
    }
}

void Country::fillcountryoutline() {
    MousePointer::setNormal();
    // The first touch of the main window creates it; its load runs now.
    Kambrel& main = vs::window<Kambrel>();

    std::array<std::vector<int>, kOtherGroup + 1> rows;
    QStringList listed;
    if (m_data1->hasRecordSet()) {
        const RecordSet& set = m_data1->recordset();
        const int nameColumn = set.listedColumn(QLatin1String(phonelist::kLastName));
        // One pass in record order; every record lands under its letter, or
        // under the extra row when its name begins with no letter A to Z.
        for (int r = 0, n = set.count(); r < n; ++r)
            rows[size_t(outlineGroup(set.listed(r, nameColumn)))].push_back(r);
        listed.reserve(set.count());
        for (const auto& group : rows)
            for (int r : group) listed.append(set.listed(r, nameColumn));
    }
    std::vector<CountryOutlineModel::Group> groups;
    for (int g = 0; g <= kOtherGroup; ++g) {
        // The 26 letters always stand; the extra row only when needed.
        if (g == kOtherGroup && rows[size_t(g)].empty())
            break;
        groups.push_back({g, std::move(rows[size_t(g)])});
    }
    m_outlineModel->rebuild(std::move(groups));
    m_listedNames = listed;
    try {
        main.fillCountryLists(listed);
    } catch (const Error& e) {
        message(QString::fromStdString(e.what()));
    }
    MousePointer::setNormal();
}

void Country::collapseoutline() {
    for (int i = 0, n = m_outlineModel->rowCount(); i < n; ++i) {
        const QModelIndex letter = m_outlineModel->index(i, 0);
        if (m_outlineModel->rowCount(letter) > 0)
            m_outline1->collapse(letter);
    }
}

void Country::outlineClick(const QModelIndex& index) {
    const int row = m_outlineModel->recordRow(index);
    if (row < 0)
        return;  // a letter row
    // The name and currency of the row's own record: a split of the row's
    // text would lose names and currencies that hold a comma or a quote.
    m_data1->findFirst({{QLatin1String(phonelist::kLastName), m_outlineModel->name(row)},
                        {QLatin1String(phonelist::kFirstName), m_outlineModel->currency(row)}});
}

void Country::outlineToggle() {
    const QModelIndex i = m_outline1->currentIndex();
    if (i.isValid() && m_outlineModel->rowCount(i) > 0)
        m_outline1->setExpanded(i, !m_outline1->isExpanded(i));
}

QString Country::recordCaption() const {
    const RecordSet& set = m_data1->recordset();
    const QString name = set.value(QLatin1String(phonelist::kLastName)).toString();
    const QString currency = set.value(QLatin1String(phonelist::kFirstName)).toString();
    if (name.isEmpty() || currency.isEmpty())
        return QString();
    return name + QStringLiteral(", ") + currency;
}

void Country::selectRecordRow() {
    if (!m_data1->hasRecordSet() || m_data1->recordset().atEnd())
        return;
    const RecordSet& set = m_data1->recordset();
    const QString name = set.value(QLatin1String(phonelist::kLastName)).toString();
    const QString text =
        countryRowText(name, set.value(QLatin1String(phonelist::kFirstName)).toString());
    // Rows of one text share their name, so they stand under one letter.
    const QModelIndex letter = m_outlineModel->groupIndex(outlineGroup(name));
    QModelIndex row;
    for (int i = 0, n = m_outlineModel->rowCount(letter); i < n && !row.isValid(); ++i) {
        const QModelIndex candidate = m_outlineModel->index(i, 0, letter);
        if (m_outlineModel->rowText(m_outlineModel->recordRow(candidate)) == text)
            row = candidate;
    }
    if (!row.isValid())
        return;  // no such row: the selection stays
    // A row hidden under its collapsed letter gives way to the letter.
    m_outline1->setCurrentIndex(m_outline1->isExpanded(letter) ? row : letter);
}

bool Country::checkNames() {
    if (m_tFName->text().isEmpty() || m_tLName->text().isEmpty()) {
        message(QStringLiteral("First and last name must have a value"));
        return false;
    }
    return true;
}

void Country::cUpdateClick() {
    m_data1->commit();
}

void Country::printformbtnClick() {
    form::printOrReport(this, form::kSummaryPrintFailure);
}

void Country::countOkClick() {
    hide();
}

void Country::tabClick(int tab) {
    VS_REQUIRE(tab >= 1 && tab <= 3, "tab " << tab << " outside 1..3");
    m_tab = tab;
    const bool facts = tab != 3;
    for (int element = 0; element < 2; ++element) {
        const bool shown = facts && element == tab - 1;
        for (QLineEdit* box : m_pairBoxes[size_t(element)]) box->setVisible(shown);
        m_tPhone[size_t(element)]->setVisible(shown);
    }
    m_previewCountry->setVisible(tab == 1);
    m_fundeconomic->setVisible(tab == 1);
    m_datacountry->setVisible(tab == 2);
    m_caleconomic->setVisible(tab == 2);
    m_picture1->setVisible(facts);
    m_tNotes->setVisible(!facts);
    QLabel* strip = m_tabPictures[size_t(tab - 1)];
    if (strip->pixmap().isNull())
        strip->setPixmap(tabStrip(tab - 1));
    m_picture2->setPixmap(strip->pixmap());
    for (int i = 0; i < 3; ++i) {
        QPalette pal = m_tabLabels[size_t(i)]->palette();
        pal.setColor(QPalette::WindowText,
                     i == tab - 1 ? QColor(Qt::black) : QColor(0x50, 0x50, 0x50));
        m_tabLabels[size_t(i)]->setPalette(pal);
    }
    if (!facts)
        m_tNotes->setFocus(Qt::OtherFocusReason);
}

}  // namespace vs
