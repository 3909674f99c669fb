/*
 * Checks withHeadClosed. It puts a closing HEAD tag where the body's content begins: the first
 * body tag, or the first text, with the blank before that text kept inside the head. It drops
 * every repeated HEAD tag, in the head or in the body. Head elements, comments and the content of
 * TITLE, STYLE and SCRIPT keep the head open. A page with no head, or one that ends inside a tag,
 * is left unchanged.
 */
#include "platform/htmlview/HtmlHead.h"

#include <gtest/gtest.h>

namespace {

struct HeadCase {
    const char* name;
    std::string html;
    std::string shown;
};

const HeadCase kHeadCases[] = {
    {"a closed head stays as it is", "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>x</BODY></HTML>",
     "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>x</BODY></HTML>"},
    {"a second head tag is left out and the head ends at the body text", "<HTML><HEAD><TITLE>T</TITLE><HEAD>\n<P>x",
     "<HTML><HEAD><TITLE>T</TITLE>\n</HEAD><P>x"},
    {"text in the head ends it", "<HEAD><TITLE>T</TITLE> text", "<HEAD><TITLE>T</TITLE> </HEAD>text"},
    {"head elements and comments keep it open",
     "<head><meta name=a><link rel=x><!-- <p> --><style>p{}</style><script>a<b</script><body>",
     "<head><meta name=a><link rel=x><!-- <p> --><style>p{}</style><script>a<b</script></HEAD><body>"},
    {"a title holding a tag is text", "<HEAD><TITLE>a <b> c</TITLE></HEAD>", "<HEAD><TITLE>a <b> c</TITLE></HEAD>"},
    {"a head tag inside the body is left out", "<BODY>x<HEAD>y</BODY>", "<BODY>xy</BODY>"},
    {"a doctype before the head", "<!DOCTYPE html><HEAD><TITLE>T</TITLE><P>x",
     "<!DOCTYPE html><HEAD><TITLE>T</TITLE></HEAD><P>x"},
    {"no head at all", "<P>x", "<P>x"},
    {"an unclosed tag at the end", "<HEAD><TITLE", "<HEAD><TITLE"},
};

TEST(HtmlHead, EndsTheHeadAsBrowsersDo)
{
    for (const auto& c : kHeadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::withHeadClosed(c.html), c.shown);
    }
}

} // namespace
