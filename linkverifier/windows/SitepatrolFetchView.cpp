/*
 * Implements the fetch's view interface on the main window's Qt controls: the location box, the
 * labels, the status light, the gauge, the progress window, the link and page lists and the HTML
 * pane. The engine calls the setters, and each one maps a count or an enum onto the matching
 * control. Counts are clamped into a progress bar's int range. Command changes are not drawn here
 * but passed on through the commandsChanged callback. The progress window is asked for afresh on
 * every call and skipped while there is none. List entries keep their original bytes, so what the
 * engine puts in comes back unchanged.
 */
#include "linkverifier/windows/SitepatrolFetchView.h"

#include "linkverifier/logic/fetch/PagePreparation.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/QtText.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <exception>

namespace linkverifier {

namespace {

int barValue(std::size_t value)
{
    // QProgressBar takes an int, so any count above INT_MAX shows as INT_MAX.
    return static_cast<int>(std::min<std::size_t>(value, INT_MAX));
}

// A bar from 0 to 0 would show Qt's busy animation, as if work went on: nothing to do shows empty.
int barMaximum(std::size_t maximum)
{
    // For example, a maximum of 0 gives the range 0 to 1, and the bar shows empty at position 0.
    return std::max(barValue(maximum), 1);
}

// Each entry keeps its bytes beside the text it shows, so that a link written in an 8-bit
// encoding comes back out of the list as it went in.
constexpr int kBytesRole = Qt::UserRole;

StringList entriesOf(const QListWidget& list)
{
    StringList entries;
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        // Entries added by fill() carry their bytes. An item without them falls back to its shown
        // text, converted back.
        const QVariant bytes = item->data(kBytesRole);
        entries.push_back(bytes.isValid() ? bytes.toByteArray().toStdString() : platform::fromQString(item->text()));
    }
    return entries;
}

// Fills the list in one go: the items are made first and then handed over, so that the list
// is laid out once however many entries there are.
void fill(QListWidget& list, const StringList& entries)
{
    list.clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries)
        texts.push_back(platform::toQString(entry));
    // addItems appends in order, so row i in the loop below matches entries[i].
    list.addItems(texts);
    for (int row = 0; row < list.count(); ++row) {
        const std::string& entry = entries[static_cast<std::size_t>(row)];
        list.item(row)->setData(kBytesRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
    }
}

// What the status light tells a screen reader, which cannot see its colour.
QString lightState(Light light)
{
    switch (light) {
    case Light::Green:
        return QStringLiteral("Working");
    case Light::Red:
        return QStringLiteral("Error");
    case Light::Gray:
        break;
    }
    // Gray, and any value outside the three cases, reads as Idle.
    return QStringLiteral("Idle");
}

} // namespace

SitepatrolFetchView::SitepatrolFetchView(const Controls& controls, std::function<TfrmInformation*()> information,
                                         std::function<void()> commandsChanged)
    : FetchView(CommandStates::atStart())
    , m_controls(controls)
    , m_information(std::move(information))
    , m_commandsChanged(std::move(commandsChanged))
{
    // Sets the gray picture and its description at once, so the light is never blank before the
    // first fetch.
    setLight(Light::Gray);
}

std::string SitepatrolFetchView::locationText() const
{
    return platform::fromQString(m_controls.edURL.text());
}

void SitepatrolFetchView::setLocationText(const std::string& text)
{
    m_controls.edURL.setText(platform::toQString(text));
}

void SitepatrolFetchView::setLocationReadOnly(bool readOnly)
{
    m_controls.edURL.setReadOnly(readOnly);
}

// The states passed in are not used here; the callback shows the commands itself.
void SitepatrolFetchView::showCommands(const CommandStates&)
{
    m_commandsChanged();
}

void SitepatrolFetchView::setText(Label label, const std::string& text)
{
    // A label value outside the cases leaves `shown` null, and nothing is written.
    QLabel* shown = nullptr;
    switch (label) {
    case Label::lblStatus:
        shown = &m_controls.lblStatus;
        break;
    case Label::lblBytesRead:
        shown = &m_controls.lblBytesRead;
        break;
    case Label::lblOfBytes:
        shown = &m_controls.lblOfBytes;
        break;
    case Label::lblHintURL:
        shown = &m_controls.lblHintURL;
        break;
    case Label::lblDocLoc:
        shown = &m_controls.lblDocLoc;
        break;
    case Label::lblProtocol:
        shown = &m_controls.lblProtocol;
        break;
    case Label::lblHost:
        shown = &m_controls.lblHost;
        break;
    case Label::lblAddress:
        shown = &m_controls.lblAddress;
        break;
    case Label::lblPort:
        shown = &m_controls.lblPort;
        break;
    }
    if (shown)
        shown->setText(platform::toQString(text));
}

