/*
 * Builds the fixed-size modal lookup dialog and ties it to a LookupSession, which does the lookup
 * itself. The window passes Enter in the question box and every close request to the session, and
 * the session drives the window back through the LookupView methods for the answer, the busy
 * cursor, focus, enabling, errors and closing. Each handler call into the session runs inside
 * guarded, so a thrown exception re-enables the question box and goes to the handler given at
 * construction. The Close button, Escape, the title-bar close and close() all end in
 * m_session.close().
 */
#include "linkverifier/windows/TfrmLookup.h"

#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace linkverifier {

// The session gets this window as its view here, but the controls it reaches through that view are
// only created in the body below.
TfrmLookup::TfrmLookup(Services& services, std::function<void(std::exception_ptr)> exceptionHandler, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_exceptionHandler(std::move(exceptionHandler))
    , m_session(*this)
{
    setObjectName(QStringLiteral("frmLookup"));
    setWindowTitle(QStringLiteral("Dorvane V1.0 Lookup"));
    setModal(true);
    setFixedSize(284, 138);
    QFont system = font();
    system.setPixelSize(13);
    setFont(system);

    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    nameControl(btnClose, "btnClose", btnClose->text());
    // Not an auto-default button, so focusing Close does not make Return click it.
    btnClose->setAutoDefault(false);
    btnClose->setGeometry(100, 104, 84, 25);
    lblLookup = plainLabel(this, "lblLookup", QStringLiteral("Lookup"));
    lblLookup->setGeometry(12, 8, 260, 16);
    edLookup = new QLineEdit(this);
    nameControl(edLookup, "edLookup", lblLookup->text());
    edLookup->setGeometry(12, 26, 260, 22);
    lblLookup->setBuddy(edLookup);
    lblResult = plainLabel(this, "lblResult", QStringLiteral("Result"));
    lblResult->setGeometry(12, 54, 260, 16);
    edResult = new QLineEdit(this);
    nameControl(edResult, "edResult", lblResult->text());
    edResult->setGeometry(12, 72, 260, 22);
    // The answer box is read-only and takes focus only by click, so Tab skips it. When it does get
    // focus, edResultEnter passes focus on to Close.
    edResult->setReadOnly(true);
    edResult->setFocusPolicy(Qt::ClickFocus);
    // Tab from Close goes to the question box.
    setTabOrder(btnClose, edLookup);

    // Key presses in the question box and focus arriving in the answer box are caught in
    // eventFilter.
    edLookup->installEventFilter(this);
    edResult->installEventFilter(this);
    connect(btnClose, &QPushButton::clicked, this, [this] { guarded([this] { btnCloseClick(); }); });
    edLookup->setFocus();
}

TfrmLookup::~TfrmLookup() = default;

void TfrmLookup::SetMode(std::uint8_t mode)
{
    const std::string title = LookupSession::title(mode);
    // An empty title leaves the caption as "Lookup". The session takes the mode either way.
    if (!title.empty()) {
        lblLookup->setText(platform::toQString(title));
        edLookup->setAccessibleName(lblLookup->text());
    }
    m_session.SetMode(mode);
}

bool TfrmLookup::edLookupKeyPress(int key)
{
    // Returning false lets the key reach the box as usual. Returning true consumes Return and
    // keypad Enter.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const std::string question = platform::fromQString(edLookup->text());
    // Capturing the question by reference holds because guarded runs the lambda before returning.
    guarded([this, &question] { m_session.start(question); });
    return true;
}

void TfrmLookup::btnCloseClick()
{
    m_session.close();
}

std::string TfrmLookup::caption() const
{
    return platform::fromQString(windowTitle());
}

void TfrmLookup::showModal()
{
    exec();
}

void TfrmLookup::close()
{
    guarded([this] { btnCloseClick(); });
}

void TfrmLookup::edResultEnter()
{
    btnClose->setFocus();
}

bool TfrmLookup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edLookup && event->type() == QEvent::KeyPress)
        return edLookupKeyPress(static_cast<QKeyEvent*>(event)->key());
    // This falls through to the base filter, so the answer box still takes focus before
    // edResultEnter moves it to Close.
    if (watched == edResult && event->type() == QEvent::FocusIn)
        edResultEnter();
    return QDialog::eventFilter(watched, event);
}

void TfrmLookup::reject()
{
    // Escape and the title bar's close button close as the Close button does.
    guarded([this] { btnCloseClick(); });
}

void TfrmLookup::showAnswer(const std::string& text)
{
    edResult->setText(platform::toQString(text));
}

void TfrmLookup::setQuestionEnabled(bool enabled)
{
    edLookup->setEnabled(enabled);
}

void TfrmLookup::setBusy(bool busy)
{
    m_services.cursor.setCursor(busy ? platform::CursorShape::Busy : platform::CursorShape::Normal);
}

void TfrmLookup::focusQuestion()
{
    edLookup->setFocus();
}

void TfrmLookup::focusClose()
{
    btnClose->setFocus();
}

void TfrmLookup::closeWindow()
{
    // Set before closing, so closeRequested reports true even if exec was never entered.
    m_closeRequested = true;
    // The hourglass of a question still out goes with the window.
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    // The base reject is called directly, because this class's own reject would send the request
    // back to m_session.close.
    QDialog::reject();
}

void TfrmLookup::showError(const std::string& text)
{
    m_services.dialogs.error("Sitepatrol", text);
}

void TfrmLookup::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        // The question can be asked again whatever went wrong.
        edLookup->setEnabled(true);
        // Without a handler the exception is dropped; it is never rethrown.
        if (m_exceptionHandler)
            m_exceptionHandler(std::current_exception());
    }
}

} // namespace linkverifier
