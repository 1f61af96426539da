/*
 * Checks two decisions about drawing: whether a renderer already made should give way to SDL's
 * software one, and whether an accelerated one is tried at all. Both are plain functions of facts
 * passed in, so the tables cover graphics cards and drivers the test machine need not have.
 */
#include "engine/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

struct ChoiceCase {
  const char* name;
  RendererFacts made;
  bool software;
};
// GoogleTest finds this by the type's namespace and prints the case by name instead of by its
// bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class RendererChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The facts are, in order, what the player asked for, SDL's driver name, whether SDL calls it
// accelerated, and the name OpenGL gives its renderer.
TEST_P(RendererChoice, SoftwareTakesThePlaceOfAProcessorRasteriser) {
  EXPECT_EQ(WantsSoftwareRenderer(GetParam().made), GetParam().software);
}

// A request by the player wins even on llvmpipe. An accelerated renderer without an OpenGL name is
// kept, since nothing shows that the processor does its drawing.
INSTANTIATE_TEST_SUITE_P(
    Renderers, RendererChoice,
    ::testing::Values(
        ChoiceCase{
            "GraphicsCardKept", {"", "opengl", true, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"}, false},
        ChoiceCase{"IntelKept", {"", "opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
        ChoiceCase{"Llvmpipe", {"", "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
        ChoiceCase{"LlvmpipeUnderGles", {"", "opengles2", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
        ChoiceCase{"Softpipe", {"", "opengl", true, "softpipe"}, true},
        ChoiceCase{"Swr", {"", "opengl", true, "SWR (LLVM 11.0.1, 256 bits)"}, true},
        ChoiceCase{"OldMesaSoftwareRasteriser", {"", "opengl", true, "Software Rasterizer"}, true},
        ChoiceCase{"NotAcceleratedBySdl", {"", "opengl", false, ""}, true},
        ChoiceCase{"GlNameUnknownKept", {"", "opengl", true, ""}, false},
        ChoiceCase{"AlreadySoftware", {"", "software", false, ""}, false},
        ChoiceCase{"PlayerAskedForGlOnLlvmpipe", {"opengl", "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false},
        ChoiceCase{"PlayerAskedForSoftware", {"software", "software", false, ""}, false}),
    zark::testing::CaseName());

struct TryCase {
  const char* name;
  const char* asked;
  bool graphicsDevice;
  bool tries;
};
void PrintTo(const TryCase& c, std::ostream* os) { *os << c.name; }

class AcceleratedTry : public ::testing::TestWithParam<TryCase> {};

// Asking for a driver by name is enough for a try without a graphics device.
TEST_P(AcceleratedTry, OnlyWithAGraphicsDeviceOrWhenAsked) {
  EXPECT_EQ(TriesAcceleratedRenderer(GetParam().asked, GetParam().graphicsDevice), GetParam().tries);
}

INSTANTIATE_TEST_SUITE_P(Machines, AcceleratedTry,
                         ::testing::Values(TryCase{"GraphicsDevice", "", true, true},
                                           TryCase{"NoGraphicsDevice", "", false, false},
                                           TryCase{"NoDeviceButGlAsked", "opengl", false, true}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark::engine::sdl
