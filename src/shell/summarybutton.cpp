#include "shell/summarybutton.h"

#include "platform/dialogs.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/windows.h"
#include "results/summary.h"
#include "state/mainwindowstore.h"

#include <QLabel>

namespace vs {

void summaryButtonClick() {
    Summary& s = window<Summary>();
    const bool undrawn =
        s.TrendGraph->isBlank() || s.EconGraph->isBlank() || s.TechniGraph->isBlank();
    if (undrawn &&
        message(QStringLiteral(
                    "Please check your trend or technical or economical Analysis. their graphics "
                    "cannot display in summary. continue summary ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;

    const MainWindowStore& main = MainWindowStore::current();
    const QString& country1 = main.country1;
    const QString& country2 = main.country2;
    s.setWindowTitle(country1 + QStringLiteral(" - ") + country2 +
                     QStringLiteral(" Analysis Summary"));
    s.country1panel->setText(country1 + QStringLiteral(" Fundamental"));
    s.country2panel->setText(country2 + QStringLiteral(" Fundamental"));

    const QString& pattern = main.priceFormat;
    for (MaskedEdit* box : s.target) box->setFormat(pattern);
    s.prizefund->setFormat(pattern);
    s.CurrentPrize->setFormat(pattern);
    s.CurrentPrize->setValue(main.price);
    s.curlabel->setText(main.currency1 + QStringLiteral("/ 1") + main.currency2);

    // Its activation writes the time and date.
    Modal::showModal(&s);
}

}  // namespace vs
