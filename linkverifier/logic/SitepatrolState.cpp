#include "linkverifier/logic/SitepatrolState.h"

namespace linkverifier {

SitepatrolState::SitepatrolState() = default;
SitepatrolState::~SitepatrolState() = default;

bool SitepatrolState::connectionWaitOver() const
{
    return ConnectionState == Connection::Disconnected || ConnectionState == Connection::TimedOut
        || ConnectionState == Connection::Stopped;
}

} // namespace linkverifier
