#include "linkverifier/windows/WidestText.h"

#include <algorithm>
#include <limits>

namespace linkverifier {

WidestText::WidestText(const QFont& font)
    : m_metrics(font)
{
    // Control characters (a tab above all) are drawn otherwise than on their own: not in the table.
    m_ascii.fill(-1);
    for (char16_t code = u' '; code < u'\x7f'; ++code)
        m_ascii[code] = std::max(0, m_metrics.horizontalAdvance(QChar(code)));
}

void WidestText::add(QStringView text)
{
    const int bound = upperBound(text);
    m_widest = std::max(m_widest, bound >= 0 ? bound : m_metrics.horizontalAdvance(text.toString()));
}

int WidestText::upperBound(QStringView text) const
{
    qsizetype sum = 0;
    for (const QChar character : text) {
        if (character.unicode() >= m_ascii.size() || m_ascii[character.unicode()] < 0)
            return -1;
        sum += m_ascii[character.unicode()];
    }
    // Laid out together, characters may stand a little closer or further apart than on their own
    // (kerning); the margin keeps the sum above the width of the text as it is drawn.
    sum += sum / 32 + 2;
    return static_cast<int>(std::min<qsizetype>(sum, std::numeric_limits<int>::max()));
}

} // namespace linkverifier
