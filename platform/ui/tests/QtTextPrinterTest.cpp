/*
 * Prints lines through QtTextPrinter into PDF files in a fresh temporary folder, then counts the
 * pages by searching the PDF bytes. Printing follows begin, then printLine for each line, then
 * end. When begin fails, later printLine and end calls do nothing harmful.
 */
#include "platform/ui/QtPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

std::filesystem::path freshFolder()
{
    std::random_device random;
    // A random number in the name keeps runs from sharing a folder.
    auto path = std::filesystem::temp_directory_path() / ("textprinter-test-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

int pageCount(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    // Every page object carries "/Type /Page", but so does the start of the page tree's "/Type
    // /Pages"; the 12-character compare leaves that one out.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

TEST(QtTextPrinter, PrintsLinesPageAfterPageIntoAPdfFile)
{
    const auto folder = freshFolder();
    const platform::TextFont font{"Times New Roman", 12};
    struct PrintCase {
        const char* name;
        std::vector<std::string> lines;
        int pages; // at least this many, and exactly this many for a single page
    };
    const PrintCase cases[] = {
        {"three lines", {"", "1.  <HTML>", ""}, 1},
        {"a long line wraps onto the page it is on", {std::string(3000, 'x')}, 1},
        {"more lines than a page holds", std::vector<std::string>(200, "line"), 2},
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PrintSetup setup;
        setup.outputFile = (folder / ("out" + std::to_string(++file) + ".pdf")).string();
        // With an output file set, pdfFileFor gives that file back unchanged.
        EXPECT_EQ(platform::pdfFileFor(setup), setup.outputFile);
        platform::QtTextPrinter printer;
        ASSERT_TRUE(printer.begin(setup, font));
        for (const auto& line : c.lines)
            printer.printLine(line);
        ASSERT_TRUE(printer.end());
        if (c.pages == 1)
            EXPECT_EQ(pageCount(setup.outputFile), 1);
        else
            EXPECT_GE(pageCount(setup.outputFile), c.pages);
    }

    platform::PrintSetup unwritable;
    unwritable.outputFile = (folder / "missing" / "x.pdf").string();
    platform::QtTextPrinter printer;
    // The folder "missing" does not exist, so begin fails; printLine then has no effect and end
    // still reports true.
    EXPECT_FALSE(printer.begin(unwritable, font));
    printer.printLine("nothing happens");
    EXPECT_TRUE(printer.end());
    std::filesystem::remove_all(folder);
}

} // namespace
