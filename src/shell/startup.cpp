#include "shell/startup.h"

#include "documents/documentsave.h"
#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/navigation.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "results/analysiswindows.h"
#include "shell/analysisfile.h"
#include "shell/country.h"
#include "shell/countrydb.h"
#include "shell/kambrel.h"
#include "shell/notice.h"
#include "shell/resetform.h"
#include "shell/splash.h"
#include "state/analysisreset.h"
#include "state/decval.h"
#include "state/priceconfirmation.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "technical/techniform.h"
#include "trend/trendform.h"

#include <QApplication>
#include <QIcon>

namespace vs {

void connectWindows() {
    StatusLine::connect([](const QString& text) { window<Kambrel>().setStatus(text); });
    // Each analysis window connects its stages of priceConfirmation() and
    // analysisReset() here once it is built.
    AnalysisReset& reset = analysisReset();
    reset.connect(ResetStage::FundamentalLists,
                  [] { window<Fundform>().deselectAll(listDeselected); });
    reset.connect(ResetStage::Summary, [] { summaryStore().clearAnalysisResults(); });
    reset.connect(ResetStage::FundamentalStores, [] { window<Fundform>().resetStores(); });
    reset.connect(ResetStage::RiskCodes, [] { analysisFile().resetRiskCodes(); });
    reset.connect(ResetStage::WorkValues, [] { analysisFile().resetSpareValues(); });
    // The technical and trend windows' own stages (their charts, boxes and
    // periods) are connected here with their windows; their stores are below.
    reset.connect(ResetStage::TechnicalStores, [] { resetTechnical(DECVAL.Tech); });
    reset.connect(ResetStage::TrendStores, [] { resetTrend(DECVAL.Trend); });
    priceConfirmation().connect(PriceStage::Economic, [](const ConfirmedPrice& p) {
        vs::window<EconForm>().confirmPrice(p);
    });
    analysisReset().connect(ResetStage::EconomicCharts,
                            [] { vs::window<EconForm>().clearCharts(); });
    analysisReset().connect(ResetStage::EconomicWindow,
                            [] { vs::window<EconForm>().resetWindow(resetKeepsCurrentValues()); });
    setAnalysisWindowHook(AnalysisWindow::EconForm, [] { return &vs::window<EconForm>(); });

    // The trend window, its charts and its period stores.
    setAnalysisWindowHook(AnalysisWindow::TrendForm,
                          [] { return static_cast<QWidget*>(&window<TrendForm>()); });
    priceConfirmation().connect(PriceStage::Trend, [](const ConfirmedPrice& price) {
        window<TrendForm>().confirmPrice(price);
    });
    reset.connect(ResetStage::TrendCharts, [] { window<TrendForm>().clearCharts(); });
    reset.connect(ResetStage::TrendWindow, [] { window<TrendForm>().resetWindow(); });

    // The technical window: the graph page's Close and the enlarged chart's
    // double click come back to it; the confirmation and the reset reach it.
    setAnalysisWindowHook(AnalysisWindow::Techniform, [] { return &window<Techniform>(); });
    priceConfirmation().connect(PriceStage::Technical, [](const ConfirmedPrice& p) {
        window<Techniform>().confirmPrice(p.price, p.priceFormat);
    });
    analysisReset().connect(ResetStage::TechnicalChart,
                            [] { window<Techniform>().clearCombinedChart(); });
    analysisReset().connect(ResetStage::EnlargedChart, [] {
        techGraphStore().content().graph1.setDrawMode(ChartModel::kClear);
        techGraphStore().changed();
    });
    // The Summary's three charts, in the reset's order: technical, economic,
    // trend.
    analysisReset().connect(ResetStage::SummaryCharts, [] {
        SummaryContent& c = summaryStore().content();
        for (ChartModel* chart : {&c.techniGraph, &c.econGraph, &c.trendGraph})
            chart->setDrawMode(ChartModel::kClear);
        summaryStore().changed();
    });
    analysisReset().connect(ResetStage::TechnicalWindow,
                            [] { window<Techniform>().resetWindow(); });
}

void disconnectWindows() {
    StatusLine::disconnect();
    clearAnalysisWindowHooks();
    priceConfirmation().disconnectAll();
    analysisReset().disconnectAll();
    setAnalysisWindowHook(AnalysisWindow::EconForm, nullptr);
}

void locateexcel() {
    DECVAL.CrLf = TaggedValue::text(crlf());
    FileRequest r;
    r.mode = FileRequest::Mode::Open;
    r.title = QStringLiteral("Please Locate Your Microsoft Excel");
    // Our own spreadsheet stands in for it, beside this program.
    r.directory = QCoreApplication::applicationDirPath();
    r.fileName = QStringLiteral("valsorin-sheet");
    r.filter = QStringLiteral("Excel Command (Excel.Exe)|valsorin-sheet");
    const auto path = fileDialog(r);
    if (path && !path->isEmpty()) {
        DECVAL.ExcelPath = TaggedValue::text(*path);
        return;
    }
    message(QStringLiteral(
                "You didn't found Microsoft Excel. This Program will not Operate Perfectly.") +
                DECVAL.CrLf.toText() +
                QStringLiteral("Please Install Microsoft Excel First Then Re-run Valsorin."),
            Icon::Question, Buttons::Ok, QStringLiteral("Valsorin"));
}

bool runStartup() {
    DECVAL.AppPath = Paths::dataDir();
    // Saves killed before their rename left their temporary files behind.
    doc::removeSaveLeftovers(DECVAL.AppPath);
    MousePointer::setBusy();
    Country& country = window<Country>();
    const QString path = countryDatabasePath(DECVAL.AppPath);
    country.setDatabasePath(path);
    country.setFirstLoad(true);
    // The shipped seed makes the database on the first start; an existing
    // one is opened as it is. A failure here shows when binding reads it.
    country.opencountrydb(path);
    country.disableUpdate();
    try {
        country.bindcountryfields();
    } catch (const Error& e) {
        MousePointer::setNormal();
        message(QString::fromStdString(e.what()));
        return false;
    }
    country.hide();

    Kambrel& main = window<Kambrel>();
    // Centred on the screen when first shown.
    form::centreOnScreen(&main);
    main.show();
    Modal::showModal(&window<StartUp>());
    if (endRequested())
        return false;
    Modal::showModal(&window<AboutFrm>());
    if (endRequested())
        return false;

    message(QStringLiteral("Your should Locate your Microsoft Excel, or this program will not able "
                           "operate perfectly"),
            Icon::Information, Buttons::Ok, QStringLiteral("Valsorin"));
    locateexcel();
    postKeys(QStringLiteral("{Home}"));
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    main.focusCountryButton();
    MousePointer::setNormal();
    // The start-up window shows last, above the main window, until its OK.
    country.show();
    country.raise();
    return true;
}

void identifyProgram() {
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    // The desktop matches the windows to the launcher entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("valsorin"));
    // Every window, the dialogs included, shows the program's icon.
    QApplication::setWindowIcon(QIcon(Paths::picture(QStringLiteral("valsorin.png"))));
}

int runProgram(QApplication& app) {
    identifyProgram();
    QApplication::setQuitOnLastWindowClosed(false);
    connectWindows();
    // A refused notice ends normally; an unreadable database is a failure.
    if (!runStartup())
        return endRequested() ? 0 : 1;
    return app.exec();
}

}  // namespace vs
