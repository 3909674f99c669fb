#pragma once
// Labels that show a value (a folder, a status line, a count) as screen readers should hear them.

class QLabel;
class QString;

namespace platform {

// Makes `label` read out what it shows: its accessible name is always its current text, and
// `meaning` ("Current directory") becomes its accessible description. The text is shown as it
// stands, never taken for markup, so a folder named "<b>draft" shows as such.
void makeValueLabel(QLabel& label, const QString& meaning);

} // namespace platform
