/*
 * Checks the page text THTMLResult builds. Clear drops the success and failure lines and restores
 * eleven header lines, and one success record adds a group of lines whose size depends on the
 * protocol.
 */
#include "linkverifier/logic/values/THTMLResult.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

TEST(THTMLResult, ClearStartsANewPageWithItsElevenHeadLines)
{
    THTMLResult result;
    result.AddSuccessRecord({"http://a/", Protocol::Http, "A", "", "", ""});
    result.AddFailureRecord({"http://b/", Protocol::Http, "B", "gone", 30002, ""});
    result.HeaderLines.push_back("more");
    result.Clear();
    EXPECT_EQ(result.HeaderLines.size(), 11u);
    EXPECT_EQ(result.HeaderLines.front(), "<HTML><HEAD><TITLE>");
    EXPECT_EQ(result.HeaderLines.back(), "<HR WIDTH=75% ALIGN=Center>");
    EXPECT_TRUE(result.SuccessLines.empty());
    EXPECT_TRUE(result.FailedLines.empty());
    // GetHeader hands back the HeaderLines member itself, not a copy.
    EXPECT_EQ(&result.GetHeader(), &result.HeaderLines);
}

TEST(THTMLResult, EveryKindHasItsSentenceAndOnlyWebLinksATitle)
{
    struct Case {
        Protocol protocol;
        const char* sentence;
        bool title;
    };
    const Case cases[] = {
        {Protocol::Http, "This link was found successfully.", true},
        {Protocol::Https, "This link was found successfully.", true},
        {Protocol::News, "This news group was found successfully.", false},
        {Protocol::Ftp, "This site was found successfully.", false},
        {Protocol::Gopher, "This site was found successfully.", false},
        {Protocol::MailTo, "This e-mail address was found successfully.", false},
        {Protocol::File, "This link was found successfully.", false},
        {Protocol::LocalFile, "This file was found on the local disk.", false},
        {Protocol::Unresolvable, "This link was found successfully.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.protocol));
        EXPECT_EQ(successSentence(c.protocol), c.sentence);
        THTMLResult result;
        result.AddSuccessRecord({"x", c.protocol, "", "", "", ""});
        // A record adds five lines, one more for the title line of http and https, and one more
        // for mailto. So Http gives 6, MailTo gives 6 and News gives 5.
        EXPECT_EQ(result.SuccessLines.size(), (c.title ? 6u : 5u) + (c.protocol == Protocol::MailTo ? 1u : 0u));
        EXPECT_EQ(result.SuccessLines.size() > 1 && result.SuccessLines[1] == "<BR><DT><I>No Title</I><BR>", c.title);
    }
}

} // namespace
