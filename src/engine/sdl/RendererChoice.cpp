/*
 * Decides from a few known facts whether SDL should draw on a graphics card or with its own
 * software renderer, using plain functions that keep no state.
 */
#include "engine/sdl/RendererChoice.h"

#include <array>

namespace zark::engine::sdl {

bool TriesAcceleratedRenderer(std::string_view asked, bool graphicsDevice) { return !asked.empty() || graphicsDevice; }

bool RasterisesOnTheProcessor(std::string_view glRenderer) {
  // Mesa's processor rasterisers, as their GL_RENDERER strings name them.
  constexpr std::array<std::string_view, 4> kProcessorRasterisers = {"llvmpipe", "softpipe", "SWR",
                                                                     "Software Rasterizer"};
  for (std::string_view name : kProcessorRasterisers) {
    // A substring match: text before or after the name does not matter, but its case does.
    if (glRenderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

bool WantsSoftwareRenderer(const RendererFacts& facts) {
  if (!facts.asked.empty() || facts.name == "software") return false;
  return !facts.accelerated || RasterisesOnTheProcessor(facts.glRenderer);
}

}  // namespace zark::engine::sdl
