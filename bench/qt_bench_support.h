// What the window benchmarks share: waiting for the event loop to finish its
// deferred work, and a main that starts Qt offscreen.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace pennant::bench {

// Counts every event the application delivers, timers and posted events
// included, so a benchmark knows when the deferred work is done.
class EventCounter : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++seen;
        return false;
    }
};

// Runs the event loop until a pass delivers no event: deferred layouts,
// section updates and every paint are done.
inline void runUntilIdle() {
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int pass = 0; pass < 1000; ++pass) {
        counter.seen = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.seen == 0) break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

// The main of a window benchmark program: Qt offscreen unless told
// otherwise, then the benchmarks.
inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace pennant::bench
