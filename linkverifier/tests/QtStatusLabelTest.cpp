/*
 * Checks that FormHelpers' status label, placed in its statusSlot, takes new text without making
 * its panel lay itself out again, while a plain label from plainLabel does. The LayoutRequests
 * filter counts the LayoutRequest events the panel receives after the first layout has settled.
 */
#include "linkverifier/windows/FormHelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class LayoutRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a LayoutRequest and 0 for anything else. Returning false lets
        // every event reach the panel unchanged.
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

TEST(StatusLabel, ANewTextIsDrawnInPlaceWithoutLayingThePanelOutAgain)
{
    QWidget panel;
    auto* grid = new QGridLayout(&panel);
    QLabel* status = linkverifier::statusLabel(&panel, "lblStatus", QStringLiteral("Ready"));
    QLabel* word = linkverifier::plainLabel(&panel, "lblBytesRead", QStringLiteral("File OK"));
    grid->addWidget(linkverifier::statusSlot(status), 0, 0);
    grid->addWidget(word, 0, 1);
    panel.resize(400, 40);
    panel.show();
    // The first layout runs before the filter is installed, so its requests are not counted.
    QCoreApplication::processEvents();
    LayoutRequests requests;
    panel.installEventFilter(&requests);

    status->setText(QStringLiteral("Connecting To A Server With A Long Name..."));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(status->objectName(), QStringLiteral("lblStatus"));
    EXPECT_EQ(status->text(), QStringLiteral("Connecting To A Server With A Long Name..."));
    // The label fills its slot exactly and is at least one text line high, so the longer text is
    // clipped rather than resizing anything.
    EXPECT_EQ(status->size(), linkverifier::statusSlot(status)->size());
    EXPECT_GE(status->height(), status->fontMetrics().height());

    word->setText(QStringLiteral("Error in a page with a long name"));
    QCoreApplication::processEvents();
    // The plain label's longer text causes exactly one layout request, which shows the filter does
    // catch requests.
    EXPECT_EQ(requests.count, 1) << "a plain label's new text lays the panel out";
}

} // namespace
