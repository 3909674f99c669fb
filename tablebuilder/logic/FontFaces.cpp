#include "tablebuilder/logic/FontFaces.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace tablebuilder {

namespace {

// "Nimbus Sans [urw]" gives "Nimbus Sans"; a name without a foundry comes back as it is.
std::string withoutFoundry(const std::string& family)
{
    if (family.size() < 3 || family.back() != ']')
        return family;
    const auto open = family.rfind(" [");
    if (open == std::string::npos || open == 0)
        return family;
    return family.substr(0, open);
}

} // namespace

std::vector<std::string> pageFontFaces(const std::vector<std::string>& systemFamilies)
{
    // Each face beside its upper-case form, which both finds the repeats and sorts.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(systemFamilies.size());
    std::unordered_set<std::string> seen;
    for (std::size_t i = 1; i < systemFamilies.size(); ++i) {
        std::string face = withoutFoundry(systemFamilies[i]);
        std::string key = platform::upperCase(face);
        if (!face.empty() && seen.insert(key).second)
            keyed.emplace_back(std::move(key), std::move(face));
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> faces;
    faces.reserve(keyed.size());
    for (auto& [key, face] : keyed)
        faces.push_back(std::move(face));
    return faces;
}

} // namespace tablebuilder
