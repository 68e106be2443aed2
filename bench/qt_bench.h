// The application of a benchmark program that makes windows: offscreen
// unless the environment names a platform, so it runs without a display.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vs::bench {

class QtBenchmarks {
public:
    QtBenchmarks(int& argc, char** argv) : m_app(offscreen(argc), argv) {
        benchmark::Initialize(&argc, argv);
    }
    // Runs the benchmarks the command line names, or all of them.
    void run() {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

private:
    // Before the application exists, which reads the platform's name.
    static int& offscreen(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication m_app;
};

}  // namespace vs::bench
