/*
 * Switches a root test process to another effective user and group, and switches back in the
 * destructor.
 */
#include "ActingUser.h"

#include <grp.h>
#include <unistd.h>

namespace expiryupdater::testing {

ActingUser::ActingUser(uid_t uid, gid_t gid)
{
    // Without root nothing switches and active() stays false.
    if (::geteuid() != 0)
        return;
    m_gid = ::getegid();
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        return;
    // The supplementary groups are saved, then cleared while still root, since only root may set
    // them.
    if (::setgroups(0, nullptr) != 0)
        return;
    // The group is switched before the user, because a non-root user could no longer change it. If
    // either switch fails, root's group and groups are restored.
    if (::setegid(gid) != 0 || ::seteuid(uid) != 0) {
        ::setegid(m_gid);
        ::setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_active = true;
}

ActingUser::~ActingUser()
{
    if (!m_active)
        return;
    // Errors cannot be handled here; a failed switch back shows in every later test.
    (void)::seteuid(0);
    (void)::setegid(m_gid);
    (void)::setgroups(m_groups.size(), m_groups.data());
}

} // namespace expiryupdater::testing
