/*
 * Turns checked links into the lines of a result page. Clear seeds the header with the eleven
 * fixed head lines and empties both record lists, and each record appends its lines to the success
 * or the failure list. A link goes in escaped twice, as an attribute for the anchor and as text
 * for its label, and only web and secure web records get a title line.
 */
#include "linkverifier/logic/values/THTMLResult.h"

#include "linkverifier/logic/values/HtmlEscape.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

constexpr const char* kHeadLines[] = {
    "<HTML><HEAD><TITLE>",
    "Results from link checking",
    "</TITLE></HEAD><BODY>",
    "<H3>Result of links checked by Sitepatrol V1.0</H3><P>",
    "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">",
    "The following is a description of the links that were checked.<P>",
    "<A HREF=\"#Success\">Links that were successfull</A><BR>",
    "<A HREF=\"#Failure\">Links that failed</A><BR><BR>",
    "<HR WIDTH=25% ALIGN=Center>",
    "<HR WIDTH=50% ALIGN=Center>",
    "<HR WIDTH=75% ALIGN=Center>",
};

constexpr int kForwardAddress = 30012;

std::string titleLine(const std::string& title)
{
    return "<BR><DT><I>" + escapeHtml(title) + "</I>" + "<BR>";
}

} // namespace

THTMLResult::THTMLResult()
{
    Clear();
}

void THTMLResult::Clear()
{
    HeaderLines.clear();
    FailedLines.clear();
    SuccessLines.clear();
    HeaderLines.assign(std::begin(kHeadLines), std::end(kHeadLines));
}

void THTMLResult::AddSuccessRecord(const SuccessRecord& record)
{
    // An Http record gives six lines: the anchor, the title, the link text, the sentence, the
    // Verification Time heading and the times.
    SuccessLines.push_back("<DT><A HREF=\"" + escapeHtmlAttribute(record.link) + "\">");
    if (recordsTitle(record.protocol))
        SuccessLines.push_back(titleLine(record.title.empty() ? "No Title" : record.title));
    SuccessLines.push_back("<I>" + escapeHtml(record.link) + "</I>" + "</A>");
    SuccessLines.push_back("<DD><H5>" + successSentence(record.protocol) + "</H5>");
    SuccessLines.push_back("<H5>Verification Time<BR>");
    // Times are lower-cased, so 10:05 AM shows as 10:05 am.
    SuccessLines.push_back("Start: " + escapeHtml(platform::lowerCase(record.startTime))
                           + " - Finish: " + escapeHtml(platform::lowerCase(record.finishTime)) + "</H5>");
    if (record.protocol == Protocol::MailTo)
        SuccessLines.push_back("<DD><H5>" + escapeHtml(record.mailDetail) + "</H5>");
}

void THTMLResult::AddFailureRecord(const FailureRecord& record)
{
    FailedLines.push_back("<BR><DT><A HREF=\"" + escapeHtmlAttribute(record.link) + "\">");
    if (recordsTitle(record.protocol))
        FailedLines.push_back(titleLine(record.title));
    FailedLines.push_back("<I>" + escapeHtml(record.link) + "</I>" + "</A>");
    FailedLines.push_back("<DD><H5>" + escapeHtml(record.description) + "</H5>");
    // Only the forward address code, 30012, repeats the reply detail; a MailTo failure with
    // another code gives three lines: anchor, link text and description.
    if (record.code == kForwardAddress)
        FailedLines.push_back("<DD><H5>" + escapeHtml(record.replyDetail) + "</H5>");
}

std::string successSentence(Protocol kind)
{
    switch (kind) {
    case Protocol::News:
        return "This news group was found successfully.";
    case Protocol::Ftp:
    case Protocol::Gopher:
        return "This site was found successfully.";
    case Protocol::MailTo:
        return "This e-mail address was found successfully.";
    case Protocol::LocalFile:
        return "This file was found on the local disk.";
    // Http, Https, File and Unresolvable links all fall here.
    default:
        return "This link was found successfully.";
    }
}

bool recordsTitle(Protocol kind)
{
    return kind == Protocol::Http || kind == Protocol::Https;
}

} // namespace linkverifier
