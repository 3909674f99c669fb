#pragma once
// The program's set-up: the design size, the program's folder, the help file and how it was started.

#include <filesystem>
#include <string>
#include <utility>

namespace linkverifier {

class EngineLife;
namespace testing {
struct PartSetUp;
}

// The maker's web address that the footers of the result pages link to.
inline constexpr const char* kMakerAddress = "http://www.farrowgate.example/sitepatrol/";

// What the program is given when it starts. The program makes the state with it, from the screen
// width and its command line, and nothing changes it afterwards but EngineLife, which names the
// help file in the program folder when the main window starts. Every other part reads it.
class ProgramSetUp {
public:
    struct Fields {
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

    explicit ProgramSetUp(Fields fields)
        : m_fields(std::move(fields))
    {
    }
    // Only its owner changes it, so it is never replaced whole.
    ProgramSetUp& operator=(const ProgramSetUp&) = delete;

    int DesignWidth() const { return m_fields.DesignWidth; }
    int DesignHeight() const { return m_fields.DesignHeight; }
    const std::filesystem::path& ProgramFolder() const { return m_fields.ProgramFolder; }
    const std::string& HelpFile() const { return m_fields.HelpFile; }
    const std::string& MakerAddress() const { return m_fields.MakerAddress; }
    bool StartedWithParameters() const { return m_fields.StartedWithParameters; }

private:
    friend class EngineLife;
    friend struct testing::PartSetUp;

    void nameHelpFile(std::string file) { m_fields.HelpFile = std::move(file); }

    Fields m_fields;
};

} // namespace linkverifier
