#include "platform/ui/QtLauncher.h"

#include "platform/ui/QtText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

QString firstProgramOnPath(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace

QString soundPlayerProgram()
{
    return firstProgramOnPath({QStringLiteral("paplay"), QStringLiteral("aplay")});
}

bool QtLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const auto& argument : arguments)
        list << toQString(argument);
    return startDetached(toQString(program), list);
}

bool QtLauncher::openInTextEditor(const std::string& file)
{
    QString editor = qEnvironmentVariable("KIT_TEXT_EDITOR");
    if (!editor.isEmpty())
        editor = firstProgramOnPath({editor});
    if (editor.isEmpty()) {
        editor = firstProgramOnPath({QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),
                                     QStringLiteral("kate"), QStringLiteral("kwrite"), QStringLiteral("mousepad"),
                                     QStringLiteral("xed"), QStringLiteral("pluma"), QStringLiteral("featherpad"),
                                     QStringLiteral("leafpad"), QStringLiteral("xdg-open")});
    }
    return startDetached(editor, {toQString(file)});
}

bool QtLauncher::showHelp(const std::string& helpFile, const std::string& topic)
{
    Q_UNUSED(topic);
    if (!QFileInfo::exists(toQString(helpFile)))
        return false;
    return startDetached(firstProgramOnPath({QStringLiteral("xdg-open")}), {toQString(helpFile)});
}

bool QtLauncher::openInBrowser(const std::string& location)
{
    return startDetached(firstProgramOnPath({QStringLiteral("xdg-open")}), {toQString(location)});
}

void QtLauncher::playSound(const std::string& soundFile)
{
    const QString file = toQString(soundFile);
    if (soundFile.empty() || !QFileInfo::exists(file))
        return;
    startDetached(soundPlayerProgram(), {file});
}

} // namespace platform
