#include "linkverifier/logic/SitepatrolState.h"

namespace linkverifier {

SitepatrolState::SitepatrolState() = default;
SitepatrolState::~SitepatrolState() = default;

bool SitepatrolState::connectionWaitOver() const
{
    return ConnectionState == connection::Disconnected || ConnectionState == connection::TimedOut
        || ConnectionState == connection::Stopped;
}

} // namespace linkverifier
