/*
 * Turns a system-clock instant into local date or time text in the system locale's formats, going
 * through a QDateTime built from milliseconds since the epoch. longTime uses withoutZone to drop
 * the time-zone letters from the locale's long time format. It then keeps the last text for each
 * whole second, unless the format shows milliseconds.
 */
#include "platform/ui/QtDateTimeTexts.h"

#include "platform/ui/QtText.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

namespace {

QDateTime localOf(std::chrono::system_clock::time_point instant)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms);
}

} // namespace

std::string QtDateTimeTexts::shortDate(std::chrono::system_clock::time_point instant) const
{
    return fromQString(QLocale::system().toString(localOf(instant).date(), QLocale::ShortFormat));
}

std::string QtDateTimeTexts::longDate(std::chrono::system_clock::time_point instant) const
{
    return fromQString(QLocale::system().toString(localOf(instant).date(), QLocale::LongFormat));
}

std::string QtDateTimeTexts::longTime(std::chrono::system_clock::time_point instant) const
{
    // Instants within one whole second share a key: 12:00:05.300 and 12:00:05.900 both floor to
    // 12:00:05 and reuse the stored text.
    const auto second = std::chrono::floor<std::chrono::seconds>(instant);
    if (m_longTimeSecond == second)
        return m_longTimeText;
    const QLocale locale = QLocale::system();
    const std::string format = withoutZone(fromQString(locale.timeFormat(QLocale::LongFormat)));
    std::string text = fromQString(locale.toString(localOf(instant).time(), toQString(format)));
    // A format that shows milliseconds changes within the second.
    if (format.find('z') == std::string::npos) {
        m_longTimeSecond = second;
        m_longTimeText = text;
    }
    return text;
}

std::string QtDateTimeTexts::withoutZone(const std::string& format)
{
    std::string kept;
    bool quoted = false;
    for (char c : format) {
        if (c == '\'')
            quoted = !quoted;
        // A 't' between quotes is literal text and stays, so "h:mm 'at' t" keeps 'at' and drops
        // only the last t.
        if (c == 't' && !quoted)
            continue;
        kept += c;
    }
    // The spaces a dropped letter leaves at either end are trimmed, and a format of nothing but
    // spaces gives an empty text.
    const auto first = kept.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

} // namespace platform
