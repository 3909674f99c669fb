#pragma once
// A small list window that shows a list file or the current page list: the list, and under it
// the chosen entry in full. Any number may be open; each frees itself when closed.

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace linkverifier {

class TfrmOpenList : public QDialog {
    Q_OBJECT

public:
    // `mainWindow` is the window the new one is placed against: 8 pixels left of its left edge
    // and half its own height above its top. The window has no owner and may be off the screen.
    explicit TfrmOpenList(const QWidget* mainWindow);

    void FormCreate(const QWidget* mainWindow);
    void lstListClick();
    void FormClose();
    void setEntries(const std::vector<std::string>& entries);

    // The last list window made, while it is open.
    static TfrmOpenList* last();
    // Closes every open list window.
    static void closeAll();

    QListWidget* lstList = nullptr;
    QLineEdit* edList = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace linkverifier
