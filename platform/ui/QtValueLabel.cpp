#include "platform/ui/QtValueLabel.h"

#include <QLabel>
#include <QString>

namespace platform {

void makeValueLabel(QLabel& label, const QString& meaning)
{
    // Without a name of its own a label is named by its text, and Qt tells accessibility tools
    // each time that text changes.
    label.setAccessibleName(QString());
    label.setAccessibleDescription(meaning);
    label.setTextFormat(Qt::PlainText);
}

} // namespace platform
