// Test entry point: every test binary gets a QApplication, offscreen unless
// told otherwise, and private folders for data, so tests never touch the
// user's files.
#include "platform/paths.h"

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
    vs::Paths::setDataDir(data.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
