#include "linkverifier/windows/AnnouncementPacer.h"

#include "platform/runtime/ScopeExit.h"
#include "platform/ui/TimeSource.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <cassert>
#include <optional>

namespace linkverifier {

namespace {

// The pacer that takes Qt's events; Qt's handler is a plain function.
AnnouncementPacer* g_installed = nullptr;

// Controls told of within the interval are remembered; past this many the quiet ones are forgotten.
constexpr int kRememberedControls = 64;

} // namespace

AnnouncementPacer::AnnouncementPacer(platform::TimeSource& clock, int intervalMs, Sink sink)
    : m_clock(clock)
    , m_intervalMs(intervalMs)
    , m_sink(std::move(sink))
    , m_later(clock.createTimer())
{
    m_later->setOnTimer([this] { tellDue(); });
    if (!m_sink && !g_installed) {
        g_installed = this;
        m_installed = true;
        m_previousHandler = QAccessible::installUpdateHandler(&AnnouncementPacer::fromQt);
    }
}

AnnouncementPacer::~AnnouncementPacer()
{
    // What is held is told now: the controls that outlive the pacer show it.
    tellAllHeld();
    if (!m_installed)
        return;
    QAccessible::installUpdateHandler(m_previousHandler);
    g_installed = nullptr;
}

void AnnouncementPacer::fromQt(QAccessibleEvent* event)
{
    assert(g_installed && "Qt's events come only while a pacer is installed");
    g_installed->announce(event);
}

void AnnouncementPacer::pass(QAccessibleEvent* event)
{
    if (m_sink) {
        m_sink(event);
        return;
    }
    if (!m_installed) {
        QAccessible::updateAccessibility(event);
        return;
    }
    if (m_previousHandler) {
        m_previousHandler(event);
        return;
    }
    // Qt gives an event to its bridge only while no handler is installed. (A table's change of
    // rows, which Qt applies to the table's cells before the handler, is applied again then;
    // the cells follow their rows, so that changes nothing.)
    const platform::ScopeExit reinstall([] { QAccessible::installUpdateHandler(&AnnouncementPacer::fromQt); });
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
}

bool AnnouncementPacer::isPaced(QAccessibleEvent* event) const
{
    if (!event->object() || event->child() != -1)
        return false;
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
        return true;
    case QAccessible::TextUpdated:
        // A text replaced from its start, as a line edit's new text is; a change inside the
        // text, as typing gives, is told as it comes.
        return static_cast<QAccessibleTextUpdateEvent*>(event)->changePosition() == 0;
    default:
        return false;
    }
}

bool AnnouncementPacer::isOutOfReach(QAccessibleEvent* event)
{
    // A screen reader finds a program's controls from its windows on the screen; a window that
    // has never been shown has none yet, so nothing of it can be asked for and its controls'
    // changes are nothing to a screen reader. Its controls are read as they are when it is shown.
    // The program makes all its windows at start, and telling of each of their controls as it
    // was made kept a screen reader busy asking about them for as long again.
    const auto* control = qobject_cast<const QWidget*>(event->object());
    return control && event->type() != QAccessible::ObjectDestroyed && !control->window()->windowHandle();
}

void AnnouncementPacer::announce(QAccessibleEvent* event)
{
    if (isOutOfReach(event))
        return;
    if (!isPaced(event)) {
        if (event->type() == QAccessible::ObjectDestroyed)
            forgetHeldOf(event->object());
        else if (event->object())
            tellHeldOf(event->object());
        pass(event);
        return;
    }
    const std::int64_t now = m_clock.nowMs();
    const Key key{event->object(), event->type()};
    const auto held = findHeld(event);
    const auto told = m_toldAt.constFind(key);
    if (held != m_held.end() && event->type() == QAccessible::TextUpdated
        && static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved() != held->inserted) {
        // Not the text held last: the texts are told one by one, as they came.
        tellHeldOf(event->object());
        m_toldAt.insert(key, now);
        pass(event);
        return;
    }
    if (held == m_held.end() && (told == m_toldAt.constEnd() || now - *told >= m_intervalMs)) {
        forgetQuietControls(now);
        m_toldAt.insert(key, now);
        pass(event);
        return;
    }
    hold(event, told == m_toldAt.constEnd() ? now : *told + m_intervalMs, now);
}

std::vector<AnnouncementPacer::Held>::iterator AnnouncementPacer::findHeld(const QAccessibleEvent* event)
{
    return std::find_if(m_held.begin(), m_held.end(), [event](const Held& each) {
        return each.control == event->object() && each.type == event->type();
    });
}

void AnnouncementPacer::hold(QAccessibleEvent* event, std::int64_t due, std::int64_t now)
{
    auto held = findHeld(event);
    if (held == m_held.end()) {
        m_held.push_back({event->object(), event->type(), {}, {}, {}, due});
        held = m_held.end() - 1;
        if (event->type() == QAccessible::TextUpdated)
            held->removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
        arm(due, now);
    }
    if (event->type() == QAccessible::ValueChanged)
        held->value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (event->type() == QAccessible::TextUpdated)
        held->inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
}

void AnnouncementPacer::arm(std::int64_t due, std::int64_t now)
{
    if (m_later->isEnabled() && m_armedFor <= due)
        return;
    m_armedFor = due;
    m_later->setInterval(static_cast<int>(std::max<std::int64_t>(due - now, 1)));
    m_later->setEnabled(true);
}

void AnnouncementPacer::tellHeld(std::size_t index)
{
    const Held held = m_held[index];
    m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(index));
    if (!held.control)
        return;
    m_toldAt.insert({held.control.data(), held.type}, m_clock.nowMs());
    // The name and the description are read from the control as it is now.
    switch (held.type) {
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent event(held.control.data(), held.value);
        pass(&event);
        return;
    }
    case QAccessible::TextUpdated: {
        QAccessibleTextUpdateEvent event(held.control.data(), 0, held.removed, held.inserted);
        pass(&event);
        return;
    }
    default: {
        QAccessibleEvent event(held.control.data(), held.type);
        pass(&event);
        return;
    }
    }
}

void AnnouncementPacer::tellHeldOf(const QObject* control)
{
    for (std::size_t index = 0; index < m_held.size();) {
        if (m_held[index].control == control)
            tellHeld(index);
        else
            ++index;
    }
}

void AnnouncementPacer::tellDue()
{
    m_later->setEnabled(false);
    const std::int64_t now = m_clock.nowMs();
    std::optional<std::int64_t> next;
    for (std::size_t index = 0; index < m_held.size();) {
        if (m_held[index].due <= now) {
            tellHeld(index);
            continue;
        }
        next = std::min(next.value_or(m_held[index].due), m_held[index].due);
        ++index;
    }
    if (next)
        arm(*next, now);
}

void AnnouncementPacer::forgetHeldOf(const QObject* control)
{
    // A control being destroyed is no longer what it was made as; its last value is not asked.
    std::erase_if(m_held, [control](const Held& each) { return each.control == control; });
}

void AnnouncementPacer::tellAllHeld()
{
    m_later->setEnabled(false);
    while (!m_held.empty())
        tellHeld(0);
}

void AnnouncementPacer::forgetQuietControls(std::int64_t now)
{
    if (m_toldAt.size() < kRememberedControls)
        return;
    for (auto told = m_toldAt.begin(); told != m_toldAt.end();) {
        if (now - *told >= m_intervalMs)
            told = m_toldAt.erase(told);
        else
            ++told;
    }
}

} // namespace linkverifier
