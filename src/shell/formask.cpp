#include "shell/formask.h"

#include "platform/datetimefmt.h"
#include "platform/fonts.h"
#include "platform/maskedit.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/graphpage.h"
#include "results/resultwindow.h"
#include "results/summary.h"
#include "shell/kambrel.h"
#include "state/decval.h"
#include "state/priceconfirm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QValidator>

namespace vs {
namespace {

// Typing into a reference price box: only what a price can hold, so that no
// quote or line break ever reaches the analysis file.
class PriceCharsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (!num::isPriceCharacter(c))
                return Invalid;
        return Acceptable;
    }
};

constexpr int kWidth = 3600;  // client area, twips
constexpr int kHeight = 2880;

}  // namespace

FormAsk::FormAsk() {
    setObjectName(QStringLiteral("FormAsk"));
    // A fixed dialog without title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    paintLightGrey(this);
    setFont(designFont(8.25));

    auto* l1 = new QLabel(QStringLiteral("Conform This Price ?"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setAlignment(Qt::AlignCenter);
    placeTwips(l1, 120, 120, kWidth - 240, 285);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(designFont(12, true));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->move(twipsToPixels(120), twipsToPixels(480));

    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        int top;
    };
    const Row rows[] = {{"Label3", "Last Open", "LOPrice", 1200},
                        {"Label4", "Last Close", "LCPrice", 1560},
                        {"Label5", "Current Open", "COPrice", 1920}};
    MaskedEdit* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(rows[i].caption), this);
        l->setObjectName(QString::fromLatin1(rows[i].label));
        placeTwips(l, 240, rows[i].top, 1335, 285);
        auto* b = new MaskedEdit(this);
        b->setObjectName(QString::fromLatin1(rows[i].box));
        b->setValidator(new PriceCharsValidator(b));
        placeTwips(b, 1680, rows[i].top, 1695, 285);
        boxes[i] = b;
    }
    LOPrice = boxes[0];
    LCPrice = boxes[1];
    COPrice = boxes[2];

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        placeTwips(b, left, 2400, 1215, 375);
        return b;
    };
    Noans = button("Noans", "No", 480);
    Yesans = button("Yesans", "Yes", 1905);
    setDefaultButton(this, Yesans);
    connect(Yesans, &QPushButton::clicked, this, &FormAsk::yesansClick);
    connect(Noans, &QPushButton::clicked, this, &FormAsk::noansClick);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
}

void FormAsk::load() {
    MousePointer::setNormal();
    Kambrel& k = vs::window<Kambrel>();
    const QString pattern = k.prize()->format();
    // The price as a number (its numeric prefix), shown in the price format.
    const QString price =
        num::formatText(num::plainText(num::leadingNumber(k.prize()->value())), pattern);
    Label2->setText(QStringLiteral("1 ") + k.cur2()->text() + QStringLiteral(" = ") + price +
                    QStringLiteral(" ") + k.cur1()->text());
    Label2->adjustSize();
    Label2->resize(Label2->width() + 8, Label2->height() + 4);
    // Centred, and the window widened when the line needs it.
    if (Label2->width() + twipsToPixels(240) > width())
        setFixedWidth(Label2->width() + twipsToPixels(240));
    Label2->move((width() - Label2->width()) / 2, Label2->y());

    const TaggedValue* initial[] = {&DECVAL.FileLastOpen, &DECVAL.FileLastClose,
                                    &DECVAL.FileCurOpen};
    MaskedEdit* boxes[] = {LOPrice, LCPrice, COPrice};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setFormat(pattern);
        // A file's prices are held to what a price can contain, as typing is.
        boxes[i]->setValue(num::priceCharacters(initial[i]->toText()));
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void FormAsk::yesansClick() {
    for (MaskedEdit* box : {LOPrice, LCPrice, COPrice}) {
        if (box->value().isEmpty()) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    MousePointer::setBusy();
    Kambrel& k = vs::window<Kambrel>();

    // The main window: the analysis may start.
    k.action("Filemnu(2)")->setEnabled(true);
    k.action("Filemnu(3)")->setEnabled(true);
    for (const char* name : {"fundamental", "tech", "trend", "econ"})
        k.button(name)->setEnabled(true);
    k.button("OKbtn")->setEnabled(false);
    k.button("Sum")->setEnabled(true);
    k.button("RST")->setEnabled(true);

    // The technical, trend and economic windows, each through its receiver.
    const QString pattern = k.prize()->format();
    const QString price = k.prize()->value();
    spreadConfirmedPrice({price, pattern, k.combo1()->currentText(), k.combo2()->currentText(),
                          k.cur1()->text(), k.cur2()->text()});

    // The Summary's price boxes.
    vs::window<Summary>().setPriceFormat(pattern);

    // The graph page headers.
    const QString header = pageHeaderPrice(price, pattern, k.cur1()->text(), k.cur2()->text());
    GraphPage* const pages[] = {&vs::window<Graphpage>(), &vs::window<Trendpage>(),
                                &vs::window<Techpage>()};
    for (GraphPage* page : pages)
        page->setHeader(header, clockText(QTime::currentTime()),
                        formatDate(QDate::currentDate(), QStringLiteral("MMM-DD-YYYY")));
    MousePointer::setNormal();

    // Only a price's characters could be typed; the filter is kept here too,
    // so that nothing else ever reaches the analysis file.
    DECVAL.LastOpen = TaggedValue::text(num::priceCharacters(LOPrice->value()));
    DECVAL.LastClose = TaggedValue::text(num::priceCharacters(LCPrice->value()));
    DECVAL.CurOpen = TaggedValue::text(num::priceCharacters(COPrice->value()));

    dismiss();
    k.button("fundamental")->setFocus(Qt::OtherFocusReason);
}

void FormAsk::noansClick() {
    Kambrel& k = vs::window<Kambrel>();
    k.prize()->setValue(DECVAL.EmptyPrice);
    // Whole numbers until the next OK restores the digits' pattern.
    k.prize()->setFormat(QStringLiteral("0"));
    dismiss();
    k.prize()->setFocus(Qt::OtherFocusReason);
}

void FormAsk::dismiss() {
    // Gone at once for the next touch; deleted once the handler is done.
    forgetWindow(this);
    m_closing = true;
    hide();
    deleteLater();
}

void FormAsk::closeEvent(QCloseEvent* e) {
    // No close box: only Yes and No end the window.
    if (!m_closing)
        e->ignore();
}

}  // namespace vs
