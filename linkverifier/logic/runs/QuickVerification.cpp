#include "linkverifier/logic/runs/QuickVerification.h"

#include "platform/runtime/Strings.h"

namespace linkverifier {

const std::array<QuickCheck, 5>& quickChecks()
{
    static const std::array<QuickCheck, 5> checks {{
        {QuickKind::WebPage, "Web Page Check", "Enter a Web Page to Verify.",
         {"HTTP://", "HTTPS://"}, "http://"},
        {QuickKind::EMail, "E-Mail Check", "Enter an E-Mail Address to Verify.",
         {"MAILTO:"}, "mailto:"},
        {QuickKind::NewsGroup, "News Check", "Enter the News Group to Verify.",
         {"NEWS:"}, "news:"},
        {QuickKind::FtpSite, "FTP Check", "Enter a FTP Site to Verify.", {"FTP://"},
         "ftp://"},
        {QuickKind::GopherSite, "Gopher Check", "Enter the Gopher Site to Verify.",
         {"GOPHER://"}, "gopher://"},
    }};
    return checks;
}

const QuickCheck& quickCheck(QuickKind kind)
{
    return quickChecks()[static_cast<std::size_t>(kind)];
}

std::string quickLocation(const QuickCheck& check, std::string_view answer)
{
    const std::string upper = platform::upperCase(answer);
    for (std::string_view key : check.keys) {
        if (upper.find(key) != std::string::npos)
            return std::string(answer);
    }
    return check.prefix + platform::trim(answer);
}

} // namespace linkverifier
