#pragma once
// The program's set-up: the design size, the program's folder, the help file and how it was started.

#include "linkverifier/logic/values/StatePart.h"

#include <filesystem>
#include <string>
#include <utility>

namespace linkverifier {

class EngineLife;

// The maker's web address that the footers of the result pages link to.
inline constexpr const char* kMakerAddress = "http://www.farrowgate.example/sitepatrol/";

struct ProgramSetUpFields {
    // Fixed from the screen width: 1024 x 768, 800 x 600 or 640 x 480.
    int DesignWidth = 1024;
    int DesignHeight = 768;
    // The program's own folder ("Results", "List", the settings and the skip list live there).
    std::filesystem::path ProgramFolder;
    std::string HelpFile;
    std::string MakerAddress = kMakerAddress;
    // The program was started with parameters on its command line.
    bool StartedWithParameters = false;
};

// What the program is given when it starts. The program makes the state with it, from the screen
// width and its command line, and nothing changes it afterwards but EngineLife, which names the
// help file in the program folder when the main window starts. Every other part reads it.
class ProgramSetUp : public StatePart<ProgramSetUpFields> {
public:
    using StatePart::StatePart;

private:
    friend class EngineLife;

    void nameHelpFile(std::string file) { m_fields.HelpFile = std::move(file); }
};

} // namespace linkverifier
