/*
 * A settings dialog with an editable On/Off combo for the start-up animation and two path boxes,
 * each with a button that fills it in. Values move between the widgets and m_state through refresh
 * and readBoxes. OptionsSettings loads the state in Form_Load, stores it on OK and merges in what
 * the pickers return. The working-directory button runs m_openPicker, by default a modal
 * frmOpenDir that calls back workingDirectoryChosen; the browser button asks the dialog service
 * for a file.
 */
#include "statusbarbuilder/windows/Options.h"

#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/SingleLineValidator.h"
#include "statusbarbuilder/windows/WindowPlacement.h"
#include "statusbarbuilder/windows/frmOpenDir.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace statusbarbuilder {

using platform::fromQString;
using platform::toQString;

namespace {

constexpr const char* kExplanation =
    "This screen allows you to customise Tickerly options. Turning the Startup screen animation off "
    "will reduce the time it takes to load Tickerly.  You must select a working directory, if you wish "
    "to view your links in Preview mode.  You must also select a browser in order to preview files "
    "from within Tickerly.  ";

QLabel* addLabel(QWidget* parent, const char* text, int x, int y, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(x, y, width, 20);
    return label;
}

} // namespace

Options::Options(ProgramContext& context, TickerlyIni& ini, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
    , m_ini(ini)
    , m_services(services)
    , m_settings(context, ini)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Tickerly Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 300);

    auto* explanation = new QLabel(QString::fromLatin1(kExplanation), this);
    explanation->setObjectName(QStringLiteral("Label4"));
    explanation->setWordWrap(true);
    explanation->setGeometry(12, 8, 376, 84);

    QLabel* splashLabel = addLabel(this, "Startup Screen ", 12, 104, 120);
    CombSplash = new QComboBox(this);
    CombSplash->setObjectName(QStringLiteral("CombSplash"));
    // Being editable, the combo accepts text other than On or Off; the validator only keeps that
    // text to one line.
    CombSplash->setEditable(true);
    CombSplash->addItems({QStringLiteral("On"), QStringLiteral("Off")});
    CombSplash->setGeometry(136, 102, 100, 24);
    CombSplash->setAccessibleName(splashLabel->text());
    CombSplash->setValidator(new SingleLineValidator(CombSplash));
    splashLabel->setBuddy(CombSplash);

    // Each path box with its label above it and the button that fills it in.
    const PathRow paths[] = {
        {"Please select your working directory", &txtWorking, "txtWorking", 136, "Image1", QStyle::SP_DirOpenIcon,
         "Select working directory", &Options::Image1_Click},
        {"Please select your Browser", &txtBrowserFile, "txtBrowserFile", 192, "Picture6", QStyle::SP_FileDialogStart,
         "Select browser", &Options::Picture6_Click},
    };
    for (const PathRow& row : paths)
        addPathRow(row);
    // Only the browser box selects all of its text when it gains focus.
    txtBrowserFile->installEventFilter(this);

    buildButtons();

    // exec blocks until the picker closes. A picker that is opened calls workingDirectoryChosen on
    // this dialog before it returns.
    m_openPicker = [](Options& options) {
        frmOpenDir picker(options);
        picker.exec();
    };
    // This must come last, because refresh writes into the combo and boxes created above.
    Form_Load();
}

void Options::buildButtons()
{
    struct Button {
        const char* caption;
        const char* name;
        int x;
        bool isDefault;
        void (Options::*command)();
    };
    for (const Button& button : {Button{"&Ok", "butOk", 200, true, &Options::butOk_Click},
                                 Button{"&Cancel", "butCancel", 298, false, &Options::butCancel_Click}}) {
        auto* push = new QPushButton(QString::fromLatin1(button.caption), this);
        push->setObjectName(QString::fromLatin1(button.name));
        push->setGeometry(button.x, 258, 88, 28);
        push->setDefault(button.isDefault);
        // The member-function pointer runs on this dialog.
        connect(push, &QPushButton::clicked, this, button.command);
    }
}

void Options::addPathRow(const PathRow& row)
{
    QLabel* label = addLabel(this, row.label, 12, row.y, 300);
    QLineEdit* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(row.boxName));
    box->setGeometry(12, row.y + 22, 340, 24);
    box->setAccessibleName(label->text());
    box->setValidator(new SingleLineValidator(box));
    *row.box = box;
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(row.buttonName));
    button->setIcon(style()->standardIcon(row.icon));
    button->setGeometry(358, row.y + 20, 28, 28);
    button->setAccessibleName(QString::fromLatin1(row.buttonDescription));
    connect(button, &QToolButton::clicked, this, row.command);
}

void Options::Form_Load()
{
    centreOnScreen(*this);
    // The loaded state replaces the whole of m_state before the widgets are filled from it.
    m_state = m_settings.Form_Load();
    refresh();
}

void Options::refresh()
{
    CombSplash->setCurrentText(toQString(m_state.CombSplash));
    txtWorking->setText(toQString(m_state.txtWorking));
    txtBrowserFile->setText(toQString(m_state.txtBrowserFile));
}

void Options::readBoxes()
{
    m_state.CombSplash = fromQString(CombSplash->currentText());
    m_state.txtWorking = fromQString(txtWorking->text());
    m_state.txtBrowserFile = fromQString(txtBrowserFile->text());
}

void Options::butOk_Click()
{
    // Edits typed into the boxes reach m_state only here, before it is stored.
    readBoxes();
    m_settings.butOk_Click(m_state);
    // The handler is optional; without it OK only stores the settings.
    if (m_onApplied)
        m_onApplied(m_state.txtBrowserFile);
    // accept records the dialog's result before close ends the window.
    accept();
    close();
}

void Options::butCancel_Click()
{
    reject();
    close();
}

void Options::Picture6_Click()
{
    // An empty result means the file dialog was cancelled; the boxes stay as they are.
    const auto chosen = m_services.dialogs.openFile({});
    if (!chosen)
        return;
    // Pending edits in the other boxes are read first, so refresh does not overwrite them with
    // older state.
    readBoxes();
    m_settings.browserChosen(m_state, chosen->fileName);
    refresh();
}

void Options::Image1_Click()
{
    if (m_openPicker)
        m_openPicker(*this);
}

void Options::workingDirectoryChosen(const std::string& folder)
{
    // As with the browser, unsaved edits are taken into m_state before the chosen folder is merged
    // and shown.
    readBoxes();
    m_settings.workingDirectoryChosen(m_state, folder);
    refresh();
}

std::string Options::browserFileText() const
{
    return fromQString(txtBrowserFile->text());
}

bool Options::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBrowserFile && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtBrowserFile, [box = txtBrowserFile] { box->selectAll(); });
    // The event is passed on, not consumed, so the box still receives focus normally.
    return QDialog::eventFilter(watched, event);
}

} // namespace statusbarbuilder
