/*
 * Accepts every input and replaces each line break in it with one blank, keeping the cursor on the
 * same character.
 */
#include "statusbarbuilder/windows/SingleLineValidator.h"

#include <algorithm>

namespace statusbarbuilder {

SingleLineValidator::SingleLineValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State SingleLineValidator::validate(QString& input, int& position) const
{
    // Text without CR or LF is accepted unchanged.
    if (!input.contains(QLatin1Char('\r')) && !input.contains(QLatin1Char('\n')))
        return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int joinedPosition = position;
    for (qsizetype at = 0; at < input.size(); ++at) {
        const QChar character = input.at(at);
        // The LF of a CR LF pair is dropped and its CR becomes the blank. For "a\r\nb" with the
        // cursor at 4 the result is "a b" with the cursor at 3.
        const bool pairedLineFeed = character == QLatin1Char('\n') && at > 0 && input.at(at - 1) == QLatin1Char('\r');
        if (pairedLineFeed) {
            if (at < position)
                --joinedPosition;
            continue;
        }
        joined += character == QLatin1Char('\r') || character == QLatin1Char('\n') ? QLatin1Char(' ') : character;
    }
    input = joined;
    // The cursor is kept within the shortened text.
    position = static_cast<int>(std::clamp<qsizetype>(joinedPosition, 0, joined.size()));
    return Acceptable;
}

} // namespace statusbarbuilder
