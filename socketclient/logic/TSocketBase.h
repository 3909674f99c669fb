#pragma once
// One Windows Sockets TCP socket of a socket component: its handle, address and connection flag,
// and the operations every socket shares (address resolution, result checks, peer name, bytes
// waiting, draining). It does not deal with notifications: its owner delivers those.

#include "platform/wsock32/Winsock.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace socketclient {

class TSockCtrl;

enum class TSockInfo {
    siSocketCreated = 1,
    siConnecting = 2,
    siConnected = 3,
    siListening = 4,
    siReceiving = 5,
    siSending = 6,
    siClosed = 7,
    siTimedOut = 8,
};

enum class TAsyncOptionsType { csoRead, csoWrite, csoOOB };

// A set of TAsyncOptionsType.
class TAsyncOptions {
public:
    TAsyncOptions() = default;
    TAsyncOptions(std::initializer_list<TAsyncOptionsType> options);
    bool contains(TAsyncOptionsType option) const { return (m_bits >> static_cast<int>(option)) & 1; }
    bool operator==(const TAsyncOptions&) const = default;

private:
    unsigned m_bits = 0;
};

// The select events asked for: csoRead FD_READ, csoWrite FD_WRITE, csoOOB FD_OOB.
long AsyncOptionsToEvents(TAsyncOptions Options);

class TSocketBase {
public:
    explicit TSocketBase(TSockCtrl& AOwner);
    // Closes the platform socket, without events.
    virtual ~TSocketBase();
    TSocketBase(const TSocketBase&) = delete;
    TSocketBase& operator=(const TSocketBase&) = delete;

    // Bytes taken or read; 0 when the call would block.
    virtual int Send(const void* Buffer, int Length) = 0;
    virtual int Receive(void* Buffer, int Length) = 0;
    // Called after the address is resolved and before bind or connect.
    virtual void PrepareSocket() { }
    virtual void Listen(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                        std::uint16_t Port, int Backlog) = 0;
    virtual void Connect(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                         std::uint16_t Port, TAsyncOptions Options) = 0;
    virtual void Close() = 0;

    // The check after every platform call that can fail: -1 records the error and raises it with
    // the template unless it is the tolerated one (then 0); any other value is the result.
    int CheckResult(int Value, int ToleratedError, int TemplateId);
    void ResolveAddress(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                        std::uint16_t& Port);
    // The peer's host name by a waited reverse look-up; "" when not connected or not found.
    void GetPeerName(std::string& Name);
    // The count's low 16 bits, as the interface's 16-bit callers saw it.
    std::uint16_t BytesWaiting();
    // Hands the waiting bytes to the owner's OnRead before a close.
    void DrainReads();

    int LastError() const { return m_lastError; }
    platform::winsock::SOCKET SocketHandle() const { return m_socketHandle; }
    bool Connected() const { return m_connected; }
    const platform::winsock::SockAddrIn& SockAddr() const { return m_sockAddr; }
    TSockCtrl& Owner() const { return m_owner; }

protected:
    friend class TSockCtrl;
    friend class TCustomClientSocket;

    int m_lastError = 0;
    platform::winsock::SOCKET m_socketHandle = platform::winsock::INVALID_SOCKET;
    TSockCtrl& m_owner;
    platform::winsock::SockAddrIn m_sockAddr{};
    bool m_connected = false;
};

} // namespace socketclient
