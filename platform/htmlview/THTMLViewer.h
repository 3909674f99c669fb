#pragma once
// Stands in for the HTML viewer component: shows an HTML document given as lines, over
// QTextBrowser. It loads nothing by itself (no pictures, style sheets, files or network), follows
// only "#" anchors inside the document, and of a document's forms it shows only the submit
// buttons: real push buttons in the places the document keeps for them, so the keyboard and
// screen readers reach them as buttons. Pressing one raises OnFormSubmit (as does submitForm()).
// A run of text in which no line may break and which is longer than kLongestRunLine characters
// it shows in lines of that many characters, which finding and copying take as one run.

#include "platform/htmlview/HtmlForms.h"
#include "platform/runtime/TextCodec.h"
#include "platform/ui/DialogService.h"

#include <QTextBrowser>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace platform {

enum class FindCase { Ignore, Match };

class THTMLViewer : public QTextBrowser {
    Q_OBJECT

public:
    // Large enough for a fetched page of 16 MB with a line end after each of its lines. The pane
    // lays out no more than it can at once: a page that long is cut to its first lines before it
    // comes here, and a long run in which no line may break is shown in lines (breakLongRuns).
    static constexpr std::size_t kDefaultDocumentLimit = 17 * 1024 * 1024;
    // A document of up to this many characters is laid out whole as it is loaded; a longer one
    // in steps while the window goes on answering.
    static constexpr int kWholeLayoutCharacters = 400'000;

    explicit THTMLViewer(QWidget* parent = nullptr);
    ~THTMLViewer() override;

    // The largest document loadStrings accepts, in bytes with a line end after every line.
    void setDocumentLimit(std::size_t bytes) { m_documentLimit = bytes; }
    std::size_t documentLimit() const { return m_documentLimit; }

    // Shows the lines, each followed by a line end, as one document. A document above the
    // limit raises EHTMLError and leaves the view empty.
    void loadStrings(const std::vector<std::string>& lines);
    void clearDocument();

    // The vertical scroll position in pixels; setting it also moves the find position there.
    int position() const;
    void setPosition(int pixels);

    // Finds the text from the find position on, selects it and scrolls it to the middle of the
    // pane; false when it is not there. A long run shown in lines is searched as one run.
    bool findText(const std::string& text, FindCase findCase = FindCase::Ignore);

    // Prints pages `fromPage` to `toPage` (1-based; a range past the end stops at the last page).
    // False when printing could not begin.
    bool printPages(int fromPage, int toPage, const PrintSetup& setup);

    // The proportional and the preformatted font, and the size in points.
    void setDefaultFonts(const QString& proportional, const QString& preformatted, int pointSize);

    const std::vector<HtmlForm>& forms() const { return m_forms; }
    // Raises OnFormSubmit for the index-th form of the document; an index out of range does nothing.
    void submitForm(std::size_t index);

    // What moving onto a link and clicking it do, by the mouse, the keyboard or a test.
    void coverHotSpot(const QString& source);
    void clickHotSpot(const QString& source);

    // The link under the mouse changed; "" when the mouse left every link.
    std::function<void(const std::string& source)> OnHotSpotCovered;
    // A link was clicked. Unless the handler sets `handled`, a "#" link scrolls to its anchor.
    std::function<void(const std::string& source, bool& handled)> OnHotSpotClick;
    // True before a document is laid out, false after.
    std::function<void(bool processing)> OnProcessing;
    std::function<void(const std::string& method, const std::string& action)> OnFormSubmit;
    // Receives what an event handler throws, which Qt's event loop cannot carry.
    std::function<void(std::exception_ptr)> OnException;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    // What copying and dragging give: the selection, with a long run shown in lines as one run.
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct FormButton {
        QPushButton* button = nullptr;
        int position = -1; // of the picture that keeps its place
    };

    void finishShortLayout();
    // Scrolls the selection to the middle of the pane, as far as the page goes.
    void showSelection();
    void anchorActivated(const QUrl& url);
    // Shows the page in a document of its own, laid out only once its long runs are broken.
    void showPage(const QString& html);
    void watchLayout();
    void processing(bool on);
    void guarded(const std::function<void()>& action);
    void makeFormButtons(const std::vector<SubmitButton>& buttons, TextEncoding encoding);
    void removeFormButtons();
    // Finds the pictures that keep the buttons' places, once the document is loaded.
    void findFormButtonPlaces();
    // Lays each button over its picture, where the document's layout and scrolling put it.
    void moveFormButtons();
    // The index of the button a picture name stands for.
    std::optional<std::size_t> formButtonIndex(const QString& name) const;
    // Scrolls the pane so that a button that got the focus shows whole.
    void showFormButton(const QPushButton& button);

    std::size_t m_documentLimit = kDefaultDocumentLimit;
    std::vector<HtmlForm> m_forms;
    std::vector<FormButton> m_formButtons;
    QMetaObject::Connection m_layoutChanges;
    bool m_movingButtons = false;
    QString m_coveredSource;
    QString m_pressedSource;
};

} // namespace platform
