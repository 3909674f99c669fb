/*
 * Maps the platform's dialog requests onto Qt dialogs parented to m_parent: message boxes and
 * file, colour, input, folder, print and find dialogs. Each method builds its dialog, runs it
 * modally through exec or a static Qt helper, and turns a cancel into an empty optional or false.
 * The free helpers translate the platform's message kinds, button sets and answers to and from
 * Qt's. qtFilters turns a Windows filter string into Qt name filters for runFileDialog, and
 * printSetup passes the setup through QtPrinter's configurePrinter and printSetupOf.
 */
#include "platform/ui/QtDialogService.h"

#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::None:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enumerators, which then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // A button set outside the enumerators falls back to a single OK.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    }
    // An answer outside the enumerators names no button.
    return QMessageBox::NoButton;
}

Answer answerOf(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Closed by Escape or the title bar: what the box's own cancel would have given.
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (buttons == Buttons::YesNo)
            return Answer::No;
        return Answer::Cancel;
    }
}

// "Colour Schemes (*.tintsmith)" gives "Colour Schemes": Windows shows a filter's description
// as it stands, so descriptions often name their patterns, which Qt adds of its own. A
// parenthesis that names no pattern ("Text (plain)") stays.
QString withoutPatternList(const QString& description)
{
    if (!description.endsWith(QLatin1Char(')')))
        return description;
    const qsizetype open = description.lastIndexOf(QStringLiteral(" ("));
    // A " (" at the very start, or none at all, would leave no description, so the text stays
    // whole.
    if (open <= 0)
        return description;
    // The length size - open - 3 skips the two characters of " (" and the closing ')': "Colour
    // Schemes (*.tintsmith)" has 28 characters and open 14, so it takes the 11 characters
    // "*.tintsmith".
    const QString inside = description.mid(open + 2, description.size() - open - 3);
    if (!inside.contains(QLatin1Char('*')) && !inside.contains(QLatin1Char('?')))
        return description;
    return description.left(open);
}

} // namespace

QtDialogService::QtDialogService(QWidget* parent)
    : m_parent(parent)
{
}

void QtDialogService::setParent(QWidget* parent)
{
    m_parent = parent;
}

std::unique_ptr<QMessageBox> QtDialogService::messageBox(const MessageRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(iconOf(request.kind), toQString(request.caption), toQString(request.text),
                                             buttonsOf(request.buttons), parent);
    // The texts carry locations, page titles and server replies: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    if (request.defaultAnswer)
        box->setDefaultButton(buttonOf(*request.defaultAnswer));
    return box;
}

Answer QtDialogService::message(const MessageRequest& request)
{
    const auto box = messageBox(request, m_parent);
    // exec() blocks until the box closes and returns the pressed standard button's value, which
    // answerOf turns back into an Answer.
    return answerOf(box->exec(), request.buttons);
}

QStringList QtDialogService::qtFilters(const std::string& windowsFilter)
{
    QStringList filters;
    for (const FileFilter& filter : parseFilterString(windowsFilter)) {
        QStringList patterns;
        for (const auto& pattern : filter.patterns)
            patterns << (pattern == "*.*" ? QStringLiteral("*") : toQString(pattern));
        // Example: "All Files|*.*" gives "All Files (*)".
        filters << withoutPatternList(toQString(filter.description)) + QStringLiteral(" (")
                + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    return filters;
}

QColorDialog::ColorDialogOptions QtDialogService::colourDialogOptions()
{
    return QColorDialog::DontUseNativeDialog;
}

std::optional<FileDialogResult> QtDialogService::runFileDialog(const FileDialogRequest& request, bool saving)
{
    QFileDialog dialog(m_parent, toQString(request.title));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving always accepts a new name; opening accepts one only when the request does not demand
    // an existing file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile
                              : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    // A save dialog asks before overwriting unless told not to, so the option is set only when the
    // request declines the question.
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, as in the Windows filter string; an index outside the list
        // leaves the selection to Qt.
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters.at(index));
    }
    if (!request.initialFolder.empty())
        dialog.setDirectory(toQString(request.initialFolder));
    // A file name containing '*' is a pattern, not a name, so it is not preselected.
    if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos)
        dialog.selectFile(toQString(request.fileName));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(toQString(request.defaultExtension));
    // A rejected dialog, or an accepted one with no file, counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.fileName = fromQString(dialog.selectedFiles().first());
    // The chosen filter's position becomes a 1-based index; with no filter list indexOf gives -1,
    // so the result is 0, which is raised to 1.
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
}

std::optional<FileDialogResult> QtDialogService::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

std::optional<FileDialogResult> QtDialogService::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

std::optional<std::uint32_t> QtDialogService::chooseColour(const ColourRequest& request)
{
    // Only as many custom colours as the dialog has slots are set, and QColorDialog keeps these
    // slots for every colour dialog in the program.
    for (int i = 0; i < static_cast<int>(request.customColours.size()) && i < QColorDialog::customCount(); ++i) {
        const auto value = request.customColours[static_cast<std::size_t>(i)];
        QColorDialog::setCustomColor(i, QColor(redOf(value), greenOf(value), blueOf(value)));
    }
    const QColor initial(redOf(request.initial), greenOf(request.initial), blueOf(request.initial));
    const QColor chosen = QColorDialog::getColor(initial, m_parent, QString(), colourDialogOptions());
    // getColor gives an invalid colour when the user cancels.
    if (!chosen.isValid())
        return std::nullopt;
    return rgb(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue()));
}

std::optional<std::string> QtDialogService::input(const InputRequest& request)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(m_parent, toQString(request.caption), toQString(request.prompt),
                                               QLineEdit::Normal, toQString(request.defaultText), &accepted);
    // Cancel gives no text, while an accepted empty field gives an empty string.
    if (!accepted)
        return std::nullopt;
    return fromQString(text);
}

std::optional<std::string> QtDialogService::chooseFolder(const FolderRequest& request)
{
    const QString folder =
        QFileDialog::getExistingDirectory(m_parent, toQString(request.title), toQString(request.initialFolder));
    // getExistingDirectory gives an empty path on cancel.
    if (folder.isEmpty())
        return std::nullopt;
    return fromQString(folder);
}

bool QtDialogService::printSetup(PrintSetup& setup)
{
    // A local printer carries the current setup into the dialog; `setup` is overwritten only when
    // the dialog is accepted.
    QPrinter printer;
    configurePrinter(printer, setup);
    QPrintDialog dialog(&printer, m_parent);
    // Page range and selection are switched off, as printSetupOf carries back only the printer or
    // the output file.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup = printSetupOf(printer, setup);
    return true;
}

std::optional<std::string> QtDialogService::findText(const FindRequest& request)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QStringLiteral("Find"));
    // The layouts, label, line edit and buttons all end up owned by the dialog and are destroyed
    // with it when the function returns.
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), &dialog);
    auto* text = new QLineEdit(toQString(request.text), &dialog);
    text->setAccessibleName(QStringLiteral("Find what"));
    label->setBuddy(text);
    row->addWidget(label);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* findNext = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    findNext->setDefault(true);
    // Find Next is enabled only while there is text, both at the start and after every edit.
    findNext->setEnabled(!text->text().isEmpty());
    QObject::connect(text, &QLineEdit::textChanged, findNext,
                     [findNext](const QString& now) { findNext->setEnabled(!now.isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The old search text is selected so that typing replaces it.
    text->selectAll();
    dialog.move(request.left, request.top);
    // Empty text on accept still counts as no search.
    if (dialog.exec() != QDialog::Accepted || text->text().isEmpty())
        return std::nullopt;
    return fromQString(text->text());
}

} // namespace platform
