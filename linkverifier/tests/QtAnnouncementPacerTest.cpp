/*
 * Checks AnnouncementPacer, which takes accessibility events for controls and passes them to a
 * sink, holding a control's changes within an interval measured on the given time source. Heard is
 * the sink: it turns each event it is given into one line that names the control and reads what
 * the event carries. Controls gives the status label, light, gauge and location box of a run. Each
 * PacedCase makes one kind of change, and the tests drive these with a manual clock. The first
 * change goes out at once, later ones within the interval go out as one at its end, other kinds of
 * event pass through, and events for a never-shown window are dropped.
 */
#include "linkverifier/windows/AnnouncementPacer.h"

#include "platform/ui/TimeSource.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using linkverifier::AnnouncementPacer;

// What a screen reader is told, as one line: the event, its control and what it carries.
struct Heard {
    std::vector<std::string> lines;

    AnnouncementPacer::Sink sink()
    {
        // The sink describes each event when the pacer tells it, so a held name or description
        // change is read from the control as it is at that moment; this is how the fifth label
        // text reaches the line.
        return [this](QAccessibleEvent* event) { lines.push_back(describe(event)); };
    }

    static std::string read(QAccessibleEvent* event, QAccessible::Text kind)
    {
        return QAccessible::queryAccessibleInterface(event->object())->text(kind).toStdString();
    }

    static std::string describe(QAccessibleEvent* event)
    {
        // An event with no object is named ?.
        const std::string control = event->object() ? event->object()->objectName().toStdString() : "?";
        switch (event->type()) {
        // A name or a description is read from the control when it is told.
        case QAccessible::NameChanged:
            return control + " name " + read(event, QAccessible::Name);
        case QAccessible::DescriptionChanged:
            return control + " description " + read(event, QAccessible::Description);
        case QAccessible::ValueChanged:
            return control + " value "
                + static_cast<QAccessibleValueChangeEvent*>(event)->value().toString().toStdString();
        case QAccessible::TextUpdated: {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            return control + " text " + update->textRemoved().toStdString() + " > "
                + update->textInserted().toStdString();
        }
        case QAccessible::TextInserted:
            return control + " typed " + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().toStdString();
        case QAccessible::Focus:
            return control + " focus";
        case QAccessible::ObjectDestroyed:
            return control + " destroyed";
        default:
            return control + " other";
        }
    }
};

// The controls of a run's displays, each with the events one of its changes gives.
struct Controls {
    // The object names are what each heard line starts with. Each control gets a native window
    // before any event is announced for it, as the labels of the last test do too.
    Controls()
    {
        status.setObjectName("lblStatus");
        light.setObjectName("imgStatus");
        gauge.setObjectName("gagProgress");
        location.setObjectName("edURL");
        // On the screen, where a screen reader finds them.
        for (QWidget* control : std::initializer_list<QWidget*>{&status, &light, &gauge, &location})
            control->winId();
    }
    QLabel status;
    QLabel light;
    QProgressBar gauge;
    QLineEdit location;
};

// first is the line expected for change 1, and last is the single line expected once changes 2 to
// 5 are let out together.
struct PacedCase {
    const char* name;
    // The n-th change (from 1) of the control, given to the pacer.
    std::function<void(Controls&, AnnouncementPacer&, int)> change;
    const char* first;
    const char* last;
};

// The event is a temporary that lives only until the call returns.
void announce(AnnouncementPacer& pacer, QAccessibleEvent&& event)
{
    pacer.announce(&event);
}

// numbered("link", 4) gives link4.
std::string numbered(const char* text, int number)
{
    return text + std::to_string(number);
}

