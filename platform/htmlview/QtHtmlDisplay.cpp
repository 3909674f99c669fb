#include "platform/htmlview/QtHtmlDisplay.h"

#include "platform/runtime/Files.h"
#include "platform/ui/QtText.h"

#include <QTextDocument>

namespace platform {

QtHtmlDisplay::QtHtmlDisplay(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

bool QtHtmlDisplay::Navigate(const QUrl& address)
{
    m_address.clear();
    clear();
    if (!address.isLocalFile())
        return false;
    const auto bytes = readFile(address.toLocalFile().toStdString());
    if (!bytes)
        return false;
    document()->setBaseUrl(address);
    setHtml(toQString(*bytes));
    m_address = address;
    return true;
}

QVariant QtHtmlDisplay::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace platform
