#pragma once

#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "results/analysiswindows.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "support/pdf_printer.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace vs::test {

// Every Qt warning of a test, so that a test can prove there was none.
class WarningLog {
public:
    WarningLog() {
        m_previous = qInstallMessageHandler(&WarningLog::handle);
        current() = this;
    }
    ~WarningLog() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    const QStringList& warnings() const { return m_warnings; }

private:
    static WarningLog*& current() {
        static WarningLog* log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // The offscreen platform cannot raise windows and says so: not ours.
        if (text.startsWith(QStringLiteral("This plugin does not support")))
            return;
        if (type != QtDebugMsg && type != QtInfoMsg && current())
            current()->m_warnings << text;
    }
    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
};

// A printer that writes a PDF, or none at all (no printer set up).
struct PrinterFixture {
    QTemporaryDir dir;
    QString pdf = dir.path() + QStringLiteral("/page.pdf");
    int printed = 0;
    std::function<void()> beforeGrab;

    void pdfPrinter() {
        Printing::setPrinterFactory([this] {
            ++printed;
            if (beforeGrab)
                beforeGrab();
            return test::pdfPrinter(pdf);
        });
    }
    void noPrinter() {
        Printing::setPrinterFactory([this] {
            ++printed;
            return std::unique_ptr<QPrinter>();
        });
    }
    bool pdfWritten() const { return QFileInfo(pdf).size() > 0; }
    ~PrinterFixture() { Printing::setPrinterFactory(nullptr); }
};

struct ResultsFixture : ::testing::Test {
    ScriptedDialogs dialogs;
    PrinterFixture printer;
    ProgramStateReset programState;

    // The result stores and the way back outlive the windows.
    void TearDown() override {
        clearAnalysisWindowHooks();
        summaryStore().clear();
        techGraphStore().clear();
        for (auto page : {GraphPageId::Graphpage, GraphPageId::Techpage, GraphPageId::Trendpage})
            graphPageStore(page).clear();
    }
};

// Runs the deferred deletion of closed windows.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A size in pixels against the twips it was set from (whole pixels, so one
// pixel of tolerance for rounding in between).
#define EXPECT_TWIPS(pixels, twips) EXPECT_NEAR(double(pixels), (twips) / vs::kTwipsPerPixel, 1.0)

}  // namespace vs::test
