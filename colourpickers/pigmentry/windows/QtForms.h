#pragma once
// The form service on the real forms: the title, path and about forms, and Qt's font dialog.

#include "colourpickers/pigmentry/logic/FormService.h"

#include <QPointer>
#include <QWidget>

namespace pigmentry {

class QtForms : public FormService {
public:
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<TitleChoice> showTitleForm(const std::string& title, TitleCheck check) override;
    std::optional<std::filesystem::path> showPathForm(const std::filesystem::path& folder) override;
    void showAboutForm() override;
    std::optional<std::string> chooseFont(const std::string& family) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace pigmentry