const PacedCase kPacedCases[] = {
    {"a value label's text",
     [](Controls& c, AnnouncementPacer& pacer, int n) {
         c.status.setText(QString::fromStdString(numbered("Verifying ", n)));
         announce(pacer, QAccessibleEvent(&c.status, QAccessible::NameChanged));
     },
     "lblStatus name Verifying 1", "lblStatus name Verifying 5"},
    {"the status light's state",
     [](Controls& c, AnnouncementPacer& pacer, int n) {
         // Odd changes say Working and even ones Idle, so change 5 leaves Working as the last
         // value.
         c.light.setAccessibleDescription(n % 2 ? "Working" : "Idle");
         announce(pacer, QAccessibleEvent(&c.light, QAccessible::DescriptionChanged));
     },
     "imgStatus description Working", "imgStatus description Working"},
    {"the gauge's value",
     [](Controls& c, AnnouncementPacer& pacer, int n) { announce(pacer, QAccessibleValueChangeEvent(&c.gauge, n)); },
     "gagProgress value 1", "gagProgress value 5"},
    {"the location box's new text",
     [](Controls& c, AnnouncementPacer& pacer, int n) {
         // Change n replaces linkn-1 with linkn. Held updates 2 to 5 come out as link1 > link5:
         // the removed text of the first held update and the inserted text of the last.
         announce(pacer,
                  QAccessibleTextUpdateEvent(&c.location, 0, QString::fromStdString(numbered("link", n - 1)),
                                             QString::fromStdString(numbered("link", n))));
     },
     "edURL text link0 > link1", "edURL text link1 > link5"},
};

TEST(AnnouncementPacer, TellsAControlsFirstChangeAtOnceAndTheRestOfTheIntervalAsOneWithItsFinalValue)
{
    for (const auto& c : kPacedCases) {
        SCOPED_TRACE(c.name);
        platform::ManualTimeSource clock;
        Controls controls;
        Heard heard;
        // With a 20 ms interval, changes 2 to 5 come at 4, 8, 12 and 16 ms. Nothing is told at 19
        // ms and the merged change is told at 20 ms, so the interval runs from the change told at
        // once, not from the last held one.
        AnnouncementPacer pacer(clock, 20, heard.sink());

        c.change(controls, pacer, 1);
        EXPECT_EQ(heard.lines, std::vector<std::string>{c.first}) << "the first change is told at once";
        for (int n = 2; n <= 5; ++n) {
            clock.advance(4);
            c.change(controls, pacer, n);
        }
        EXPECT_EQ(heard.lines.size(), 1u) << "the changes within the interval are held";
        clock.advance(3);
        EXPECT_EQ(heard.lines.size(), 1u);
        clock.advance(1);
        EXPECT_EQ(heard.lines, (std::vector<std::string>{c.first, c.last})) << "and told as one at its end";
        clock.advance(100);
        EXPECT_EQ(heard.lines.size(), 2u) << "nothing more to tell";
        // No timer is left running once nothing is held.
        EXPECT_EQ(clock.enabledTimerCount(), 0);

        c.change(controls, pacer, 6);
        EXPECT_EQ(heard.lines.size(), 3u) << "after a quiet spell a change is told at once";
    }
}

TEST(AnnouncementPacer, TheProgramTellsEachOfARunsControlsAFewTimesASecondAndLastWhatItShows)
{
    platform::ManualTimeSource clock;
    Controls controls;
    Heard heard;
    // Each control gets fifty changes, 20 ms apart, under the program's own interval. Each must be
    // told from two to five times, and last with the value of change 50, which is Idle for the
    // light since 50 is even.
    AnnouncementPacer pacer(clock, linkverifier::kAnnouncementIntervalMs, heard.sink());
    // A second of a run: every 20 ms a new link, with its status, light, gauge and location.
    for (int n = 1; n <= 50; ++n) {
        for (const auto& c : kPacedCases)
            c.change(controls, pacer, n);
        clock.advance(20);
    }
    clock.advance(1000);
    const struct {
        const char* control;
        const char* last;
    } kLast[] = {{"lblStatus", "name Verifying 50"},
                 {"imgStatus", "description Idle"},
                 {"gagProgress", "value 50"},
                 {"edURL", "> link50"}};
    for (const auto& each : kLast) {
        SCOPED_TRACE(each.control);
        std::vector<std::string> told;
        for (const auto& line : heard.lines) {
            // Keeps the lines that start with this control's name and a space.
            if (line.rfind(std::string(each.control) + " ", 0) == 0)
                told.push_back(line);
        }
        EXPECT_GE(told.size(), 2u);
        EXPECT_LE(told.size(), 5u) << "at most four times a second, and once more with the final value";
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(told.back().ends_with(each.last)) << told.back();
    }
    EXPECT_EQ(clock.enabledTimerCount(), 0);
}

