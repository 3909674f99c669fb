#pragma once
// The dialog service on real Qt dialogs.

#include "platform/ui/DialogService.h"

#include <QPointer>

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

    // "HTML (*.htm)|*.htm" -> "HTML (*.htm) (*.htm)", one Qt filter per Windows filter.
    static QStringList qtFilters(const std::string& windowsFilter);

private:
    std::optional<FileDialogResult> runFileDialog(const FileDialogRequest& request, bool saving);

    QPointer<QWidget> m_parent;
};

} // namespace platform
