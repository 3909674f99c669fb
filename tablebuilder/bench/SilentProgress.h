#pragma once
// A progress window for the benchmarks that shows nothing, but whose positions are still made.

#include "tablebuilder/logic/ProgressView.h"

#include <benchmark/benchmark.h>

namespace tablebuilder {

class SilentProgress : public ProgressView {
public:
    void showProgress(const std::string&) override { }
    void setProgressText(const std::string&) override { }
    void setProgressPosition(int position) override { benchmark::DoNotOptimize(position); }
    void hideProgress() override { }
};

} // namespace tablebuilder
