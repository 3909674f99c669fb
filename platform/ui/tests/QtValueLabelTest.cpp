#include "platform/ui/QtValueLabel.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(QtValueLabel, ReadsOutWhatItShows)
{
    QLabel label;
    label.setAccessibleName("Status");
    platform::makeValueLabel(label, "Status");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    label.setText("Processing file 2 of 9...");
    EXPECT_EQ(accessible->text(QAccessible::Name), "Processing file 2 of 9...");
    EXPECT_EQ(accessible->text(QAccessible::Description), "Status");
    // A folder name that looks like markup is shown and read as it stands.
    label.setText("/home/me/<b>draft</b>/");
    EXPECT_EQ(accessible->text(QAccessible::Name), "/home/me/<b>draft</b>/");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
