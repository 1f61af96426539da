/*
 * Checks PerceivedDistance against a table of colour pairs, each seen with one kind of vision.
 * Every row carries two colours, a vision and a lowest and highest distance, and one test body
 * measures the pair in both orders. Red with green and pink with brown have two rows each: far
 * apart with normal vision, close without it.
 */
#include <gtest/gtest.h>

#include "app/check/ColourVision.h"
#include "support/CaseName.h"

namespace zark::app {
namespace {

struct ColourPair {
  const char* name;
  engine::Color a, b;
  Vision vision;
  double atLeast, atMost;  // the expected range of the distance
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the bytes of the struct.
void PrintTo(const ColourPair& c, std::ostream* os) { *os << c.name; }

class PerceivedDistanceOf : public ::testing::TestWithParam<ColourPair> {};

TEST_P(PerceivedDistanceOf, FollowsWhatEachVisionTellsApart) {
  const ColourPair& c = GetParam();
  double d = PerceivedDistance(c.a, c.b, c.vision);
  EXPECT_GE(d, c.atLeast) << VisionName(c.vision);
  EXPECT_LE(d, c.atMost) << VisionName(c.vision);
  EXPECT_NEAR(d, PerceivedDistance(c.b, c.a, c.vision), 1e-9) << "symmetric";
}

const engine::Color kRed = {0.8f, 0.2f, 0.1f, 1}, kGreen = {0.45f, 0.5f, 0.1f, 1}, kBlue = {0.1f, 0.3f, 0.9f, 1},
                    kBlack = {0, 0, 0, 1}, kWhite = {1, 1, 1, 1};

// Red and green must be 30 or more apart with normal vision but at most 10 with deuteranopia.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerceivedDistanceOf,
    ::testing::Values(
        ColourPair{"SameColour", kRed, kRed, Vision::Deuteranopia, 0, 1e-9},
        ColourPair{"BlackAndWhiteNormal", kBlack, kWhite, Vision::Normal, 99, 101},
        ColourPair{"BlackAndWhiteTritan", kBlack, kWhite, Vision::Tritanopia, 95, 101},
        ColourPair{"RedGreenNormal", kRed, kGreen, Vision::Normal, 30, 200},
        ColourPair{"RedGreenDeutan", kRed, kGreen, Vision::Deuteranopia, 0, 10},
        ColourPair{"PinkAndBrownNormal", {0.9f, 0.3f, 0.3f, 1}, {0.6f, 0.4f, 0.3f, 1}, Vision::Normal, 40, 200},
        ColourPair{"PinkAndBrownProtan", {0.9f, 0.3f, 0.3f, 1}, {0.6f, 0.4f, 0.3f, 1}, Vision::Protanopia, 0, 5},
        ColourPair{"SkyAndTealTritan", {0.2f, 0.6f, 0.9f, 1}, {0.4f, 0.7f, 0.7f, 1}, Vision::Tritanopia, 0, 12},
        ColourPair{"RedBlueDeutan", kRed, kBlue, Vision::Deuteranopia, 30, 200}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark::app
