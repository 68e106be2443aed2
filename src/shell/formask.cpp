/*
 * Asks the user to confirm a price and to complete three further prices before the analysis
 * starts. The constructor builds the controls, and load() fills them from the main window's store
 * and DECVAL. Yes runs the price confirmation, passes the format and header to the result windows
 * and writes the three boxes to DECVAL; No passes the refusal to Kambrel. Both close the window
 * through dismiss().
 */
#include "shell/formask.h"

#include "platform/datetimefmt.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "shell/kambrel.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/priceconfirmation.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTime>

namespace vs {
namespace {

constexpr int kWidth = 3600;  // client area, twips
constexpr int kHeight = 2880;

}  // namespace

// The price counts units of currency1 for one unit of currency2: with "IDR", "US$" and a price
// shown as 2300 the line reads "1 US$ = 2300 IDR". Only the leading number of the price text is
// used.
QString priceLine(const QString& currency1, const QString& currency2, const QString& price,
                  const QString& pattern) {
    const QString shown = num::formatText(num::plainText(num::leadingNumber(price)), pattern);
    return QStringLiteral("1 ") + currency2 + QStringLiteral(" = ") + shown + QStringLiteral(" ") +
           currency1;
}

FormAsk::FormAsk() {
    setObjectName(QStringLiteral("FormAsk"));
    // Only Yes and No end the window.
    form::fixedDialog(this, [this] { return m_closing; });
    paintLightGrey(this);
    setFont(designFont(8.25));

    form::label(this, QStringLiteral("Label1"), QStringLiteral("Conform This Price ?"),
                {120, 120, kWidth - 240, 285}, form::kCentred);
    // Sized to the price line when it is written.
    m_label2 = form::label(this, QStringLiteral("Label2"), QString(), {120, 480, 0, 0},
                           form::kBoxed | form::kCentred);
    m_label2->setFont(designFont(12, true));

    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        double top;
    };
    const Row rows[] = {{"Label3", "Last Open", "LOPrice", 1200},
                        {"Label4", "Last Close", "LCPrice", 1560},
                        {"Label5", "Current Open", "COPrice", 1920}};
    MaskedEdit* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        form::label(this, QString::fromLatin1(rows[i].label), QString::fromLatin1(rows[i].caption),
                    {240, rows[i].top, 1335, 285});
        boxes[i] =
            form::maskedBox(this, QString::fromLatin1(rows[i].box), {1680, rows[i].top, 1695, 285});
        acceptPriceCharactersOnly(boxes[i]);
    }
    // These positions follow rows[] above; reordering the rows without changing them here would
    // tie a member to the box beside another caption.
    m_loPrice = boxes[0];
    m_lcPrice = boxes[1];
    m_coPrice = boxes[2];

    m_noans =
        form::button(this, QStringLiteral("Noans"), QStringLiteral("No"), {480, 2400, 1215, 375});
    m_yesans = form::button(this, QStringLiteral("Yesans"), QStringLiteral("Yes"),
                            {1905, 2400, 1215, 375});
    setDefaultButton(this, m_yesans);
    connect(m_yesans, &QPushButton::clicked, this, &FormAsk::yesansClick);
    connect(m_noans, &QPushButton::clicked, this, &FormAsk::noansClick);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
}

void FormAsk::load() {
    MousePointer::setNormal();
    const MainWindowStore& main = MainWindowStore::current();
    m_label2->setText(priceLine(main.currency1, main.currency2, main.price, main.priceFormat));
    // Measures the text just set, so it has to follow setText(); the added pixels leave a margin
    // around the line.
    m_label2->adjustSize();
    m_label2->resize(m_label2->width() + 8, m_label2->height() + 4);
    // Centred, and the window widened when the line needs it.
    if (m_label2->width() + twipsToPixels(240) > width())
        setFixedWidth(m_label2->width() + twipsToPixels(240));
    // The widening above must come first, because the centring uses the window's final width.
    m_label2->move((width() - m_label2->width()) / 2, m_label2->y());

    // Paired by index with boxes[] below, so both arrays must keep the same order.
    const TaggedValue* initial[] = {&DECVAL.FileLastOpen, &DECVAL.FileLastClose,
                                    &DECVAL.FileCurOpen};
    MaskedEdit* boxes[] = {m_loPrice, m_lcPrice, m_coPrice};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setFormat(main.priceFormat);
        // A file's prices are held to what a price can contain, as typing is.
        boxes[i]->setValue(num::priceCharacters(initial[i]->toText()));
    }
    form::centreOnScreen(this);
}

void FormAsk::yesansClick() {
    // The first empty box takes the focus and ends the handler before anything has changed, so the
    // window stays open for another try. Only emptiness is tested, not the number itself.
    for (MaskedEdit* box : {m_loPrice, m_lcPrice, m_coPrice}) {
        if (box->value().isEmpty()) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    MousePointer::setBusy();
    Kambrel& k = vs::window<Kambrel>();
    // Set ahead of the confirmation, so that code it reaches already finds the analysis marked as
    // started.
    k.setAnalysisStarted(true);

    // The technical, trend and economic windows, in that order.
    const MainWindowStore main = MainWindowStore::current();
    // Both references point into the local copy of the store, so the format and price used below
    // stay the same even if the confirmation changes the current store.
    const QString& pattern = main.priceFormat;
    const QString& price = main.price;
    priceConfirmation().run(
        {price, pattern, main.country1, main.country2, main.currency1, main.currency2});

    vs::window<Summary>().setPriceFormat(pattern);

    const QString header = pageHeaderPrice(price, pattern, main.currency1, main.currency2);
    // The pages are handled through their common base, so one loop gives all three the same price
    // header.
    GraphPage* const pages[] = {&vs::window<Graphpage>(), &vs::window<Trendpage>(),
                                &vs::window<Techpage>()};
    for (GraphPage* page : pages)
        page->setHeader(header, clockText(QTime::currentTime()),
                        formatDate(QDate::currentDate(), QStringLiteral("MMM-DD-YYYY")));
    MousePointer::setNormal();

    // Only a price's characters could be typed; the filter is kept here too,
    // so that nothing else ever reaches the analysis file.
    DECVAL.LastOpen = TaggedValue::text(num::priceCharacters(m_loPrice->value()));
    // The entered prices go to fields other than the File ones load() reads, so the values shown
    // at first are not overwritten.
    DECVAL.LastClose = TaggedValue::text(num::priceCharacters(m_lcPrice->value()));
    DECVAL.CurOpen = TaggedValue::text(num::priceCharacters(m_coPrice->value()));

    // Hidden before the focus moves, so that this window no longer stands in front when Kambrel
    // takes it.
    dismiss();
    k.focusFundamental();
}

void FormAsk::noansClick() {
    Kambrel& k = vs::window<Kambrel>();
    // The refusal is reported before the window goes; the price box gets the focus last, ready for
    // another entry.
    k.refusePrice(DECVAL.EmptyPrice);
    dismiss();
    k.focusPriceBox();
}

void FormAsk::dismiss() {
    // Gone at once for the next touch; deleted once the handler is done.
    forgetWindow(this);
    // Opens the close guard that the constructor gave to fixedDialog(). It is set before hide(),
    // so a close request from then on finds it true.
    m_closing = true;
    hide();
    deleteLater();
}

}  // namespace vs
