/*
 * Builds the about dialog: two large title labels, three caption lines and an OK button that
 * closes the box. A 100 ms timer gives the title labels a new text colour on each tick, drawn from
 * the shared random generator. The dialog has a fixed size, is centred on its screen when it is
 * built, and asks the launcher to play a sound from a MEDIA folder under the program's own folder.
 */
#include "colourpickers/tintsmith/windows/frmAbout.h"

#include "colourpickers/tintsmith/logic/BasicRandom.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/TimeSource.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <filesystem>

namespace tintsmith {
namespace {

// 4350 x 2730 twips.
constexpr int kAboutWidth = 290;
constexpr int kAboutHeight = 182;

// The parent widget takes ownership of the label; the object name keeps the label's form name on
// it.
QLabel* centredLabel(const char* text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFont titleFont()
{
    // The named face may be absent, so the sans-serif hint lets Qt fall back to a similar face at
    // the same 18 points, bold.
    QFont font(QStringLiteral("MS Sans Serif"), 18, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

frmAbout::frmAbout(Services services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About the Tintsmith v3.0"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kAboutWidth, kAboutHeight);
    // The whole dialog drops to 8 points; the two title labels override this with titleFont
    // afterwards.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    Label1 = centredLabel("The Tagvault", "Label1", this);
    Label5 = centredLabel("Tintsmith v3.0", "Label5", this);
    Label1->setFont(titleFont());
    Label5->setFont(titleFont());
    layout->addWidget(Label1);
    layout->addWidget(Label5);
    layout->addWidget(centredLabel("Developed for use with the Tagvault only", "Label2", this));
    layout->addWidget(centredLabel("For page authors who work by hand", "Label3", this));
    layout->addWidget(centredLabel("With thanks to every scheme maker", "Label4", this));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // The interval of 100 ms gives ten colour changes a second; the callback reaches both title
    // labels, so it is set up only after they exist.
    Timer = m_services.time.createTimer();
    Timer->setOnTimer([this] { Timer_Timer(); });
    Timer->setInterval(100);
    Timer->setEnabled(true);

    centreOnScreen();
    // WindowsDirectory returns the program's own folder, so the sound is looked for at that
    // folder/MEDIA/The Microsoft Sound.wav, built with the platform's separators.
    const std::filesystem::path sound = std::filesystem::path(WindowsDirectory()) / "MEDIA" / "The Microsoft Sound.wav";
    m_services.launcher.playSound(sound.string());
}

frmAbout::~frmAbout() = default;

std::string frmAbout::WindowsDirectory()
{
    return platform::programFolder("tintsmith").string();
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::Timer_Timer()
{
    // Label1's palette is copied, changed and then set on both title labels, so the two always
    // show the same colour on each tick.
    const std::uint32_t colour = nextTitleColour(m_services.random);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour)));
    Label1->setPalette(palette);
    Label5->setPalette(palette);
}

void frmAbout::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Example: a 1920 x 1080 screen at the origin puts the 290 x 182 box at (815, 449); the
    // integer division drops the half pixel.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

} // namespace tintsmith
