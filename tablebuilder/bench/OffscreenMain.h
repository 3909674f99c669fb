#pragma once
// The main of a benchmark of the program's windows: they are made on the offscreen platform.

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tablebuilder {

inline int runOffscreenBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tablebuilder
