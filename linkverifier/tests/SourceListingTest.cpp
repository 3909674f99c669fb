/*
 * Checks the source listing: page lines become numbered entries with empty lines skipped, each
 * entry is classed as anchor, tag or text for its colour, and entries are printed through a
 * recording printer. RecordingPass stands in for the progress callbacks. It counts keepGoing
 * calls, answers false when the count reaches stopAt, and records every status text and progress
 * pair.
 */
#include "linkverifier/logic/commands/SourceListing.h"

#include "platform/ui/TextPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace linkverifier;

// Records what the pass was shown, and stops when told to.
struct RecordingPass : PassProgress {
    // asked is raised before the comparison, so the first call compares 1. With the default -1 the
    // count never matches, and with stopAt 2 the second call returns false.
    bool keepGoing() override { return ++asked != stopAt; }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    void showProgress(std::size_t done, std::size_t total) override { progress.push_back({done, total}); }

    int asked = 0;
    int stopAt = -1;
    std::vector<std::string> statuses;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
};

TEST(SourceListing, KindsDecideTheColourOfAnEntry)
{
    struct KindCase {
        const char* name;
        std::string entry;
        SourceLineKind kind;
    };
    // A line is a tag only if it has both a < and a >, so a lone < or > leaves it as text. Both
    // anchor cases, an upper-case HREF and a lower-case name, count as anchors.
    const KindCase cases[] = {
        {"anchor with HREF", "3.  <A HREF=\"a.htm\">a</A>", SourceLineKind::Anchor},
        {"named anchor in lower case", "4.  <a name=\"top\">", SourceLineKind::Anchor},
        {"paragraph tag", "5.  <P>", SourceLineKind::Tag},
        {"plain text", "6.  Hello there", SourceLineKind::Text},
        {"a < without any >", "7.  a < b", SourceLineKind::Text},
        {"a > without any <", "8.  a > b", SourceLineKind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sourceLineKind(c.entry), c.kind);
    }
}

TEST(SourceListing, NumbersTheNonEmptyLinesAndShowsProgressPerPageLine)
{
    RecordingPass pass;
    // Two of the five page lines are empty, so the entries are numbered 1 to 3. Progress is still
    // reported for all five page lines, ending at {5, 5}, and keepGoing is asked five times.
    const SourceListing listing = listSource({"<HTML>", "", "<BODY>", "text", ""}, pass);
    EXPECT_EQ(listing.entries, (std::vector<std::string>{"1.  <HTML>", "2.  <BODY>", "3.  text"}));
    EXPECT_EQ(listing.lineCount, 3u);
    EXPECT_EQ(listing.countText(), "3 of 3 lines of HTML code displayed.");
    ASSERT_EQ(pass.progress.size(), 5u);
    EXPECT_EQ(pass.progress.back(), (std::pair<std::size_t, std::size_t>{5, 5}));
    EXPECT_EQ(pass.asked, 5);

    RecordingPass empty;
    EXPECT_EQ(listSource({}, empty).countText(), "0 of 0 lines of HTML code displayed.");
}

TEST(SourceListing, PrintsThreeEntriesAsEightLines)
{
    platform::RecordingTextPrinter printer;
    RecordingPass pass;
    platform::PrintSetup setup;
    setup.outputFile = "/tmp/x.pdf";
    const platform::TextFont font{"Times New Roman", 12};
    EXPECT_EQ(printSource(printer, setup, font, {"1.  <HTML>", "2.  <P>", "3.  text"},
                          "3 of 3 lines of HTML code displayed.", pass),
              SourcePrint::Printed);
    // The printed page is a blank line, the entries, a blank line, the count text, a blank line
    // and "End Of Printing". Each entry also gets a "Printing Line n of 3" status.
    EXPECT_EQ(printer.lines(),
              (std::vector<std::string>{"", "1.  <HTML>", "2.  <P>", "3.  text", "",
                                        "3 of 3 lines of HTML code displayed.", "", "End Of Printing"}));
    EXPECT_EQ(pass.statuses,
              (std::vector<std::string>{"Printing Line 1 of 3", "Printing Line 2 of 3", "Printing Line 3 of 3"}));
    EXPECT_EQ(printer.font(), font);
    EXPECT_EQ(printer.setup().outputFile, "/tmp/x.pdf");
    EXPECT_EQ(printer.documents(), 1);
}

TEST(SourceListing, PrintingThatCannotBeginOrIsStoppedEndsThere)
{
    platform::RecordingTextPrinter printer;
    printer.setBeginSucceeds(false);
    RecordingPass pass;
    // A printer that cannot begin gives CouldNotBegin before any line status is shown.
    EXPECT_EQ(printSource(printer, {}, {}, {"1.  a"}, "1 of 1 lines of HTML code displayed.", pass),
              SourcePrint::CouldNotBegin);
    EXPECT_TRUE(pass.statuses.empty());

    printer.setBeginSucceeds(true);
    RecordingPass stopping;
    // The second keepGoing answer is false, and two entries have been printed by then. This shows
    // the check comes after each line, and the document is closed when the printing stops.
    stopping.stopAt = 2;
    EXPECT_EQ(printSource(printer, {}, {}, {"1.  a", "2.  b", "3.  c"}, "3 of 3", stopping), SourcePrint::Stopped);
    EXPECT_EQ(printer.lines(), (std::vector<std::string>{"", "1.  a", "2.  b"}));
    EXPECT_FALSE(printer.isOpen());
}

} // namespace
