#pragma once
// Where the result collector of the runs is held.

#include "linkverifier/logic/values/StateSlot.h"
#include "linkverifier/logic/values/THTMLResult.h"

#include <memory>

namespace linkverifier {

struct SitepatrolState;

// The application's exception handler (AppExceptionRules) is the only unit that makes the
// collector: for the start-up, for its own repair when the collector is missing, and for the
// page-list run when a failed page finds none. The runs and the result pages fill and read it
// through here.
class ResultCollectorSlot : public StateSlot<std::unique_ptr<THTMLResult>> {
private:
    friend void makeResultCollector(SitepatrolState& state);
};

} // namespace linkverifier
