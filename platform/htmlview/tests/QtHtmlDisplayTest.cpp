#include "platform/htmlview/QtHtmlDisplay.h"

#include "platform/runtime/Files.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path()
        / ("htmlview-" + std::to_string(QCoreApplication::applicationPid()) + "-"
           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

TEST(QtHtmlDisplay, ShowsALocalFileInEitherEncodingWithItsAddressAsBase)
{
    Folder folder;
    const fs::path utf8 = folder.path / "my page.html";
    const fs::path legacy = folder.path / "old.htm";
    ASSERT_TRUE(writeFileAtomic(utf8, "<HTML><BODY><P>caf\xC3\xA9</P><IMG SRC=\"x.png\"></BODY></HTML>"));
    ASSERT_TRUE(writeFileAtomic(legacy, "<P>caf\xE9 \x80</P>"));
    QtHtmlDisplay display;
    const QUrl address = QUrl::fromLocalFile(QString::fromStdString(utf8.string()));
    EXPECT_TRUE(display.Navigate(address));
    EXPECT_EQ(display.address(), address);
    EXPECT_EQ(display.document()->baseUrl(), address);
    EXPECT_TRUE(display.toPlainText().contains(QString::fromUtf8("caf\xC3\xA9")));
    EXPECT_TRUE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString(legacy.string()))));
    EXPECT_EQ(display.toPlainText(), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
}

TEST(QtHtmlDisplay, LoadsNothingElse)
{
    Folder folder;
    QtHtmlDisplay display;
    EXPECT_FALSE(display.Navigate(QUrl("http://127.0.0.1:1/page.html")));
    EXPECT_FALSE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString((folder.path / "gone.html").string()))));
    EXPECT_TRUE(display.address().isEmpty());
    EXPECT_TRUE(display.toPlainText().isEmpty());
    ASSERT_TRUE(writeFileAtomic(folder.path / "x.png", "not fetched"));
    EXPECT_FALSE(display.loadResource(QTextDocument::ImageResource,
                                      QUrl::fromLocalFile(QString::fromStdString((folder.path / "x.png").string())))
                     .isValid());
}

} // namespace
} // namespace platform
