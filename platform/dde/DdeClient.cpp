/*
 * Two DdeClient implementations. In the first every connect fails and every request gives nothing.
 * The second, for tests, logs each call as a Step and answers as a server the test has set up.
 */
#include "platform/dde/DdeClient.h"

namespace platform {

bool NoDdeServers::connect(const std::string&, const std::string&)
{
    return false;
}

std::optional<std::string> NoDdeServers::request(const std::string&)
{
    return std::nullopt;
}

void NoDdeServers::disconnect() { }

bool RecordingDde::connect(const std::string& service, const std::string& topic)
{
    m_steps.push_back({"connect", service, topic, {}});
    // A link opens only while the server is set as running, and the service and topic are kept
    // only when it does.
    m_connected = m_running;
    if (m_connected) {
        m_service = service;
        m_topic = topic;
    }
    return m_connected;
}

std::optional<std::string> RecordingDde::request(const std::string& item)
{
    // A request without a link is still logged, with an empty service and topic.
    m_steps.push_back(
        {"request", m_connected ? m_service : std::string(), m_connected ? m_topic : std::string(), item});
    if (!m_connected)
        return std::nullopt;
    return m_reply;
}

void RecordingDde::disconnect()
{
    // Without an open link nothing is logged, so repeated disconnects add only one step.
    if (!m_connected)
        return;
    m_steps.push_back({"disconnect", m_service, m_topic, {}});
    m_connected = false;
}

} // namespace platform
