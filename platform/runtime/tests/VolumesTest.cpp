/*
 * Checks the volume helpers against hand-written mount tables and volume lists: which mount rows
 * count as volumes, their order, and which volume a path falls in.
 */
#include "platform/runtime/Volumes.h"

#include <gtest/gtest.h>

namespace {

TEST(Volumes, DeviceMountsOnlyRootFirst)
{
    // The proc and tmpfs rows are expected to drop out, the repeated /home row to count once, and
    // the escape \040 to come back as a space.
    const std::string table = "proc /proc proc rw 0 0\n"
                              "/dev/sdb1 /srv/web\\040pages ext4 rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n";
    EXPECT_EQ(platform::volumesOfMountTable(table),
              (std::vector<std::filesystem::path>{"/", "/home", "/srv/web pages"}));
    EXPECT_EQ(platform::volumesOfMountTable(""), std::vector<std::filesystem::path>{"/"}) << "the root is always there";
    EXPECT_FALSE(platform::mountedVolumes().empty());
}

TEST(Volumes, APathBelongsToTheDeepestVolumeThatHoldsIt)
{
    const std::vector<std::filesystem::path> volumes{"/", "/home", "/home/me/disk", "/srv"};
    const struct {
        const char* path;
        std::optional<std::size_t> volume;
    } cases[] = {
        {"/", 0},
        {"/etc/hosts", 0},
        {"/home", 1},
        {"/home/me/pages", 1},
        {"/home/me/disk/a", 2},
        {"/homes/other", 0},
        {"/srv", 3},
    };
    // "/homes/other" goes to the root and not to /home, because a path is held by whole path
    // parts, not by a text prefix.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::volumeHolding(c.path, volumes), c.volume);
    }
    EXPECT_EQ(platform::volumeHolding("/home/x", {"/srv"}), std::nullopt);
}

} // namespace
