/*
 * Supplies the about window's page as HTML lines in two pieces. The first is the fixed body,
 * ending after its two forms. The second is a short closing block that inserts a creation time
 * given by the caller. The caller joins the two lists in order, and the closing list supplies the
 * BODY and HTML end tags that the first leaves open. It also maps a form's method to the action
 * its button takes; nothing here shows, prints or fetches anything.
 */
#include "linkverifier/logic/commands/AboutPage.h"

#include "platform/runtime/Strings.h"

namespace linkverifier {

std::vector<std::string> aboutPageLines()
{
    // The GET form is the print button and the POST form is the close button. aboutFormAction
    // tells them apart by method alone, so the two forms must keep different methods.
    return {
        "<HTML><HEAD><TITLE>About Sitepatrol</TITLE>",
        "</HEAD><BODY>",
        "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">",
        "<H2>Sitepatrol V1.0 About Box</H2>",
        "<P>",
        "To print or close, there are buttons at the bottom of this page.",
        "<P>",
        "<H5>",
        "Sitepatrol looks after the links of your web site. Give it the address of a page",
        "on the web, or open an HTML file from your disk, and it reads the page, finds every",
        "link in it and tries each one: web pages, news groups, e-mail addresses, FTP and",
        "gopher sites, and the pictures the page shows. For a site of many pages, keep its",
        "pages in the page list: Sitepatrol remembers them for you, lets you select as many",
        "of them as you like and verifies them all with the press of one button. The results",
        "of every page come back in a file of their own, which you can view again later,",
        "save or print, and the page list marks each page that had links with errors, so you",
        "see at a glance where your site needs work. Its lookups answer the questions about",
        "host names, addresses, services and ports that come up while you put the pieces of",
        "a site together.",
        "</H5><P>",
        "<HR><P><H3>Some Key Features of Sitepatrol V1.0</H3>",
        "<H4>Verification Features.</H4>",
        "<H5>",
        "<OL>",
        "<LI>Web Sites-(http://, https://).",
        "<LI>News Groups-(news:).",
        "<LI>E-Mail-(mailto:).",
        "<LI>FTP Sites-(ftp:// Site Only).",
        "<LI>Gopher Sites-(gopher:// Site Only).",
        "<LI>Verify Graphics.",
        "<LI>Verify With Quick Verification.",
        "<LI>Use the Page List for Verification of Many Pages.",
        "<LI>Check All Links On A Page.",
        "<LI>Check Only The Remote Links.",
        "<LI>Check Only Local Links.",
        "<LI>Include E-Mail In Your Verification.",
        "<LI>Detect Documents That Have Moved.",
        "<LI>Use The Command Line Parameters To Start Verification On Start-up.",
        "</OL>",
        "</H5><P>",
        "<H4>Lookup Features.</H4>",
        "<H5>",
        "<OL>",
        "<LI>Lookup A Name By An Address.",
        "<LI>Lookup An Address By A Name.",
        "<LI>Lookup A Service By A Port.",
        "<LI>Lookup A Port By A Service.",
        "</OL>",
        "</H5><P>",
        "<H4>Other Features.</H4>",
        "<H5>",
        "<OL>",
        "<LI>Browsing Capabilities",
        "<LI>Jump To A Site From Any List Or The Browser.",
        "<LI>Save Or Print Any Files Displayed In The Browser.",
        "<LI>Open Files From Disk Then View Or Verify Before Ever Putting Them On The Server.",
        "<LI>View HTML Source Code.",
        "<LI>Print HTML Source Code.",
        "</OL>",
        "</H5>",
        "<HR>",
        "<P>",
        "<H6>Print Information</H6>",
        "<FORM METHOD=\"GET\">",
        "<Input Type=\"submit\" Value=\"Print Sitepatrol Information\">",
        "</FORM>",
        "<BR>",
        "<P>",
        "<H6>Close About Box</H6>",
        // The close button only needs a form of its own; the viewer fetches no action.
        "<FORM METHOD=\"POST\" ACTION=\"http://www.farrowgate.example/sitepatrol/close\">",
        "<Input Type=\"submit\" Value=\"Close Sitepatrol About Box\">",
        "</FORM>",
        "<P>",
    };
}

std::vector<std::string> aboutPageClosingLines(const std::string& createdAt)
{
    // createdAt is inserted as given, without escaping. An empty string leaves the closing tag
    // alone after the heading text.
    return {
        "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">",
        "<P><H5>This about page was created by Sitepatrol V1.0 on ",
        createdAt + "</H5>",
        "</BODY></HTML>",
    };
}

AboutFormAction aboutFormAction(const std::string& method)
{
    // Blanks are trimmed and then the case is raised. For example, " post " becomes "POST" and
    // maps to Close.
    const std::string verb = platform::upperCase(platform::trim(method));
    if (verb == "GET")
        return AboutFormAction::Print;
    if (verb == "POST")
        return AboutFormAction::Close;
    // Any other method, including an empty one, does nothing.
    return AboutFormAction::Nothing;
}

} // namespace linkverifier
