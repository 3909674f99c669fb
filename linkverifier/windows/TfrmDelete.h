#pragma once
// The window that deletes pages from the page list: the pages in their sorted order, the chosen
// page, and a Delete button that rewrites the file without it at once. It is shown modally
// through the dialog service.

#include "linkverifier/logic/SitepatrolState.h"
#include "platform/ui/DialogService.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace linkverifier {

class TfrmDelete : public QDialog, public platform::ModalForm {
    Q_OBJECT

public:
    TfrmDelete(SitepatrolState& state, platform::DialogService& dialogs, QWidget* parent = nullptr);

    // Fills lstList with the pages, in the order given (the page list's sorted order).
    void setPages(const StringList& pages);
    // A note under the list, until a page is chosen.
    void setNote(const QString& note);

    void lstListClick();
    void btnDeleteClick();
    void btnCloseClick();
    // Rewrites "pagelist.htm" with the pages of lstList; false, after telling the user, when the
    // file cannot be written (it then stays as it was).
    bool RewritePageList();

    std::string caption() const override;
    void showModal() override;
    void close() override;

    QListWidget* lstList = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblURL = nullptr;

private:
    StringList pages(int without) const;

    SitepatrolState& m_state;
    platform::DialogService& m_dialogs;
    // The pages of lstList row by row, as read: a page in an 8-bit encoding is written back with
    // the same bytes, not as the list box's text.
    StringList m_pages;
};

} // namespace linkverifier
