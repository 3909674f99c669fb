#pragma once
// Keeps a one-line text box to one line, as the system's own single-line boxes do.

#include <QValidator>

namespace statusbarbuilder {

// Pasted or dropped text can bring line breaks into a QLineEdit. Every value of this program ends
// up as one "key=value" line of an INI file, where a line break would cut the value short and turn
// the rest into lines of its own, so each line break (CR LF, CR or LF) becomes one blank instead.
class SingleLineValidator : public QValidator {
public:
    explicit SingleLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};

} // namespace statusbarbuilder
