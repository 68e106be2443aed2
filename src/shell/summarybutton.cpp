#include "shell/summarybutton.h"

#include "platform/dialogs.h"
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
    if (s.hasClearedChart() &&
        message(QStringLiteral(
                    "Please check your trend or technical or economical Analysis. their graphics "
                    "cannot display in summary. continue summary ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;

    s.setCountries(main.combo1()->currentText(), main.combo2()->currentText());
    const QString pattern = main.prize()->format();
    s.setPriceFormat(pattern);
    s.setCurrentPrice(main.prize()->value(), pattern);
    s.setCurrencyPair(main.cur1()->text(), main.cur2()->text());

    // Its activation writes the time and date.
    Modal::showModal(&s);
}

}  // namespace vs
