/*
 * Reads host and service entries that the platform wrote into a reply buffer, and keeps the list
 * of pending asynchronous records. Each reader copies the entry struct out of the buffer's start
 * before following its pointers, and caps any name at 255 characters. tAsyncHostInfo forwards to
 * these readers. TAsyncDataList owns its records and hands out plain pointers and references to
 * them.
 */
#include "socketclient/logic/AsyncInfo.h"

#include "socketclient/logic/SockUnit.h"

#include <algorithm>
#include <cstring>

namespace socketclient {

using platform::winsock::HostEnt;
using platform::winsock::ServEnt;

namespace {

constexpr std::size_t kMaxText = 255;

// The entries hold pointers into the buffer; they are read by copying, so nothing depends on
// the buffer's alignment.
std::string boundedText(const char* text)
{
    if (!text)
        return {};
    // strnlen stops at 255, so a name with no terminator within reach yields at most 255
    // characters.
    return std::string(text, strnlen(text, kMaxText));
}

} // namespace

std::string hostNameOf(const ReplyBuffer& buffer)
{
    HostEnt entry;
    std::memcpy(&entry, buffer.bytes, sizeof entry);
    return boundedText(entry.h_name);
}

std::uint32_t firstAddressOf(const ReplyBuffer& buffer)
{
    HostEnt entry;
    std::memcpy(&entry, buffer.bytes, sizeof entry);
    if (!entry.h_addr_list)
        return 0;
    char* first = nullptr;
    // The address list is read through memcpy as well; a null list or a null first entry gives
    // address 0.
    std::memcpy(&first, entry.h_addr_list, sizeof first);
    if (!first)
        return 0;
    std::uint32_t address;
    std::memcpy(&address, first, sizeof address);
    return address;
}

std::string serviceNameOf(const ReplyBuffer& buffer)
{
    ServEnt entry;
    std::memcpy(&entry, buffer.bytes, sizeof entry);
    return boundedText(entry.s_name);
}

std::uint16_t servicePortOf(const ReplyBuffer& buffer)
{
    ServEnt entry;
    std::memcpy(&entry, buffer.bytes, sizeof entry);
    return static_cast<std::uint16_t>(entry.s_port);
}

std::string tAsyncHostInfo::GetHostName() const
{
    return hostNameOf(Buffer);
}

std::uint32_t tAsyncHostInfo::GetAddress() const
{
    return firstAddressOf(Buffer);
}

std::string tAsyncHostInfo::GetDottedAddress() const
{
    return WinsockAPI().inet_ntoa(platform::winsock::InAddr{GetAddress()});
}

tAsyncInfo& TAsyncDataList::Add(std::unique_ptr<tAsyncInfo> info)
{
    m_items.push_back(std::move(info));
    return *m_items.back();
}

tAsyncInfo* TAsyncDataList::FindByHandle(platform::winsock::HANDLE Handle) const
{
    for (const auto& item : m_items) {
        // Linear search from the oldest record; the first record with a matching Handle wins.
        if (item->Handle == Handle)
            return item.get();
    }
    return nullptr;
}

void TAsyncDataList::Remove(const tAsyncInfo* info)
{
    // Removing a record destroys it, so a reference from Add or a pointer from FindByHandle to it
    // must not be used afterwards.
    m_items.erase(
        std::remove_if(m_items.begin(), m_items.end(), [info](const auto& item) { return item.get() == info; }),
        m_items.end());
}

} // namespace socketclient
