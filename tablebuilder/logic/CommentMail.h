#pragma once
// The comment mail of the about box: its default recipient and server, and the steps of sending it.

#include <filesystem>
#include <string>

namespace platform {
class MailControl;
}

namespace tablebuilder {

// Where comments go unless the settings file says otherwise: a neutral address of the
// documentation domain, which reaches nobody, and a server on the user's own machine.
inline constexpr const char* kDefaultCommentRecipient = "cellforge-comments@example.org";
inline constexpr const char* kDefaultMailServer = "localhost";

struct MailDefaults {
    std::string recipient = kDefaultCommentRecipient;
    std::string server = kDefaultMailServer;
};

// [Options] "CommentRecipient" and "MailServer" of the settings file; the defaults where the file
// or a key is missing or empty.
MailDefaults readMailDefaults(const std::filesystem::path& iniFile);

// The e-mail dialog's boxes, as typed.
struct CommentMailFields {
    std::string sendTo;
    std::string from;
    std::string server;
    std::string subject;
    std::string comments;
};

// The server, then the headers "To", "From" and "Subject" in that order, then the comments as
// the text. True when the mail went.
bool sendComments(platform::MailControl& mail, const CommentMailFields& fields);

} // namespace tablebuilder
