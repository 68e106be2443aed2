// Test entry point: every test binary gets a QApplication, offscreen unless
// told otherwise, private folders for data and for the runtime files, so
// tests never touch the user's files, and the guard that puts the global
// seams back around every test.
#include "support/seams.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

namespace {

// CTest starts each test with this flag: the test then runs only if every
// setting it is declared with arrived in its environment, so a setting lost
// on the way fails the suite instead of silently testing something else.
constexpr const char* kCheckEnvironment = "--vs-check-environment";

bool takeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            for (int k = i; k < argc; ++k) argv[k] = argv[k + 1];
            --argc;
            return true;
        }
    }
    return false;
}

bool declaredEnvironmentArrived() {
    bool whole = true;
    for (const QString& setting : QStringLiteral(VS_TEST_ENVIRONMENT).split(u'|')) {
        const qsizetype eq = setting.indexOf(u'=');
        const QString name = setting.left(eq);
        const QString got = qEnvironmentVariable(name.toLocal8Bit().constData());
        if (got != setting.mid(eq + 1)) {
            std::cerr << "This test runs without its declared setting " << setting.toStdString()
                      << " (it has " << name.toStdString() << "=" << got.toStdString() << ")\n";
            whole = false;
        }
    }
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (takeFlag(argc, argv, kCheckEnvironment) && !declaredEnvironmentArrived())
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder of the user's own; the test's is private.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    QApplication app(argc, argv);
    QTemporaryDir data;
    ::testing::InitGoogleTest(&argc, argv);
    vs::test::installSeamGuard(data.path());
    return RUN_ALL_TESTS();
}
