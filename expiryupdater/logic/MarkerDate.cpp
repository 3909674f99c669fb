#include "expiryupdater/logic/MarkerDate.h"

#include <algorithm>
#include <ctime>

namespace expiryupdater {

namespace {

constexpr std::size_t kMaxFieldLength = 3;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a number the way the C library's decimal conversion does: blanks and a sign first,
// then digits up to the first non-digit; 0 when there is no digit. Fields are short, so the
// value cannot overflow.
int decimalValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// The text up to the next "/" from `from`, which moves past the "/"; nothing when there is no
// "/" or the field is longer than a month or a day can be.
bool takeField(std::string_view line, std::size_t& from, std::string_view& field)
{
    const std::size_t slash = line.find('/', from);
    if (slash == std::string_view::npos || slash - from > kMaxFieldLength)
        return false;
    field = line.substr(from, slash - from);
    from = slash + 1;
    return true;
}

bool isFourDigitYear(std::string_view line, std::size_t from)
{
    if (line.size() < from + 4)
        return false;
    for (std::size_t i = from; i < from + 4; ++i) {
        if (!isDigit(line[i]))
            return false;
    }
    return true;
}

// The year written at `from`: four digits as they stand, or two characters with the century
// chosen so that "96" is 1996 and "26" is 2026. 0 for a year that cannot be meant.
int readYear(std::string_view line, std::size_t from)
{
    if (isFourDigitYear(line, from))
        return decimalValue(line.substr(from, 4));
    const int shortYear = decimalValue(line.substr(std::min(from, line.size()), 2));
    if (shortYear < 0)
        return 0;
    return shortYear < 70 ? 2000 + shortYear : 1900 + shortYear;
}

} // namespace

TimeValue makeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = 0;
    const std::time_t value = std::mktime(&fields);
    return value < 0 ? -1 : static_cast<TimeValue>(value);
}

bool ParseMarkerDate(std::string_view line, TimeValue& date, std::size_t position)
{
    std::size_t at = std::min(position, line.size());
    while (at < line.size() && line[at] == ' ')
        ++at;
    std::string_view monthText;
    std::string_view dayText;
    if (!takeField(line, at, monthText) || !takeField(line, at, dayText))
        return false;
    const int month = decimalValue(monthText);
    const int day = decimalValue(dayText);
    const int year = readYear(line, at);
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900 || year > 9999)
        return false;
    date = makeLocalTime(year, month, day);
    return true;
}

} // namespace expiryupdater
