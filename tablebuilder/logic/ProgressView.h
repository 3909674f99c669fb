#pragma once
// The progress window the writers and readers keep up to date while they work.

#include <string>

namespace tablebuilder {

// A label and a bar with the range 0 to 1000. Positions outside the range are clamped by the
// callers' helper below, so an implementation may take them as they come.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void showProgress(const std::string& text) = 0;
    virtual void setProgressText(const std::string& text) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void hideProgress() = 0;
};

constexpr int kProgressMax = 1000;

// round(fraction x 1000) held to the bar's range.
int progressPosition(double fraction);

} // namespace tablebuilder