void SitepatrolFetchView::setOfBytesVisible(bool visible)
{
    m_controls.lblOfBytes.setVisible(visible);
}

void SitepatrolFetchView::setLight(Light light)
{
    // Any light other than Green or Red shows the gray picture.
    const QLabel& source = light == Light::Green ? m_controls.Green
        : light == Light::Red                    ? m_controls.Red
                                                 : m_controls.Gray;
    m_controls.imgStatus.setPixmap(source.pixmap());
    // Qt announces every description it is given, a repeated one too.
    if (const QString state = lightState(light); m_controls.imgStatus.accessibleDescription() != state)
        m_controls.imgStatus.setAccessibleDescription(state);
}

void SitepatrolFetchView::setCaption(const std::string& caption)
{
    m_controls.window.setWindowTitle(platform::toQString(caption));
}

void SitepatrolFetchView::setGaugeMaximum(std::size_t maximum)
{
    m_controls.gagProgress.setRange(0, barMaximum(maximum));
}

void SitepatrolFetchView::setGaugePosition(std::size_t position)
{
    QProgressBar& gauge = m_controls.gagProgress;
    // Clamped to the bar's current maximum, so the maximum has to be set first. A position past
    // the maximum shows a full bar.
    setGaugeValue(gauge, std::min(barValue(position), gauge.maximum()));
}

void SitepatrolFetchView::showInformation(const std::string& caption, const std::string& text)
{
    TfrmInformation* information = m_information();
    if (!information)
        return;
    information->setMessage(platform::toQString(caption), platform::toQString(text));
    information->show();
}

void SitepatrolFetchView::setInformationMaximum(std::size_t maximum)
{
    if (TfrmInformation* information = m_information())
        information->setBarMaximum(barMaximum(maximum));
}

void SitepatrolFetchView::setInformationPosition(std::size_t position)
{
    // Clamped to the progress window's own maximum, as the gauge is above.
    if (TfrmInformation* information = m_information())
        information->setBarPosition(std::min(barValue(position), information->barMaximum()));
}

void SitepatrolFetchView::hideInformation()
{
    // Only a visible window is hidden, so calling this when nothing shows does nothing.
    if (TfrmInformation* information = m_information(); information && information->isVisible())
        information->hide();
}

void SitepatrolFetchView::clearViewer()
{
    m_controls.htmlView.clearDocument();
    m_title.clear();
    m_base.clear();
}

std::optional<std::string> SitepatrolFetchView::loadViewer(const StringList& lines)
{
    // Title and base are cleared first, so after a failed load they read empty instead of the
    // previous page's.
    m_title.clear();
    m_base.clear();
    // Any exception from the pane becomes the returned message; no message means the page loaded.
    try {
        m_controls.htmlView.loadStrings(lines);
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("The page could not be shown.");
    }
    m_title = platform::fromQString(m_controls.htmlView.documentTitle());
    // The base location comes from the logic's search of the lines, not from the pane.
    m_base = findBaseLocation(lines);
    return std::nullopt;
}

void SitepatrolFetchView::showViewer(bool visible)
{
    m_controls.htmlView.setVisible(visible);
}

void SitepatrolFetchView::clearLinkList()
{
    m_controls.lstURLList.clear();
}

StringList SitepatrolFetchView::linkList() const
{
    return entriesOf(m_controls.lstURLList);
}

void SitepatrolFetchView::setLinkList(const StringList& links)
{
    fill(m_controls.lstURLList, links);
}

std::size_t SitepatrolFetchView::linkListCount() const
{
    return static_cast<std::size_t>(m_controls.lstURLList.count());
}

StringList SitepatrolFetchView::pageList() const
{
    return entriesOf(m_controls.lstPageList);
}

void SitepatrolFetchView::setPageList(const StringList& pages)
{
    fill(m_controls.lstPageList, pages);
}

void SitepatrolFetchView::setPageListShown(bool shown)
{
    m_controls.panPageList.setVisible(shown);
    refreshListColumn();
}

bool SitepatrolFetchView::isPageListShown() const
{
    // isHidden reflects only explicit hiding, so this holds before the window itself is on screen.
    return !m_controls.panPageList.isHidden() && !m_controls.lstPageList.isHidden();
}

void SitepatrolFetchView::setLinkListShown(bool shown)
{
    m_controls.lstURLList.setVisible(shown);
    refreshListColumn();
}

void SitepatrolFetchView::refreshListColumn()
{
    // Uses isHidden rather than isVisible, so the column follows what was set and not whether the
    // window is shown yet.
    m_controls.panLinks.setVisible(!m_controls.lstURLList.isHidden() || !m_controls.panPageList.isHidden());
}

void SitepatrolFetchView::CancelVerification()
{
    // Does nothing until a verification run has set the callback.
    if (cancelVerification)
        cancelVerification();
}

} // namespace linkverifier
