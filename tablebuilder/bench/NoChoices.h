#pragma once
// Choosers for the benchmarks' windows that choose nothing, as a user's Cancel does.

#include "tablebuilder/logic/BrowserStarter.h"
#include "tablebuilder/logic/TableFinder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tablebuilder {

class NoTables : public TableChooser {
public:
    std::optional<std::size_t> chooseTable(const std::vector<TableEntry>&) override { return {}; }
};

class NoBrowser : public BrowserChooser {
public:
    std::optional<std::string> chooseBrowser() override { return {}; }
};

} // namespace tablebuilder
