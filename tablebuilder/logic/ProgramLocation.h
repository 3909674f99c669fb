#pragma once
// The program folder, "Location", that the registry holds for the table builder.

#include <optional>
#include <string>

namespace tablebuilder {

class TRegFile;

struct LocationResult {
    // The folder with its trailing "/".
    std::string location;
    // Set when the registry could not be read; the program cannot start then.
    std::optional<std::string> error;
};

// Reads "Location" through `regFile` (local machine, "SOFTWARE\Cellforge\Options"). No
// installer puts it there on this platform, so a missing value becomes `programFolder`. A
// folder without its trailing "/" gets one, and what was added is written back; a write-back
// that fails leaves the folder in use all the same.
LocationResult readLocation(TRegFile& regFile, const std::string& programFolder);

// Gives `regFile` the root and key the program folder lives under.
void useLocationKey(TRegFile& regFile);

} // namespace tablebuilder
