#pragma once
// The five colour targets of the BODY tag and their defaults.

#include <array>
#include <cstdint>

namespace tintsmith {

// The number of each target is its value of CurrentTarget; the scroll-bar index is one less.
enum class ColourTarget { Background = 1, Text = 2, Link = 3, Alink = 4, Vlink = 5 };

enum class Channel { Red = 0, Green = 1, Blue = 2 };

inline constexpr int kTargetCount = 5;

inline constexpr std::array<ColourTarget, kTargetCount> kAllTargets = {
    ColourTarget::Background, ColourTarget::Text, ColourTarget::Link, ColourTarget::Alink, ColourTarget::Vlink};

inline constexpr std::array<Channel, 3> kAllChannels = {Channel::Red, Channel::Green, Channel::Blue};

// 0 for the background, 4 for the visited link: the row of the target in every control array.
constexpr int targetIndex(ColourTarget target)
{
    return static_cast<int>(target) - 1;
}
constexpr int channelIndex(Channel channel)
{
    return static_cast<int>(channel);
}

// A channel set of one colour, each 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr int channelOf(const Rgb& colour, Channel channel)
{
    return channel == Channel::Red ? colour.red : channel == Channel::Green ? colour.green : colour.blue;
}

// The colour as the window system numbers it, red in the low byte.
constexpr std::uint32_t colourNumber(const Rgb& colour)
{
    return static_cast<std::uint32_t>(colour.red) + 256u * static_cast<std::uint32_t>(colour.green)
        + 65536u * static_cast<std::uint32_t>(colour.blue);
}

// White page, black text, blue links, red active links, dark purple visited links.
Rgb defaultColour(ColourTarget target);

} // namespace tintsmith
