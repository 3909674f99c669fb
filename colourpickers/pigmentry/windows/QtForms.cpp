/*
 * Each form runs modally over m_parent, and its result is returned once it closes; QPointer turns
 * a destroyed parent into null, so the forms then open without a parent.
 */
#include "colourpickers/pigmentry/windows/QtForms.h"

#include "colourpickers/pigmentry/windows/AboutForm.h"
#include "colourpickers/pigmentry/windows/PathForm.h"
#include "colourpickers/pigmentry/windows/TitleForm.h"
#include "platform/ui/QtText.h"

#include <QFontDialog>

namespace pigmentry {

std::optional<TitleChoice> QtForms::showTitleForm(const std::string& title, TitleCheck check)
{
    TitleForm form(title, check, m_parent);
    form.exec();
    return form.choice();
}

std::optional<std::filesystem::path> QtForms::showPathForm(const std::filesystem::path& folder)
{
    PathForm form(folder, m_parent);
    form.exec();
    return form.chosenFolder();
}

void QtForms::showAboutForm()
{
    AboutForm form(m_parent);
    form.exec();
}

std::optional<std::string> QtForms::chooseFont(const std::string& family)
{
    bool ok = false;
    QFont initial;
    // With no family given, the dialog opens on a default QFont.
    if (!family.empty())
        initial.setFamily(platform::toQString(family));
    // Cancel leaves ok false and gives nullopt; only the family is returned, so any size or style
    // picked in the dialog is dropped.
    const QFont font = QFontDialog::getFont(&ok, initial, m_parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return platform::fromQString(font.family());
}

} // namespace pigmentry
