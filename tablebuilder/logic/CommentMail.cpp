/*
 * Reads the comment mail's recipient and server from the [Options] section of the settings file,
 * keeping the built-in defaults where the file or a key is absent. Sends a mail through the mail
 * control: it sets the server first, then empties and refills the header list, and counts as sent
 * only when the control reports no failure.
 */
#include "tablebuilder/logic/CommentMail.h"

#include "platform/profile/IniFile.h"
#include "platform/smtp/MailControl.h"

namespace tablebuilder {

MailDefaults readMailDefaults(const std::filesystem::path& iniFile)
{
    MailDefaults defaults;
    const std::optional<platform::IniFile> ini = platform::IniFile::load(iniFile);
    if (!ini)
        return defaults;
    // An empty value counts as missing, so the default stays.
    if (std::string recipient = ini->readString("Options", "CommentRecipient"); !recipient.empty())
        defaults.recipient = std::move(recipient);
    if (std::string server = ini->readString("Options", "MailServer"); !server.empty())
        defaults.server = std::move(server);
    return defaults;
}

bool sendComments(platform::MailControl& mail, const CommentMailFields& fields)
{
    mail.setRemoteHost(fields.server);
    // A second Send It sends the same three headers again, not three more.
    mail.headers().clear();
    mail.headers().add("To", fields.sendTo);
    mail.headers().add("From", fields.from);
    mail.headers().add("Subject", fields.subject);
    return mail.send(fields.comments) == platform::MailFailure::None;
}

} // namespace tablebuilder
