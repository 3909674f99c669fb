#pragma once
// The scheme editor's own modal forms and the font dialog, which the platform dialog service has no kind for.

#include <filesystem>
#include <optional>
#include <string>

namespace pigmentry {

// What the title form gives back on OK.
struct TitleChoice {
    bool includeTitle = true;
    std::string title;
};

// Whether the "Include Title" check box of the title form can be changed.
enum class TitleCheck { Enabled, Disabled };

// Shows the forms modally. The window layer shows the real forms; tests answer from a script.
class FormService {
public:
    virtual ~FormService() = default;

    // The title form, loaded with `title` and its check box ticked; nothing on Cancel.
    virtual std::optional<TitleChoice> showTitleForm(const std::string& title, TitleCheck check) = 0;
    // The scheme path form, opened at `folder`; nothing on Cancel.
    virtual std::optional<std::filesystem::path> showPathForm(const std::filesystem::path& folder) = 0;
    virtual void showAboutForm() = 0;
    // The font dialog with screen fonts; the chosen family, or nothing on Cancel.
    virtual std::optional<std::string> chooseFont(const std::string& family) = 0;
};

} // namespace pigmentry
