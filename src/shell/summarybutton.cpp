/*
 * Takes the click on the Summary button from the warning about blank charts, through copying the
 * main window's published values, to the modal run.
 */
#include "shell/summarybutton.h"

#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/windows.h"
#include "results/summary.h"
#include "state/mainwindowstore.h"

#include <QLabel>

namespace vs {

void summaryButtonClick() {
    Summary& s = window<Summary>();
    // The question appears only when a chart is blank; any answer but Yes leaves before the
    // Summary window is changed.
    if (s.hasClearedChart() &&
        message(QStringLiteral(
                    "Please check your trend or technical or economical Analysis. their graphics "
                    "cannot display in summary. continue summary ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;

    // Everything is set before the modal call, which returns only once the window is gone.
    const MainWindowStore& main = MainWindowStore::current();
    s.setCountries(main.country1, main.country2);
    s.setPriceFormat(main.priceFormat);
    s.setCurrentPrice(main.price, main.priceFormat);
    s.setCurrencyPair(main.currency1, main.currency2);

    // Its activation writes the time and date.
    Modal::showModal(&s);
}

}  // namespace vs
