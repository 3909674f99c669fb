#pragma once
// The dialog service on real Qt dialogs.

#include "platform/ui/DialogService.h"

#include <QColorDialog>
#include <QPointer>

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

class QtDialogService : public DialogService {
public:
    explicit QtDialogService(QWidget* parent = nullptr);
    void setParent(QWidget* parent);

    Answer message(const MessageRequest& request) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> chooseColour(const ColourRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override;
    std::optional<std::string> chooseFolder(const FolderRequest& request) override;
    bool printSetup(PrintSetup& setup) override;
    std::optional<std::string> findText(const FindRequest& request) override;

    // The box message() shows, before it is shown.
    static std::unique_ptr<QMessageBox> messageBox(const MessageRequest& request, QWidget* parent);

    // One Qt filter per Windows filter, each pattern shown once: "HTML File|*.htm;*.html" ->
    // "HTML File (*.htm *.html)", and "HTML (*.htm)|*.htm" -> "HTML (*.htm)", as Qt reads the
    // patterns from the last parentheses.
    static QStringList qtFilters(const std::string& windowsFilter);
    // The colour dialog is always Qt's own, whose choices are red, green and blue only: an HTML
    // colour has no alpha channel.
    static QColorDialog::ColorDialogOptions colourDialogOptions();

private:
    std::optional<FileDialogResult> runFileDialog(const FileDialogRequest& request, bool saving);

    QPointer<QWidget> m_parent;
};

} // namespace platform
