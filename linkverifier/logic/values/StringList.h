#pragma once
// The verifier's list of texts: the lines of a page, a reply's chunks, the links of a run.

#include <string>
#include <vector>

namespace linkverifier {

using StringList = std::vector<std::string>;

} // namespace linkverifier
