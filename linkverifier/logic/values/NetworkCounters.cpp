/*
 * Each change updates its total or the activity text, then calls the followed callback.
 */
#include "linkverifier/logic/values/NetworkCounters.h"

namespace linkverifier {

void NetworkCounters::addSent(std::int64_t bytes)
{
    m_sent += bytes;
    changed();
}

void NetworkCounters::addReceived(std::int64_t bytes)
{
    m_received += bytes;
    changed();
}

void NetworkCounters::setActivity(const char* text)
{
    m_activity = text;
    changed();
}

void NetworkCounters::changed()
{
    // With no follower, whether never set or after unfollow, the changes are only stored.
    if (onChanged)
        onChanged();
}

} // namespace linkverifier
