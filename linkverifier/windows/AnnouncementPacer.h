#pragma once
// Tells screen readers of a changing value at most once per interval. A verification run changes
// the status labels, the status light, the gauge and the location box many times for every link;
// each change is a message to every listening screen reader, which cost more than checking the
// links. Like the paint pacer, it passes the first change of a control after a quiet spell at
// once; the changes that follow within the interval are held and told as one when it is over,
// with the control's final value, so the last thing a screen reader hears of a control is what
// it shows. A control's other events (a key typed, a state, a focus) are never held, and the
// change held for that control goes first, so a screen reader hears them in their order; a
// control that is destroyed takes what is held for it along.
//
// The events of a control whose window has never been shown are not told at all: no screen
// reader can reach such a control, and it reads the window whole once it is shown.
//
// Only events a screen reader takes as "the value is now this" are paced: a new name (a value
// label's text), a new description (the status light), a new value (a gauge) and a text replaced
// whole from its start (a line edit's setText). Reading a control always gives what it shows.

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace linkverifier {

// How often the program tells a screen reader of a control's changes: at most four times a
// second. Every change told is a message to each screen reader, which asks the program back about
// it (its name, role, state and parent); a dozen controls told of 50 times a second kept the
// program answering for longer than the run took. No one hears more than a few changes of a
// control a second, and the last thing told of each is what it shows.
constexpr int kAnnouncementIntervalMs = 250;

class AnnouncementPacer : public QObject {
public:
    // Where the events go on: Qt's accessibility bridge, or a test's recorder.
    using Sink = std::function<void(QAccessibleEvent*)>;

    // Paces every accessibility event of the program on `clock`, at most one change of a control
    // per `intervalMs`. Without a sink it takes the events from Qt and gives them back to Qt's
    // bridge; one pacer does so at a time, and one made while another does only passes events on.
    AnnouncementPacer(platform::TimeSource& clock, int intervalMs, Sink sink = {});
    ~AnnouncementPacer() override;
    AnnouncementPacer(const AnnouncementPacer&) = delete;
    AnnouncementPacer& operator=(const AnnouncementPacer&) = delete;

    // What every accessibility event goes through: passed on, or held to be told later.
    void announce(QAccessibleEvent* event);

private:
    // A change held for a control: what the screen reader is told when the interval is over.
    struct Held {
        QPointer<QObject> control;
        QAccessible::Event type;
        QVariant value;       // a gauge's value
        QString removed;      // a replaced text: what the screen reader heard last
        QString inserted;     // ... and what the control shows now
        std::int64_t due = 0; // an interval after the control's last change told
    };
    using Key = QPair<const QObject*, int>;

    static void fromQt(QAccessibleEvent* event);
    static bool isOutOfReach(QAccessibleEvent* event);
    void pass(QAccessibleEvent* event);
    bool isPaced(QAccessibleEvent* event) const;
    // The change held for the event's control and kind, or the end of the list.
    std::vector<Held>::iterator findHeld(const QAccessibleEvent* event);
    void hold(QAccessibleEvent* event, std::int64_t due, std::int64_t now);
    void tellHeld(std::size_t index);
    void tellHeldOf(const QObject* control);
    void forgetHeldOf(const QObject* control);
    void tellAllHeld();
    void tellDue();
    void arm(std::int64_t due, std::int64_t now);
    void forgetQuietControls(std::int64_t now);

    platform::TimeSource& m_clock;
    int m_intervalMs;
    Sink m_sink;
    bool m_installed = false;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
    std::unique_ptr<platform::Timer> m_later;
    std::int64_t m_armedFor = 0;
    // When each control's change was last told (a change within the interval after it is held).
    QHash<Key, std::int64_t> m_toldAt;
    // In the order they were first held.
    std::vector<Held> m_held;
};

} // namespace linkverifier
