/*
 * Runs the platform's command-line sound player on the file and blocks the caller until it ends,
 * for about eleven seconds at most.
 */
#include "statusbarbuilder/windows/QtSoundPlayer.h"

#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtText.h"

#include <QFileInfo>
#include <QProcess>

namespace statusbarbuilder {

void QtSoundPlayer::playAndWait(const std::string& soundFile)
{
    const QString file = platform::toQString(soundFile);
    // An empty name, or a path that is not an existing file, returns at once.
    if (soundFile.empty() || !QFileInfo(file).isFile())
        return;
    const QString player = platform::soundPlayerProgram();
    if (player.isEmpty())
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(player, {file});
    if (!process.waitForFinished(10000))
        process.kill();
    // After a kill this waits briefly for the process to end; after a normal finish it returns at
    // once.
    process.waitForFinished(1000);
}

} // namespace statusbarbuilder
