#include "shell/summarybutton.h"

#include "platform/dialogs.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/windows.h"
#include "results/summary.h"
#include "shell/kambrel.h"

#include <QComboBox>
#include <QLabel>

namespace vs {

void summaryButtonClick(Kambrel& main) {
    Summary& s = window<Summary>();
    const bool undrawn =
        s.TrendGraph->isBlank() || s.EconGraph->isBlank() || s.TechniGraph->isBlank();
    if (undrawn &&
        message(QStringLiteral(
                    "Please check your trend or technical or economical Analysis. their graphics "
                    "cannot display in summary. continue summary ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;

    const QString country1 = main.combo1()->currentText();
    const QString country2 = main.combo2()->currentText();
    s.setWindowTitle(country1 + QStringLiteral(" - ") + country2 +
                     QStringLiteral(" Analysis Summary"));
    s.country1panel->setText(country1 + QStringLiteral(" Fundamental"));
    s.country2panel->setText(country2 + QStringLiteral(" Fundamental"));

    const QString pattern = main.prize()->format();
    for (MaskedEdit* box : s.target) box->setFormat(pattern);
    s.prizefund->setFormat(pattern);
    s.CurrentPrize->setFormat(pattern);
    s.CurrentPrize->setValue(main.prize()->value());
    s.curlabel->setText(main.cur1()->text() + QStringLiteral("/ 1") + main.cur2()->text());

    // Its activation writes the time and date.
    Modal::showModal(&s);
}

}  // namespace vs
