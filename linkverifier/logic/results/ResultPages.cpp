/*
 * Builds the verifier's result pages as lists of HTML lines. Most of them are appended to the
 * shared collector m_state.HTMLResult; some are written under the program folder's "Results".
 * WriteResultPage completes the page of one checked page from the collector's success and failed
 * blocks and the run's counters. A page-list run builds each page's file with the Add and Start
 * methods and saves it with SavePageResult, and WritePageInfo writes the summary page. Outside
 * texts pass through escapeHtml or escapeHtmlAttribute, and the footers take their time from the
 * injected clock and date texts.
 */
#include "linkverifier/logic/results/ResultPages.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/values/HtmlEscape.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

namespace linkverifier {

namespace {

constexpr const char* kPicture = "<IMG SRC=\"FarrowgateImage.jpg\">";

constexpr const char* kSavedAsHead[] = {
    "<HTML><HEAD><TITLE>",
    "Result Information",
    "</TITLE></HEAD>",
    "<BODY><IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">",
    "<H4>Sitepatrol V1.0 Results Information Page.</H4><BR>",
    "<H5>Sitepatrol could not display the result page.   The HTML file was to large.</H5><BR>",
    "<H5>Your file has been saved to disk.</H5><BR>",
};

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The text before the first `marker`, trimmed; the whole text, trimmed, when it has none.
std::string textBefore(const std::string& text, const std::string& marker)
{
    // For example, textBefore("result2.htm  (Page-p)", "(Page-") gives "result2.htm" once the two
    // blanks are trimmed.
    const auto at = text.find(marker);
    return platform::trim(at == std::string::npos ? text : text.substr(0, at));
}

bool hasErrorsMark(const std::string& entry)
{
    // The entry is upper-cased first, so "has ERRORS" as pageResultEntry writes it matches, and so
    // does any other case.
    return platform::upperCase(entry).find("HAS ERRORS") != std::string::npos;
}

// The two lines of an entry in the lists of the information page.
void addEntryLines(StringList& lines, const std::string& entry, const std::string& fileName)
{
    // The link goes to the file name, while the visible text is the whole entry.
    lines.push_back("<LI><A HREF=\"" + escapeHtmlAttribute(fileName) + "\">");
    lines.push_back(escapeHtml(entry) + "</A>" + "<BR>");
}

} // namespace

ResultPages::ResultPages(SitepatrolState& state, platform::EventPump& pump, platform::TimeSource& clock,
                         const platform::DateTimeTexts& texts)
    : m_state(state)
    , m_pump(pump)
    , m_clock(clock)
    , m_texts(texts)
{
}

std::string ResultPages::dateAndTime() const
{
    const auto now = m_clock.wallClock();
    return m_texts.shortDate(now) + " " + m_texts.longTime(now);
}

std::string ResultPages::timeOfDay() const
{
    return m_texts.longTime(m_clock.wallClock());
}

std::filesystem::path ResultPages::resultFile(const std::string& name) const
{
    return m_state.SetUp->ProgramFolder / "Results" / name;
}

std::string ResultPages::footerLine() const
{
    return "<H5>This page was created by <A HREF =\"" + escapeHtmlAttribute(m_state.SetUp->MakerAddress)
        + "\">Sitepatrol V1.0</A> on " + dateAndTime();
}

void ResultPages::WriteResultPage(const std::string& page)
{
    // Returning here means nothing is appended and LastResultPage keeps its old value.
    if (m_state.ApplicationTerminating() || !m_state.HTMLResult)
        return;
    THTMLResult& result = *m_state.HTMLResult;
    StringList& lines = result.HeaderLines;
    try {
        // These lines come after whatever HeaderLines already holds, so any earlier section stays
        // at the top of the page.
        lines.push_back("Results for <DT><A HREF=\"" + escapeHtmlAttribute(page) + "\">");
        lines.push_back(escapeHtml(page) + "</A>" + "<BR>" + "<BR>");
        lines.push_back("<H4>Page and verification information listed below.</H4><P>");
        // At most one placeholder is added. An empty success block gets "none were valid", and the
        // failed block gets "all were valid" only when successes exist and failures do not. When
        // both are empty, only the success placeholder is added.
        if (result.SuccessLines.empty())
            result.SuccessLines.push_back("<H5>Of the links checked, none were valid.</H5>");
        else if (result.FailedLines.empty())
            result.FailedLines.push_back("<H5>Of the links checked, all were valid.</H5>");
        // Reserving covers both copied blocks and the 20 fixed lines pushed after this point, so
        // the inserts do not grow the list step by step.
        lines.reserve(lines.size() + result.SuccessLines.size() + result.FailedLines.size() + 24);
        lines.push_back("<A NAME=\"Success\"><H4>Successful Links</H4></A>");
        lines.push_back("<DL>");
        lines.insert(lines.end(), result.SuccessLines.begin(), result.SuccessLines.end());
        lines.push_back("</DL><P><HR>");
        lines.push_back("<A NAME=\"Failure\"><H4>Failed Links</H4></A>");
        lines.push_back("<DL>");
        lines.insert(lines.end(), result.FailedLines.begin(), result.FailedLines.end());
        lines.push_back("</DL><P><HR>");
        lines.push_back("<P><H4>Verification Information</H4><P>");
        lines.push_back("<H5>File Size:  " + number(m_state.Page->PageSize));
        // The start and finish texts are lower-cased before they are escaped.
        lines.push_back("<BR>Verification Started: " + escapeHtml(platform::lowerCase(m_state.Run->RunStartedText)));
        lines.push_back("<BR>Verification Finished: " + escapeHtml(platform::lowerCase(m_state.Run->RunFinishedText)));
        lines.push_back("<BR>Links Found In Page:  " + number(m_state.Run->LinksFoundCount));
        lines.push_back("<BR>Links Checked:  " + number(m_state.Run->LinksCheckedCount));
        lines.push_back("<BR>Valid Links:  " + number(m_state.Run->ValidLinksCount));
        // Invalid links are derived as checked minus valid, widened to 64 bits first; for example,
        // 40 checked and 33 valid gives 7.
        lines.push_back("<BR>Invalid Links:  "
                        + number(std::int64_t{m_state.Run->LinksCheckedCount} - m_state.Run->ValidLinksCount));
        lines.push_back("<BR>Moved Links:  " + number(m_state.Run->MovedLinksCount));
        lines.push_back("<BR>Images In Page:  " + number(m_state.Page->ImageLinkCount));
        lines.push_back(std::string("</H5><P><HR><P><P>") + kPicture);
        lines.push_back(footerLine());
        lines.push_back("</H5>");
        lines.push_back("</BODY></HTML>");
    } catch (...) {
        // The page stays as far as it was composed; the run goes on.
    }
    // This also runs after a failure part-way through, so LastResultPage holds as much of the page
    // as was composed.
    keepResultPage(m_state, lines);
    m_pump.processEvents();
}

void ResultPages::keepResultPage(SitepatrolState& state, const StringList& lines)
{
    state.Results.m_fields.LastResultPage = lines;
}

void ResultPages::keepResultList(SitepatrolState& state, const StringList& entries)
{
    state.Results.m_fields.LastResultList = entries;
}

void ResultPages::AppendPageError(const std::string& text)
{
    // The collector must exist: unlike WriteResultPage, this and the page-list blocks below
    // dereference HTMLResult with no test.
    StringList& lines = m_state.HTMLResult->HeaderLines;
    lines.push_back("<P><H5>Sitepatrol encountered an error with this page.</H5><BR>");
    lines.push_back("<H5>The error is listed below.</H5><BR>");
    lines.push_back("<H5><UL><LI>" + escapeHtml(text) + "</LI></UL></H5><BR>");
    lines.push_back(std::string("<H5>Sitepatrol still verified any links found on this page.</H5><HR>") + "<P>");
}

SavedResultPage ResultPages::SaveTooLargeResultPage()
{
    // Without a collector nothing is written and saved.written keeps its default value, but the
    // notice is still built.
    const std::filesystem::path file = resultFile("result.htm");
    SavedResultPage saved;
    if (m_state.HTMLResult)
        saved.written = platform::writeLines(file, m_state.HTMLResult->HeaderLines);
    StringList& lines = saved.notice;
    const std::string fileName = file.string();
    // The fixed head lines go in unescaped; only the saved file's name is escaped.
    lines.insert(lines.end(), std::begin(kSavedAsHead), std::end(kSavedAsHead));
    lines.push_back("<P><H5>Your file has been saved as " + escapeHtml(fileName) + ".</H5><P>");
    lines.push_back(std::string(kPicture) + "<BR>");
    const auto now = m_clock.wallClock();
    // This footer uses the long date and has no maker link, unlike footerLine, which uses the
    // short date and links the maker address.
    lines.push_back("<H5>This page was created by Sitepatrol V1.0 on " + m_texts.longDate(now) + " "
                    + m_texts.longTime(now) + "</H5>");
    lines.push_back("</BODY></HTML>");
    return saved;
}

StringList ResultPages::connectionLostPage() const
{
    StringList lines;
    // Built fresh on each call; the only state it reads is the maker address, through footerLine.
    lines.push_back("<HTML><HEAD><TITLE>Verification Has Been Cancelled</TITLE><HEAD>");
    lines.push_back(std::string("<P>") + kPicture);
    lines.push_back("<P><HR><H3>Sitepatrol Stopped All Verification.</H3><BR>");
    lines.push_back("<UL>Reason:<BR>");
    lines.push_back("<LI>Connection Was Lost During Process.</LI></UL>");
    lines.push_back(std::string("<P><HR><P><P>") + kPicture);
    lines.push_back(footerLine());
    lines.push_back("</H5>");
    return lines;
}

void ResultPages::AddPageNotRead(const std::string& page)
{
    m_state.HTMLResult->HeaderLines.push_back("<H5>No Results Available For " + escapeHtml(page) + "."
                                              + "<BR>Error listed below</H5>");
}

void ResultPages::AddNoLinksChecked(const std::string& page)
{
    StringList& lines = m_state.HTMLResult->FailedLines;
    lines.push_back("<H4>No links were found for the option checked in the ");
    lines.push_back("Options Menu.  Therefore, no links were checked for <A HREF=\"" + escapeHtmlAttribute(page) + "\">"
                    + escapeHtml(page) + "</A>.</H4>");
}

void ResultPages::StartFailedPage(const std::string& page)
{
    // Clearing first leaves the failed page's file with this head and what follows it, not with
    // the previous page's lines.
    m_state.HTMLResult->Clear();
    StringList& lines = m_state.HTMLResult->HeaderLines;
    lines.push_back("<H4>No Results Available For ");
    lines.push_back("<A HREF=\"" + escapeHtmlAttribute(page) + "\">" + escapeHtml(page) + "</A>.</H4>");
    lines.push_back("<BR>Error listed below</H5>");
}

void ResultPages::AddCancelledNote()
{
    m_state.HTMLResult->FailedLines.push_back("<BR><H2>**Verification Was Cancelled**</H2>");
}

platform::WriteResult ResultPages::SavePageResult(int number)
{
    // For number 3 this writes "result3.htm", the same name pageResultEntry gives the third entry
    // and one of the names DeleteResultCache removes.
    return platform::writeLines(resultFile("result" + std::to_string(number) + ".htm"),
                                m_state.HTMLResult->HeaderLines);
}

platform::WriteResult ResultPages::WritePageInfo(const StringList& entries, StringList& lines,
                                                 const PageInfoTotals& totals)
{
    // These lines are appended to the caller's lines, and the whole list, including anything
    // already in it, is what gets written.
    lines.push_back(std::string("<P><P>") + kPicture + "<H3>Page List Information</H3><HR><BR>");
    lines.push_back("<P><H4>Verification Information</H4><P>");
    lines.push_back("<DL><H5>");
    lines.push_back("<DT>Verification Started: " + escapeHtml(platform::lowerCase(totals.startText)) + "<BR>");
    lines.push_back("<DT>Verification Finished: " + escapeHtml(platform::lowerCase(totals.finishText)) + "<BR>");
    lines.push_back("<DT>Total Pages:  " + number(static_cast<std::int64_t>(entries.size())));
    lines.push_back("<DT><BR>Total File Size of All Pages:  " + number(totals.totalFileSize));
    lines.push_back("<DT><BR>Location Errors:  " + number(totals.locationErrors));
    lines.push_back("<DT><BR>Locations With Errors:  " + number(totals.locationsWithErrors));
    lines.push_back("<DT><BR>Links Found In All Pages:  " + number(totals.linksFound));
    lines.push_back("<DT><BR>Valid Links In All Pages:  " + number(totals.validLinks));
    lines.push_back("<DT><BR>Invalid Links In All Pages:  " + number(totals.invalidLinks));
    lines.push_back("<DT><BR>Moved Links In All Pages:  " + number(totals.movedLinks));
    lines.push_back("<DT><BR>Image Links In All Pages:  " + number(totals.imageLinks));
    lines.push_back("</DL></H5><HR><P>");
    lines.push_back("<H5>Pages With No Errors</H5><UL>");
    // The page is built in two passes, so all entries without errors are listed before all entries
    // with errors. The first pass cuts each file name at "(Page", without the hyphen.
    for (const auto& entry : entries) {
        if (!hasErrorsMark(entry))
            addEntryLines(lines, entry, textBefore(entry, "(Page"));
    }
    lines.push_back("</UL><HR><P>");
    lines.push_back("<H5>Pages With Errors</H5><UL>");
    for (const auto& entry : entries) {
        if (hasErrorsMark(entry))
            addEntryLines(lines, entry, resultEntryFileName(entry));
    }
    lines.push_back(std::string("</UL><P><HR><P><P>") + kPicture);
    lines.push_back(footerLine());
    lines.push_back("</H5>");
    return platform::writeLines(resultFile("PageInfo.htm"), lines);
}

std::string pageResultEntry(const std::filesystem::path& programFolder, int number, const std::string& page,
                            bool hasErrors)
{
    const std::string file = (programFolder / "Results" / ("result" + std::to_string(number) + ".htm")).string();
    // A page without errors gets two blanks before "(Page-"; for example, number 2 and page "p"
    // give ".../Results/result2.htm  (Page-p)". With an error, " has ERRORS " goes in the same
    // place.
    return file + (hasErrors ? " has ERRORS (Page-" : "  (Page-") + page + ")";
}

std::string resultEntryFileName(const std::string& entry)
{
    // This search is case-sensitive, unlike hasErrorsMark, so it finds "has ERRORS" only in the
    // casing pageResultEntry writes. Either cut is trimmed, so "result2.htm has ERRORS (Page-p)"
    // gives "result2.htm".
    if (entry.find("has ERRORS") != std::string::npos)
        return textBefore(entry, "has ERRORS");
    return textBefore(entry, "(Page-");
}

} // namespace linkverifier
