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
    m_CombSplash = new QComboBox(this);
    m_CombSplash->setObjectName(QStringLiteral("CombSplash"));
    m_CombSplash->setEditable(true);
    m_CombSplash->addItems({QStringLiteral("On"), QStringLiteral("Off")});
    m_CombSplash->setGeometry(136, 102, 100, 24);
    m_CombSplash->setAccessibleName(splashLabel->text());
    m_CombSplash->setValidator(new SingleLineValidator(m_CombSplash));
    splashLabel->setBuddy(m_CombSplash);

    QLabel* workingLabel = addLabel(this, "Please select your working directory", 12, 136, 300);
    m_txtWorking = new QLineEdit(this);
    m_txtWorking->setObjectName(QStringLiteral("txtWorking"));
    m_txtWorking->setGeometry(12, 158, 340, 24);
    m_txtWorking->setAccessibleName(workingLabel->text());
    m_txtWorking->setValidator(new SingleLineValidator(m_txtWorking));
    auto* image1 = new QToolButton(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    image1->setGeometry(358, 156, 28, 28);
    image1->setAccessibleName(QStringLiteral("Select working directory"));
    connect(image1, &QToolButton::clicked, this, [this] { Image1_Click(); });

    QLabel* browserLabel = addLabel(this, "Please select your Browser", 12, 192, 300);
    m_txtBrowserFile = new QLineEdit(this);
    m_txtBrowserFile->setObjectName(QStringLiteral("txtBrowserFile"));
    m_txtBrowserFile->setGeometry(12, 214, 340, 24);
    m_txtBrowserFile->setAccessibleName(browserLabel->text());
    m_txtBrowserFile->setValidator(new SingleLineValidator(m_txtBrowserFile));
    m_txtBrowserFile->installEventFilter(this);
    auto* picture6 = new QToolButton(this);
    picture6->setObjectName(QStringLiteral("Picture6"));
    picture6->setIcon(style()->standardIcon(QStyle::SP_FileDialogStart));
    picture6->setGeometry(358, 212, 28, 28);
    picture6->setAccessibleName(QStringLiteral("Select browser"));
    connect(picture6, &QToolButton::clicked, this, [this] { Picture6_Click(); });

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("butOk"));
    ok->setGeometry(200, 258, 88, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { butOk_Click(); });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("butCancel"));
    cancel->setGeometry(298, 258, 88, 28);
    connect(cancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });

    m_openPicker = [](Options& options) {
        frmOpenDir picker(options);
        picker.exec();
    };
    Form_Load();
}

void Options::Form_Load()
{
    centreOnScreen(*this);
    m_state = m_settings.Form_Load();
    refresh();
}

void Options::refresh()
{
    m_CombSplash->setCurrentText(toQString(m_state.CombSplash));
    m_txtWorking->setText(toQString(m_state.txtWorking));
    m_txtBrowserFile->setText(toQString(m_state.txtBrowserFile));
}

void Options::readBoxes()
{
    m_state.CombSplash = fromQString(m_CombSplash->currentText());
    m_state.txtWorking = fromQString(m_txtWorking->text());
    m_state.txtBrowserFile = fromQString(m_txtBrowserFile->text());
}

void Options::butOk_Click()
{
    readBoxes();
    m_settings.butOk_Click(m_state);
    if (m_onApplied)
        m_onApplied(m_state.txtBrowserFile);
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
    const auto chosen = m_services.dialogs.openFile({});
    if (!chosen)
        return;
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
    readBoxes();
    m_settings.workingDirectoryChosen(m_state, folder);
    refresh();
}

std::string Options::browserFileText() const
{
    return fromQString(m_txtBrowserFile->text());
}

bool Options::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtBrowserFile && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_txtBrowserFile, [box = m_txtBrowserFile] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace statusbarbuilder
