#pragma once
// Stands in for the platform's DDE client conversations, as a program asks a running browser to show a file.

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One client conversation at a time, in manual mode: open a link to a service and topic, request
// items, close the link.
class DdeClient {
public:
    virtual ~DdeClient() = default;

    // Opens a link to `service` on `topic`; false when no server answers for them.
    virtual bool connect(const std::string& service, const std::string& topic) = 0;
    // The server's reply to a request for `item`; nothing when it refuses or no link is open.
    virtual std::optional<std::string> request(const std::string& item) = 0;
    // Closes the link, if one is open.
    virtual void disconnect() = 0;
};

// The conversation as it goes on this system, where no program serves DDE: no link can be opened.
class NoDdeServers : public DdeClient {
public:
    bool connect(const std::string& service, const std::string& topic) override;
    std::optional<std::string> request(const std::string& item) override;
    void disconnect() override;
};

// Records every step and plays a server that answers as told, for tests.
class RecordingDde : public DdeClient {
public:
    struct Step {
        std::string what; // "connect", "request" or "disconnect"
        std::string service;
        std::string topic;
        std::string item;
        friend bool operator==(const Step&, const Step&) = default;
    };

    // Whether a link can be opened; true plays a running server.
    void setServerRunning(bool running) { m_running = running; }
    // The reply to every request; nothing makes requests fail.
    void setReply(std::optional<std::string> reply) { m_reply = std::move(reply); }

    bool connect(const std::string& service, const std::string& topic) override;
    std::optional<std::string> request(const std::string& item) override;
    void disconnect() override;

    const std::vector<Step>& steps() const { return m_steps; }

private:
    bool m_running = false;
    bool m_connected = false;
    std::optional<std::string> m_reply;
    std::string m_service;
    std::string m_topic;
    std::vector<Step> m_steps;
};

} // namespace platform
