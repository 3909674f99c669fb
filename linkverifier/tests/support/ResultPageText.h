#pragma once
// The result page of a run as the tests expect it, whole: its frame around the records of the
// links that worked and of those that failed, with the figures of the run. The fixed clock and
// date texts of the test services stand in every time.

#include <cstddef>
#include <string>

namespace linkverifier::testing {

// The record of a link that works; `title` is the title line of a web link ("" for other kinds).
inline std::string successRecord(const std::string& link, const std::string& title, const std::string& sentence)
{
    return "<DT><A HREF=\"" + link + "\">\r\n" + (title.empty() ? "" : "<BR><DT><I>" + title + "</I><BR>\r\n") + "<I>"
        + link + "</I></A>\r\n" + "<DD><H5>" + sentence + "</H5>\r\n" + "<H5>Verification Time<BR>\r\n"
        + "Start: 12:00:00 am - Finish: 12:00:00 am</H5>\r\n";
}

inline std::string webSuccessRecord(const std::string& link, const std::string& title)
{
    return successRecord(link, title, "This link was found successfully.");
}

// The record of a web link that failed with `description`; `title` is that of its reply.
inline std::string webFailureRecord(const std::string& link, const std::string& title, const std::string& description)
{
    return "<BR><DT><A HREF=\"" + link + "\">\r\n" + "<BR><DT><I>" + title + "</I><BR>\r\n" + "<I>" + link
        + "</I></A>\r\n" + "<DD><H5>" + description + "</H5>\r\n";
}

struct RunFigures {
    std::size_t fileSize;
    int found;
    int valid;
    int moved;
    int images;
    std::string finished = "12:00:00"; // the time of day the run ended, on the test's clock
    int checked = -1;                  // the links checked, when a stop left some unchecked; else all found
};

// The whole result page of a run over `page`, around its records.
inline std::string resultPageText(const std::string& page, const std::string& successes, const std::string& failures,
                                  const RunFigures& figures)
{
    const int checked = figures.checked < 0 ? figures.found : figures.checked;
    return std::string() + "<HTML><HEAD><TITLE>\r\n" + "Results from link checking\r\n" + "</TITLE></HEAD><BODY>\r\n"
        + "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
        + "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        + "The following is a description of the links that were checked.<P>\r\n"
        + "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        + "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n" + "<HR WIDTH=25% ALIGN=Center>\r\n"
        + "<HR WIDTH=50% ALIGN=Center>\r\n" + "<HR WIDTH=75% ALIGN=Center>\r\n" + "Results for <DT><A HREF=\"" + page
        + "\">\r\n" + page + "</A><BR><BR>\r\n" + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n" + "<DL>\r\n"
        + (successes.empty() ? "<H5>Of the links checked, none were valid.</H5>\r\n" : successes) + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n" + "<DL>\r\n"
        + (failures.empty() ? "<H5>Of the links checked, all were valid.</H5>\r\n" : failures) + "</DL><P><HR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<H5>File Size:  " + std::to_string(figures.fileSize) + "\r\n"
        + "<BR>Verification Started: 12:00:00 am\r\n" + "<BR>Verification Finished: " + figures.finished + " am\r\n"
        + "<BR>Links Found In Page:  " + std::to_string(figures.found) + "\r\n" + "<BR>Links Checked:  "
        + std::to_string(checked) + "\r\n" + "<BR>Valid Links:  " + std::to_string(figures.valid) + "\r\n"
        + "<BR>Invalid Links:  " + std::to_string(checked - figures.valid) + "\r\n" + "<BR>Moved Links:  "
        + std::to_string(figures.moved) + "\r\n" + "<BR>Images In Page:  " + std::to_string(figures.images) + "\r\n"
        + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A>"
        + " on 10/4/2024 " + figures.finished + " AM\r\n" + "</H5>\r\n" + "</BODY></HTML>\r\n";
}

// The totals of a page-list run, as its information page gives them.
struct PageListFigures {
    int pages;
    std::size_t fileSize;
    int locationErrors;
    int locationsWithErrors;
    int found;
    int valid;
    int invalid;
};

// An entry of the information page's lists: the link to the page's result file and its entry.
inline std::string pageInfoItem(const std::string& file, const std::string& entry)
{
    return "<LI><A HREF=\"" + file + "\">\r\n" + entry + "</A><BR>\r\n";
}

// The whole information page of a page-list run: `leading` (the cancelled line, or nothing), the
// totals, and the items of the pages without errors and of those with errors.
inline std::string pageInfoText(const std::string& leading, const PageListFigures& figures,
                                const std::string& withoutErrors, const std::string& withErrors)
{
    const auto count = [](const char* name, auto value) {
        return std::string("<DT><BR>") + name + ":  " + std::to_string(value) + "\r\n";
    };
    return leading + "<P><P><IMG SRC=\"FarrowgateImage.jpg\"><H3>Page List Information</H3><HR><BR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<DL><H5>\r\n"
        + "<DT>Verification Started: 10/4/2024 12:00:00 am<BR>\r\n"
        + "<DT>Verification Finished: 10/4/2024 12:00:00 am<BR>\r\n"
        + "<DT>Total Pages:  " + std::to_string(figures.pages) + "\r\n"
        + count("Total File Size of All Pages", figures.fileSize) + count("Location Errors", figures.locationErrors)
        + count("Locations With Errors", figures.locationsWithErrors) + count("Links Found In All Pages", figures.found)
        + count("Valid Links In All Pages", figures.valid) + count("Invalid Links In All Pages", figures.invalid)
        + count("Moved Links In All Pages", 0) + count("Image Links In All Pages", 0) + "</DL></H5><HR><P>\r\n"
        + "<H5>Pages With No Errors</H5><UL>\r\n" + withoutErrors + "</UL><HR><P>\r\n"
        + "<H5>Pages With Errors</H5><UL>\r\n" + withErrors + "</UL><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A>"
        + " on 10/4/2024 12:00:00 AM\r\n" + "</H5>\r\n";
}

} // namespace linkverifier::testing
