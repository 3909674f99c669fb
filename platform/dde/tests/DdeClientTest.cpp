/*
 * Checks both DdeClient implementations: the one that never connects, and the log kept by the
 * recorder.
 */
#include "platform/dde/DdeClient.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DdeClient, NoServerAnswersOnThisSystem)
{
    NoDdeServers dde;
    EXPECT_FALSE(dde.connect("netscape", "WWW_ShowFile"));
    EXPECT_FALSE(dde.request("x").has_value());
    dde.disconnect();
}

TEST(DdeClient, RecordingServerKeepsTheConversation)
{
    RecordingDde dde;
    // Before the server runs, connect fails but is still recorded, and the request that follows
    // logs an empty service and topic.
    EXPECT_FALSE(dde.connect("browser", "WWW_ShowFile"));
    EXPECT_FALSE(dde.request("item").has_value());
    dde.setServerRunning(true);
    dde.setReply("\x07rest");
    EXPECT_TRUE(dde.connect("browser", "WWW_Activate"));
    EXPECT_EQ(dde.request("7,0"), "\x07rest");
    dde.disconnect();
    // The second disconnect finds no open link and adds no step, so the expected log ends with a
    // single disconnect.
    dde.disconnect();
    const std::vector<RecordingDde::Step> expected = {
        {"connect", "browser", "WWW_ShowFile", ""},    {"request", "", "", "item"},
        {"connect", "browser", "WWW_Activate", ""},    {"request", "browser", "WWW_Activate", "7,0"},
        {"disconnect", "browser", "WWW_Activate", ""},
    };
    EXPECT_EQ(dde.steps(), expected);
}
