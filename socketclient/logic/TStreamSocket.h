#pragma once
// The component's non-blocking TCP socket: connects (or listens), sends, receives and closes,
// reporting each step to its owner as an info code.

#include "socketclient/logic/TSocketBase.h"

#include <memory>

namespace socketclient {

class TStreamSocket : public TSocketBase {
public:
    explicit TStreamSocket(TSockCtrl& AOwner);

    int Send(const void* Buffer, int Length) override;
    int Receive(void* Buffer, int Length) override;
    void Listen(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName, std::uint16_t Port,
                int Backlog) override;
    void Connect(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                 std::uint16_t Port, TAsyncOptions Options) override;
    void Close() override;

    // The class reference that Open takes.
    static std::unique_ptr<TSocketBase> Create(TSockCtrl& AOwner);

private:
    // Set while Close runs, so a handler that closes again from inside the drain does nothing.
    bool m_closing = false;
};

} // namespace socketclient
