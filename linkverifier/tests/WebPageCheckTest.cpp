#include "linkverifier/logic/pagelist/WebPageCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

TEST(WebPageCheck, AddWebPageSaysWhyItAddsNoOtherPage)
{
    EXPECT_EQ(webPageRefusal(WebPageCheck::Web, "http://a.example/"), std::nullopt);
    EXPECT_EQ(webPageRefusal(WebPageCheck::NotWeb, "ftp://a.example/"), "Only HTTP pages are allowed.");
    // The answer as the user typed it, blanks and all.
    EXPECT_EQ(webPageRefusal(WebPageCheck::Unresolvable, " no such "), "Could Not Resolve Location.\r\n no such ");
}

} // namespace
