#pragma once
// The link information window: the pages visited and the links checked since the program
// started, with the spill files their older entries went to. It follows the running lists of the
// shared state; the failure records and the runs fill them.

#include "linkverifier/windows/Services.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace linkverifier {

class RunningList;
struct SitepatrolState;

class TfrmLinkInformation : public QDialog {
    Q_OBJECT

public:
    TfrmLinkInformation(SitepatrolState& state, ScreenSize screen, QWidget* parent = nullptr);
    ~TfrmLinkInformation() override;

    void FormCreate();
    void FormShow();
    // The entry or spill file clicked, in memoInfo; a spill file double-clicked, in a list window.
    void lstPagesClick();
    void lstLinksClick();
    void lstPageDiskClick();
    void lstLinkDiskClick();
    void lstPageDiskDblClick();
    void lstLinkDiskDblClick();
    // Closes every list window.
    void FormClose();
    // The window the list windows are placed against.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // The two counts.
    void refreshCounts();

    QListWidget* lstPages = nullptr;
    QListWidget* lstLinks = nullptr;
    QListWidget* lstPageDisk = nullptr;
    QListWidget* lstLinkDisk = nullptr;
    QLabel* lblPages = nullptr;
    QLabel* lblLinks = nullptr;
    QPlainTextEdit* memoInfo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void follow(const RunningList& list, QListWidget* entries, QListWidget* diskFiles);
    void showSelected(const QListWidget* list, const QString& before);
    void openSpillFile(const QListWidget* list, const RunningList& source, const QString& caption);

    SitepatrolState& m_state;
    ScreenSize m_screen;
    bool m_centred = false;
    QWidget* m_mainWindow = nullptr;
};

} // namespace linkverifier
