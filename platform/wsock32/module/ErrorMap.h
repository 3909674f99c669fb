#pragma once
// The Windows Sockets numbers for the system's errno values and resolver results.

namespace wsock32 {

// Linux numbers differ from the interface's, so every value goes through an explicit table;
// one that is not in it becomes WSAEINVAL.
int errorFromErrno(int errnoValue);
// getaddrinfo() and getnameinfo() results (EAI_*); EAI_SYSTEM takes errno into account.
int errorFromResolver(int resolverResult, int errnoValue);

} // namespace wsock32
