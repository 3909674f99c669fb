#pragma once
// Stands in for starting other programs: the browser, the text editor, the help viewer, and for playing sounds.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Every outside program is started as a program and an argument list, never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Starts `program` detached; false when it could not be started, and then `whyNot`, when
    // given, gets the system's reason ("Permission denied").
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              std::string* whyNot = nullptr) = 0;
    // The user's text editor on a file (the original programs used the system's plain editor).
    // When none can be started, the launcher itself tells the user so, naming the file; the
    // caller adds no message of its own.
    virtual bool openInTextEditor(const std::string& file) = 0;
    // The help viewer on a help file, at a topic when one is given. A missing file or viewer is
    // reported to the user by the launcher, as for the text editor.
    virtual bool showHelp(const std::string& helpFile, const std::string& topic) = 0;
    // The user's default browser on a file or location.
    virtual bool openInBrowser(const std::string& location) = 0;
    // Plays a sound file; a missing file or no sound device stays silent.
    virtual void playSound(const std::string& soundFile) = 0;
};

// Records what would have been started, and starts nothing.
class RecordingLauncher : public Launcher {
public:
    struct Start {
        std::string what; // "program", "editor", "help", "browser" or "sound"
        std::string program;
        std::vector<std::string> arguments;
        friend bool operator==(const Start&, const Start&) = default;
    };

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string* whyNot = nullptr) override
    {
        m_starts.push_back({"program", program, arguments});
        if (!m_succeeds && whyNot)
            *whyNot = m_whyNot;
        return m_succeeds;
    }
    bool openInTextEditor(const std::string& file) override
    {
        m_starts.push_back({"editor", {}, {file}});
        return m_succeeds;
    }
    bool showHelp(const std::string& helpFile, const std::string& topic) override
    {
        m_starts.push_back({"help", {}, {helpFile, topic}});
        return m_succeeds;
    }
    bool openInBrowser(const std::string& location) override
    {
        m_starts.push_back({"browser", {}, {location}});
        return m_succeeds;
    }
    void playSound(const std::string& soundFile) override { m_starts.push_back({"sound", {}, {soundFile}}); }

    // Makes every later start fail, as a missing program would; a failed program start gives
    // `whyNot` as its reason.
    void setSucceeds(bool succeeds, std::string whyNot = "No such file or directory")
    {
        m_succeeds = succeeds;
        m_whyNot = std::move(whyNot);
    }
    const std::vector<Start>& starts() const { return m_starts; }

private:
    std::vector<Start> m_starts;
    bool m_succeeds = true;
    std::string m_whyNot;
};

} // namespace platform
