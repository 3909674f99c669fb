#pragma once
// The widest of many one-line texts in one font, as a list that shows every entry whole needs it.
// Laying out each of a hundred thousand texts would take a good part of a second; a text of
// printable ASCII characters is taken as the sum of its characters' own widths, with a margin
// that keeps it above its width as drawn, and only other texts are laid out.

#include <QFont>
#include <QFontMetrics>
#include <QStringView>

#include <array>

namespace linkverifier {

class WidestText {
public:
    explicit WidestText(const QFont& font);

    // Counts the text in.
    void add(QStringView text);
    // The width of the widest text counted in since the start or the last clear, in pixels.
    int widest() const { return m_widest; }
    void clear() { m_widest = 0; }

private:
    // At least the text's width as drawn, or -1 when the text has characters the table does not
    // hold.
    int upperBound(QStringView text) const;

    QFontMetrics m_metrics;
    // The widths of the printable ASCII characters, each on its own; -1 for the others.
    std::array<int, 128> m_ascii{};
    int m_widest = 0;
};

} // namespace linkverifier
