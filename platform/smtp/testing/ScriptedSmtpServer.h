#pragma once
// A mail server on 127.0.0.1 that plays a script, for the tests of the mail control and its users.

#include <QObject>

#include <map>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace platform {

// Listens on a port the system picks and answers one client at a time from its script, in the
// thread's event loop (the client's waits run it). It writes down the whole dialogue, one line
// per command or reply line: "S: 220 ready\r\n", "C: EHLO [127.0.0.1]\r\n", message lines too.
class ScriptedSmtpServer : public QObject {
    Q_OBJECT
public:
    struct Script {
        // Sent on connection; empty sends nothing.
        std::string greeting = "220 test.invalid ready\r\n";
        // The reply to each command by its verb ("EHLO", "MAIL", ...); "." is the reply to the
        // message's end. Verbs not listed get the usual success.
        std::map<std::string, std::string> replies;
        // Close the connection after the reply to this verb ("" after the greeting, "." after
        // the message's end); "none" keeps it open.
        std::string closeAfter = "QUIT";
        // Close the connection when the message's first line comes in.
        bool closeInMessage = false;
    };

    explicit ScriptedSmtpServer(Script script, QObject* parent = nullptr);
    ~ScriptedSmtpServer() override;

    quint16 port() const;
    // "127.0.0.1:<port>", as the server box takes it.
    std::string address() const;
    const std::string& transcript() const { return m_transcript; }
    int connections() const { return m_connections; }
    // True while a client is connected and being served.
    bool isServing() const { return m_client != nullptr; }

private:
    void accept();
    void read();
    void say(const std::string& reply);
    void command(const std::string& line);
    std::string replyTo(const std::string& verb) const;

    Script m_script;
    QTcpServer* m_server = nullptr;
    QTcpSocket* m_client = nullptr;
    std::string m_pending;
    std::string m_transcript;
    bool m_inMessage = false;
    int m_connections = 0;
};

} // namespace platform
