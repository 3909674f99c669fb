/*
 * Implements Clipboard on the application's clipboard, converting between std::string and QString
 * through the QtText helpers. A QGuiApplication must exist before any call.
 */
#include "platform/ui/QtClipboard.h"

#include "platform/ui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void QtClipboard::setText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::string QtClipboard::text() const
{
    return fromQString(QGuiApplication::clipboard()->text());
}

bool QtClipboard::hasText() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData may be null, and hasText reports the text format, which may hold an empty string.
    return data && data->hasText();
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace platform
