#include "platform/runtime/Volumes.h"

#include <gtest/gtest.h>

namespace {

TEST(Volumes, DeviceMountsOnlyRootFirst)
{
    const std::string table = "proc /proc proc rw 0 0\n"
                              "/dev/sdb1 /srv/web\\040pages ext4 rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n";
    EXPECT_EQ(platform::volumesOfMountTable(table),
              (std::vector<std::filesystem::path>{"/", "/home", "/srv/web pages"}));
    EXPECT_EQ(platform::volumesOfMountTable(""), std::vector<std::filesystem::path>{"/"})
        << "the root is always there";
    EXPECT_FALSE(platform::mountedVolumes().empty());
}

} // namespace
