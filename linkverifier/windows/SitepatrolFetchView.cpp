#include "linkverifier/windows/SitepatrolFetchView.h"

#include "linkverifier/logic/fetch/PagePreparation.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/QtText.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <exception>

namespace linkverifier {

namespace {

int barValue(std::size_t value)
{
    return static_cast<int>(std::min<std::size_t>(value, INT_MAX));
}

// A bar from 0 to 0 would show Qt's busy animation, as if work went on: nothing to do shows empty.
int barMaximum(std::size_t maximum)
{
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
    list.addItems(texts);
    for (int row = 0; row < list.count(); ++row) {
        const std::string& entry = entries[static_cast<std::size_t>(row)];
        list.item(row)->setData(kBytesRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
    }
}

} // namespace

SitepatrolFetchView::SitepatrolFetchView(TfrmSitepatrol& form)
    : FetchView(CommandStates::atStart())
    , m_form(form)
{
}

std::string SitepatrolFetchView::locationText() const
{
    return platform::fromQString(m_form.edURL->text());
}

void SitepatrolFetchView::setLocationText(const std::string& text)
{
    m_form.edURL->setText(platform::toQString(text));
}

void SitepatrolFetchView::setLocationReadOnly(bool readOnly)
{
    m_form.edURL->setReadOnly(readOnly);
}

void SitepatrolFetchView::showCommands(const CommandStates&)
{
    m_form.refresh();
}

void SitepatrolFetchView::setText(Label label, const std::string& text)
{
    QLabel* shown = nullptr;
    switch (label) {
    case Label::lblStatus: shown = m_form.lblStatus; break;
    case Label::lblBytesRead: shown = m_form.lblBytesRead; break;
    case Label::lblOfBytes: shown = m_form.lblOfBytes; break;
    case Label::lblHintURL: shown = m_form.lblHintURL; break;
    case Label::lblDocLoc: shown = m_form.lblDocLoc; break;
    case Label::lblProtocol: shown = m_form.lblProtocol; break;
    case Label::lblHost: shown = m_form.lblHost; break;
    case Label::lblAddress: shown = m_form.lblAddress; break;
    case Label::lblPort: shown = m_form.lblPort; break;
    }
    if (shown)
        shown->setText(platform::toQString(text));
}

void SitepatrolFetchView::setOfBytesVisible(bool visible)
{
    m_form.lblOfBytes->setVisible(visible);
}

void SitepatrolFetchView::setLight(Light light)
{
    m_form.setLight(light);
}

void SitepatrolFetchView::setCaption(const std::string& caption)
{
    m_form.setWindowTitle(platform::toQString(caption));
}

void SitepatrolFetchView::setGaugeMaximum(std::size_t maximum)
{
    m_form.gagProgress->setRange(0, barMaximum(maximum));
}

void SitepatrolFetchView::setGaugePosition(std::size_t position)
{
    QProgressBar& gauge = *m_form.gagProgress;
    setGaugeValue(gauge, std::min(barValue(position), gauge.maximum()));
}

void SitepatrolFetchView::showInformation(const std::string& caption, const std::string& text)
{
    TfrmInformation* information = m_form.informationWindow();
    if (!information)
        return;
    information->setWindowTitle(platform::toQString(caption));
    information->lblInformation->setText(platform::toQString(text));
    information->show();
}

void SitepatrolFetchView::setInformationMaximum(std::size_t maximum)
{
    if (TfrmInformation* information = m_form.informationWindow())
        information->pbStatus->setRange(0, barMaximum(maximum));
}

void SitepatrolFetchView::setInformationPosition(std::size_t position)
{
    if (TfrmInformation* information = m_form.informationWindow())
        information->pbStatus->setValue(std::min(barValue(position), information->pbStatus->maximum()));
}

void SitepatrolFetchView::hideInformation()
{
    if (TfrmInformation* information = m_form.informationWindow(); information && information->isVisible())
        information->hide();
}

void SitepatrolFetchView::clearViewer()
{
    m_form.htmlView->clearDocument();
    m_title.clear();
    m_base.clear();
}

std::optional<std::string> SitepatrolFetchView::loadViewer(const StringList& lines)
{
    m_title.clear();
    m_base.clear();
    try {
        m_form.htmlView->loadStrings(lines);
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("The page could not be shown.");
    }
    m_title = platform::fromQString(m_form.htmlView->documentTitle());
    m_base = findBaseLocation(lines);
    return std::nullopt;
}

void SitepatrolFetchView::showViewer(bool visible)
{
    m_form.htmlView->setVisible(visible);
}

void SitepatrolFetchView::clearLinkList()
{
    m_form.lstURLList->clear();
}

StringList SitepatrolFetchView::linkList() const
{
    return entriesOf(*m_form.lstURLList);
}

void SitepatrolFetchView::setLinkList(const StringList& links)
{
    fill(*m_form.lstURLList, links);
}

std::size_t SitepatrolFetchView::linkListCount() const
{
    return static_cast<std::size_t>(m_form.lstURLList->count());
}

StringList SitepatrolFetchView::pageList() const
{
    return entriesOf(*m_form.lstPageList);
}

void SitepatrolFetchView::setPageList(const StringList& pages)
{
    fill(*m_form.lstPageList, pages);
}

void SitepatrolFetchView::setPageListShown(bool shown)
{
    m_form.panPageList->setVisible(shown);
    m_form.refreshListColumn();
}

bool SitepatrolFetchView::isPageListShown() const
{
    return !m_form.panPageList->isHidden() && !m_form.lstPageList->isHidden();
}

void SitepatrolFetchView::CancelVerification()
{
    if (cancelVerification)
        cancelVerification();
}

} // namespace linkverifier
