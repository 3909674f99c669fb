// The main window's page fetch: the location box with its go button, Open File, the clicks of the
// link and page lists and the read timer, wired to the network engine over the window's view.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace linkverifier {

namespace {

// Hands the keys typed into the location box to its key handler, which may swallow them.
class LocationKeys : public QObject {
public:
    explicit LocationKeys(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        char key = 0;
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            key = '\r';
        else if (const QString text = press->text(); !text.isEmpty() && text.front().isPrint())
            key = static_cast<char>(text.front().toLatin1() ? text.front().toLatin1() : '?');
        else
            return false; // cursor and editing keys are the box's own
        const char typed = key;
        m_form.guarded([this, &key] { m_form.edURLKeyPress(key); });
        return key == 0 || typed == '\r';
    }

private:
    TfrmSitepatrol& m_form;
};

} // namespace

void TfrmSitepatrol::wireFetch()
{
    m_fetchView = std::make_unique<SitepatrolFetchView>(*this);
    refresh();
    m_networkEngine = std::make_unique<NetworkEngine>(NetworkEngine::Collaborators {
        m_state, *m_fetchView, m_timers, m_failures, m_spiller, m_services.pump, m_services.cursor,
        m_services.dialogs, m_services.clock});
    m_timers.tmrBaseRead->setOnTimer([this] { guarded([this] { tmrBaseReadTimer(); }); });

    m_locationKeys = std::make_unique<LocationKeys>(*this);
    edURL->installEventFilter(m_locationKeys.get());
    connect(edURL, &QLineEdit::textChanged, this, [this] { guarded([this] { edURLChange(); }); });
    connect(btnLocation, &QAbstractButton::clicked, this, [this] { guarded([this] { btnLocationClick(); }); });
    for (QListWidget* list : {lstURLList, lstPageList})
        connect(list, &QListWidget::itemClicked, this, [this, list] { guarded([this, list] { lstURLListClick(list); }); });
}

TfrmInformation* TfrmSitepatrol::informationWindow() const
{
    return m_information.data();
}

void TfrmSitepatrol::btnLocationClick()
{
    m_networkEngine->fetch.btnLocationClick();
}

void TfrmSitepatrol::edURLKeyPress(char& key)
{
    m_networkEngine->fetch.edURLKeyPress(key);
}

void TfrmSitepatrol::edURLChange()
{
    m_fetchView->setEnabled(Command::btnLocation, locationButtonEnabled(m_state, platform::fromQString(edURL->text())));
}

void TfrmSitepatrol::sbOpenFileClick()
{
    m_networkEngine->fetch.sbOpenFileClick();
}

void TfrmSitepatrol::lstURLListClick(QListWidget* list)
{
    if (const QListWidgetItem* selected = list->currentItem())
        lblHintURL->setText(selected->text());
}

void TfrmSitepatrol::tmrBaseReadTimer()
{
    m_networkEngine->fetch.tmrBaseReadTimer();
}

} // namespace linkverifier
