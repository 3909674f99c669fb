/*
 * Checks withAnchorsAcrossLists, which repeats an open link's start tag, exactly as written, after
 * each DT or DD tag the link runs over, so each term and definition under it shows as part of the
 * link. A closing A tag or the next link ends the repeating. Tags inside comments and inside the
 * text of TITLE and SCRIPT are not taken as tags. A tag cut off at the end of the text is left as
 * it is.
 */
#include "platform/htmlview/HtmlAnchors.h"

#include <gtest/gtest.h>

namespace {

// One case: name labels a failure, html goes in and shown is the exact text expected back.
struct AnchorCase {
    const char* name;
    std::string html;
    std::string shown;
};

const AnchorCase kAnchorCases[] = {
    {"a result page's record goes on into its title and address",
     "<DL>\n<DT><A HREF=\"a.htm\">\n<BR><DT><I>Title</I><BR>\n<I>a.htm</I></A>\n<DD><H5>Found.</H5>\n</DL>",
     "<DL>\n<DT><A HREF=\"a.htm\">\n<BR><DT><A HREF=\"a.htm\"><I>Title</I><BR>\n<I>a.htm</I></A>\n"
     "<DD><H5>Found.</H5>\n</DL>"},
    {"into every term and definition, tags in any case", "<dl><dt><a href=x name=n>t<dd class=d>u<Dt>v</a><dd>w",
     "<dl><dt><a href=x name=n>t<dd class=d><a href=x name=n>u<Dt><a href=x name=n>v</a><dd>w"},
    {"a quoted value holding a bracket", "<A HREF=\"a>b.htm\" TITLE='<DT>'><DT>t</A>",
     "<A HREF=\"a>b.htm\" TITLE='<DT>'><DT><A HREF=\"a>b.htm\" TITLE='<DT>'>t</A>"},
    {"the next link ends the one before", "<A HREF=1>x<A HREF=2>y<DT>z", "<A HREF=1>x<A HREF=2>y<DT><A HREF=2>z"},
    {"a closed link goes on nowhere", "<DL><DT><A HREF=x>t</A><DD>d</DL>", "<DL><DT><A HREF=x>t</A><DD>d</DL>"},
    {"terms without a link", "<DL><DT>t<DD>d<DTX></DL>", "<DL><DT>t<DD>d<DTX></DL>"},
    {"comments and the text of scripts and titles hold no tags",
     "<TITLE><A HREF=t></TITLE><A HREF=x><!-- <DT> --><SCRIPT>'<DT>'</SCRIPT>a < b<DT>c",
     "<TITLE><A HREF=t></TITLE><A HREF=x><!-- <DT> --><SCRIPT>'<DT>'</SCRIPT>a < b<DT><A HREF=x>c"},
    {"an unclosed tag at the end", "<A HREF=\"x><DT", "<A HREF=\"x><DT"},
    {"empty", "", ""},
};

TEST(HtmlAnchors, ALinkGoesOnIntoTheTermsAndDefinitionsItRunsOverAsBrowsersShowIt)
{
    for (const auto& c : kAnchorCases) {
        // All cases run inside one test, so the trace puts the failing case's name on each failed
        // comparison.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::withAnchorsAcrossLists(c.html), c.shown);
    }
}

} // namespace
