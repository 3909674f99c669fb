#pragma once
// Bytes sent and received over every connection since the program started, and what the
// connection is doing now. The request routines (Requests) alone count here, the read handlers'
// bytes too; the network window shows the totals through `onChanged`.

#include <cstdint>
#include <functional>
#include <string>

namespace linkverifier {

class Requests;
namespace testing {
struct PartSetUp;
}

class NetworkCounters {
public:
    static constexpr const char* kSending = "Currently Sending";
    static constexpr const char* kReading = "Currently Reading";
    static constexpr const char* kIdle = "Currently Idle";

    std::int64_t BytesSent() const { return m_sent; }
    std::int64_t BytesReceived() const { return m_received; }
    const std::string& activity() const { return m_activity; }

    // `changed` runs after every change until the window unfollows; it copies the values to its
    // labels.
    void follow(std::function<void()> changed) { onChanged = std::move(changed); }
    void unfollow() { onChanged = nullptr; }

private:
    friend class Requests;
    friend struct testing::PartSetUp;

    void addSent(std::int64_t bytes);
    void addReceived(std::int64_t bytes);
    void setActivity(const char* text);

    std::function<void()> onChanged;
    void changed();

    std::int64_t m_sent = 0;
    std::int64_t m_received = 0;
    std::string m_activity = kIdle;
};

} // namespace linkverifier
