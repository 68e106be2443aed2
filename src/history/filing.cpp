/*
 * Collects the parts of an analysis from the open windows and the shared state and hands the
 * composed record to the history window. It also answers, when the program is to end, whether the
 * history lets it go.
 */
#include "history/filing.h"

#include "fundamental/fundform.h"
#include "history/historyform.h"
#include "history/memos.h"
#include "platform/windows.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"

#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

namespace vs {

// The effective user's entry in the system database wins; LOGNAME, then USER, count only when it
// gives no name. The result is empty when all three fail.
QString analystName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    // A user the system's database does not know (a container's).
    for (const char* name : {"LOGNAME", "USER"})
        if (const QString v = qEnvironmentVariable(name); !v.isEmpty())
            return v;
    return QString();
}

bool fileAnalysis(const econ::EconInputs& economic) {
    history::FilingSources s;
    s.main = MainWindowStore::current();
    s.lastOpen = DECVAL.LastOpen;
    s.lastClose = DECVAL.LastClose;
    s.curOpen = DECVAL.CurOpen;
    s.analyst = analystName();
    // The clock is read once, so one moment serves the whole record.
    s.now = QDateTime::currentDateTime();
    Fundform& fund = window<Fundform>();
    s.first = fund.choices(FundSide::First);
    s.rival = fund.choices(FundSide::Rival);
    s.tech = DECVAL.Tech;
    s.economic = economic;
    s.trend = DECVAL.Trend;
    return window<HistoryForm>().fileRecord(history::composeRecord(s));
}

void showHistory() {
    HistoryForm& w = window<HistoryForm>();
    w.show();
    w.raise();
    w.activateWindow();
}

bool offerPendingHistory() {
    // A null pointer means that there is no history window, so nothing can be pending and the exit
    // goes on.
    HistoryForm* w = existingWindow<HistoryForm>();
    return !w || w->closePendingRecord();
}

}  // namespace vs
