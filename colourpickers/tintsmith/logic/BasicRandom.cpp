/*
 * A 24-bit seed steps on each call and is scaled to a fraction.
 */
#include "colourpickers/tintsmith/logic/BasicRandom.h"

namespace tintsmith {

double BasicRandom::next()
{
    m_seed = (m_seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(m_seed) / 16777216.0;
}

std::uint32_t nextTitleColour(BasicRandom& random)
{
    // Truncation gives at most 16777214, since next() stays below 1.
    return static_cast<std::uint32_t>(random.next() * 16777215.0);
}

} // namespace tintsmith
