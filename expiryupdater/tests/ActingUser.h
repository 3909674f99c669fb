#pragma once
// Lets a test run as root act as an ordinary user for a while.

#include <sys/types.h>

#include <vector>

namespace expiryupdater::testing {

// From construction to destruction the process acts as `uid` and `gid`, with no supplementary
// groups, as an ordinary user does; root's own come back afterwards. Only root may switch:
// active() tells whether the switch took place.
class ActingUser {
public:
    ActingUser(uid_t uid, gid_t gid);
    ~ActingUser();
    ActingUser(const ActingUser&) = delete;
    ActingUser& operator=(const ActingUser&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};

} // namespace expiryupdater::testing
