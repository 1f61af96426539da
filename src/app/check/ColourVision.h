#pragma once

#include <array>

#include "engine/core/Color.h"

namespace zark::app {

// How a colour looks to normal vision and to the three full dichromacies
// (the simulation matrices of Machado, Oliveira and Fernandes, 2009, at
// full severity, applied in linear RGB).
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                   Vision::Tritanopia};
const char* VisionName(Vision vision);

// The CIELAB distance (delta E 1976) between two sRGB colours as seen with
// `vision`; about 2.3 is the smallest difference one notices, and colours
// more than 10 apart read as different at a glance.
double PerceivedDistance(const engine::Color& a, const engine::Color& b, Vision vision);

}  // namespace zark::app
