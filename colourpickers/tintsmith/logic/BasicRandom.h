#pragma once
// The pseudo-random numbers of the original Basic runtime, unseeded.

#include <cstdint>

namespace tintsmith {

// The runtime's 24-bit generator as it starts without a seed, so every run of the program
// draws the same sequence: 0.7055475, 0.533424, 0.5795186, ...
class BasicRandom {
public:
    // The next number from 0 up to, not including, 1.
    double next();

private:
    std::uint32_t m_seed = 0x50000;
};

// The about box's title colour: the whole part of a drawn number times &HFFFFFF.
std::uint32_t nextTitleColour(BasicRandom& random);

} // namespace tintsmith