TEST(AnnouncementPacer, TellsNothingOfAWindowThatHasNeverBeenShown)
{
    platform::ManualTimeSource clock;
    Heard heard;
    AnnouncementPacer pacer(clock, 20, heard.sink());
    QWidget window;
    QLabel label(&window);
    label.setObjectName("lblTimeOut");
    QLineEdit box(&window);
    box.setObjectName("edTimeOut");
    // As the program makes the window at start: its controls get their texts and states.
    label.setText("Time Out After");
    announce(pacer, QAccessibleEvent(&label, QAccessible::NameChanged));
    announce(pacer, QAccessibleTextInsertEvent(&box, 0, "60"));
    announce(pacer, QAccessibleEvent(&box, QAccessible::Focus));
    // Before the window is shown these events are dropped, not held, since nothing comes out even
    // 100 ms later.
    clock.advance(100);
    EXPECT_EQ(heard.lines, std::vector<std::string>{});

    window.show();
    label.setText("Time Out");
    announce(pacer, QAccessibleEvent(&label, QAccessible::NameChanged));
    announce(pacer, QAccessibleTextInsertEvent(&box, 2, "0"));
    // Once the window is shown, the label's first change and the typed text are told at once.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"lblTimeOut name Time Out", "edTimeOut typed 0"}));
    window.hide();
    announce(pacer, QAccessibleEvent(&box, QAccessible::Focus));
    EXPECT_EQ(heard.lines.back(), "edTimeOut focus") << "a window once shown is told of as before";
}

TEST(AnnouncementPacer, PacesEachControlApartAndNeverHoldsItsOtherEvents)
{
    platform::ManualTimeSource clock;
    Controls controls;
    Heard heard;
    auto pacer = std::make_unique<AnnouncementPacer>(clock, 20, heard.sink());

    controls.status.setText("Connecting");
    announce(*pacer, QAccessibleEvent(&controls.status, QAccessible::NameChanged));
    controls.light.setAccessibleDescription("Working");
    announce(*pacer, QAccessibleEvent(&controls.light, QAccessible::DescriptionChanged));
    controls.status.setText("Looking For");
    announce(*pacer, QAccessibleEvent(&controls.status, QAccessible::NameChanged));
    announce(*pacer, QAccessibleTextUpdateEvent(&controls.location, 0, "", "index.htm"));
    announce(*pacer, QAccessibleTextUpdateEvent(&controls.location, 0, "index.htm", "a.htm"));
    // Keys typed are told as they come, after the text held before them; so is the focus.
    announce(*pacer, QAccessibleTextInsertEvent(&controls.location, 5, "x"));
    announce(*pacer, QAccessibleTextInsertEvent(&controls.location, 6, "y"));
    announce(*pacer, QAccessibleEvent(&controls.status, QAccessible::Focus));
    // The status label's second name change is held. The typed x first lets out the location box's
    // held update, then itself, and the status label's focus lets out Looking For just before it.
    // So an event of another kind first tells its own control's held change.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"lblStatus name Connecting", "imgStatus description Working",
                                        "edURL text  > index.htm", "edURL text index.htm > a.htm", "edURL typed x",
                                        "edURL typed y", "lblStatus name Looking For", "lblStatus focus"}));

    // A change held for a control that is destroyed or gone is not told; one held when the
    // pacer goes is.
    heard.lines.clear();
    {
        QLabel destroyed("Ending");
        destroyed.setObjectName("destroyed");
        QLabel gone("Going");
        gone.setObjectName("gone");
        for (QLabel* label : {&destroyed, &gone}) {
            label->winId();
            // For each label, the first name change is told at once and the second is held.
            announce(*pacer, QAccessibleEvent(label, QAccessible::NameChanged));
            announce(*pacer, QAccessibleEvent(label, QAccessible::NameChanged));
        }
        announce(*pacer, QAccessibleEvent(&destroyed, QAccessible::ObjectDestroyed));
    }
    clock.advance(20);
    announce(*pacer, QAccessibleValueChangeEvent(&controls.gauge, 1));
    announce(*pacer, QAccessibleValueChangeEvent(&controls.gauge, 2));
    // Destroying the pacer lets out the held gauge value 2. The labels' held name changes are
    // never told: the destroyed label's after its ObjectDestroyed event, and the gone label's
    // after it was deleted at the end of the block.
    pacer.reset();
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"destroyed name Ending", "gone name Going", "destroyed destroyed",
                                        "gagProgress value 1", "gagProgress value 2"}));
}

} // namespace
