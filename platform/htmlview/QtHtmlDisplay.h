#pragma once
// Stands in for the HTML display control: shows a local HTML file given by its "file:" address.

#include <QTextBrowser>
#include <QUrl>

namespace platform {

// A read-only HTML view that shows one local file at a time. The file's bytes are decoded with
// the platform's text pair and shown with the file's address as the document's base. It loads
// nothing by itself: no pictures or style sheets, nothing from the network, and a click on a
// link goes nowhere. An address that is not a readable local file shows an empty page.
class QtHtmlDisplay : public QTextBrowser {
    Q_OBJECT
public:
    explicit QtHtmlDisplay(QWidget* parent = nullptr);

    // The control's document request; true when the file was read and shown.
    bool Navigate(const QUrl& address);
    // The address shown last, empty before the first request or after a failed one.
    QUrl address() const { return m_address; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl m_address;
};

} // namespace platform
