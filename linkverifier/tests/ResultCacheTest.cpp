/*
 * Checks DeleteResultCache on a temporary program folder holding result pages and list files. The
 * numbered pages result1 to result3 must go in number order, along with the PList and LList spill
 * files, except those in the keep list. Each deletion is reported through the hint callback, the
 * pump callback runs as it goes, and the count is returned. result2049.htm, result.htm,
 * PageInfo.htm and notes.lst stay, and a folder that does not exist gives 0.
 */
#include "linkverifier/logic/results/ResultCache.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::exists;
using linkverifier::testing::TempFolder;

TEST(ResultCache, DeletesTheNumberedPagesAndTheSpillFilesOfEarlierRuns)
{
    TempFolder folder;
    for (const char* name : {"Results/result1.htm", "Results/result2.htm", "Results/result3.htm",
                             "Results/result2049.htm", "Results/result.htm", "Results/PageInfo.htm", "List/PList0.lst",
                             "List/LList7.lst", "List/PList1.lst", "List/notes.lst"})
        folder.write(name, "x\r\n");
    std::vector<std::string> hints;
    int pumps = 0;
    // The second argument lists files to keep, here PList0.lst. The third holds the hint callback,
    // which gets one "Deleting <path>" text per file, and the pump callback.
    const int deleted = DeleteResultCache(folder.path(), {folder.file("List/PList0.lst")},
                                          {[&](const std::string& text) { hints.push_back(text); }, [&] { ++pumps; }});
    EXPECT_EQ(deleted, 5);
    // The result pages go in number order; the folder gives the spill files in its own order.
    ASSERT_EQ(hints.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(hints.begin(), hints.begin() + 3),
              (std::vector<std::string>{"Deleting " + folder.file("Results/result1.htm"),
                                        "Deleting " + folder.file("Results/result2.htm"),
                                        "Deleting " + folder.file("Results/result3.htm")}));
    // Sorting only the last two hints leaves the number order of the first three checked as given.
    std::sort(hints.begin() + 3, hints.end());
    EXPECT_EQ(hints[3], "Deleting " + folder.file("List/LList7.lst"));
    EXPECT_EQ(hints[4], "Deleting " + folder.file("List/PList1.lst"));
    for (const char* gone :
         {"Results/result1.htm", "Results/result2.htm", "Results/result3.htm", "List/LList7.lst", "List/PList1.lst"})
        EXPECT_FALSE(exists(folder, gone)) << gone;
    for (const char* kept :
         {"Results/result2049.htm", "Results/result.htm", "Results/PageInfo.htm", "List/PList0.lst", "List/notes.lst"})
        EXPECT_TRUE(exists(folder, kept)) << kept;
    // At least one pump per deleted file.
    EXPECT_GE(pumps, 5);
}

TEST(ResultCache, MissingFoldersDeleteNothing)
{
    TempFolder folder;
    EXPECT_EQ(DeleteResultCache(folder.path() / "none", {}, {[](const std::string&) {}, [] {}}), 0);
}

} // namespace
