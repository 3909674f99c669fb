#pragma once
// The face names the font box offers: family names as a page author writes them in FACE=.

#include <string>
#include <vector>

namespace tablebuilder {

// The system's font families, in the order the system lists them, turned into the names a
// browser matches: the foundry that the font system adds to a family it has from several
// makers ("Nimbus Sans [urw]") is left off, each family comes once (whatever its letter case),
// and the names are sorted without regard to case. As the box always did, the first family the
// system lists is not offered.
std::vector<std::string> pageFontFaces(const std::vector<std::string>& systemFamilies);

} // namespace tablebuilder
