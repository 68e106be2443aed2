// Test entry point: every test binary gets a QApplication, offscreen unless
// told otherwise, private folders for data, so tests never touch the user's
// files, and the guard that puts the global seams back around every test.
#include "support/seams.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    QApplication app(argc, argv);
    QTemporaryDir data;
    ::testing::InitGoogleTest(&argc, argv);
    vs::test::installSeamGuard(data.path());
    return RUN_ALL_TESTS();
}
