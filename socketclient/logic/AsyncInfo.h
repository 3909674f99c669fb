#pragma once
// The records of pending asynchronous look-ups and the readers of a host entry.

#include "platform/wsock32/Winsock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace socketclient {

// The room a reply is written into; aligned for the pointers of the entry inside.
struct alignas(16) ReplyBuffer {
    char bytes[platform::winsock::MAXGETHOSTSTRUCT] = {};
};

// One pending asynchronous request. The platform writes its result into Buffer before it
// reports completion.
class tAsyncInfo {
public:
    virtual ~tAsyncInfo() = default;

    platform::winsock::HANDLE Handle = 0; // 0 when the request did not start
    ReplyBuffer Buffer;
    std::uint16_t Error = 0; // 0 once it succeeded
};

// The readers of a host entry; meaningful only when Error is 0.
class tAsyncHostInfo : public tAsyncInfo {
public:
    std::string GetHostName() const;
    std::uint32_t GetAddress() const; // network order
    std::string GetDottedAddress() const;
};

// A host entry's official name and first address, read out of a reply buffer.
std::string hostNameOf(const ReplyBuffer& buffer);
std::uint32_t firstAddressOf(const ReplyBuffer& buffer);
// A service entry's name, and its port in network order.
std::string serviceNameOf(const ReplyBuffer& buffer);
std::uint16_t servicePortOf(const ReplyBuffer& buffer);

// The pending records of one component, in the order the requests were made.
class TAsyncDataList {
public:
    tAsyncInfo& Add(std::unique_ptr<tAsyncInfo> info);
    tAsyncInfo* FindByHandle(platform::winsock::HANDLE Handle) const;
    void Remove(const tAsyncInfo* info);
    std::size_t Count() const { return m_items.size(); }
    const std::vector<std::unique_ptr<tAsyncInfo>>& Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<tAsyncInfo>> m_items;
};

} // namespace socketclient
