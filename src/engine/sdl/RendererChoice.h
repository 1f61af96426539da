#pragma once

#include <string>
#include <string_view>

namespace zark::engine::sdl {

// What is known of the renderer SDL made for the window.
struct RendererFacts {
  std::string asked;         // the SDL_RENDER_DRIVER hint: the player's own choice, or empty
  std::string name;          // SDL's name for the renderer: "opengl", "opengles2", "software", ...
  bool accelerated = false;  // SDL counts it as drawing on a graphics card
  std::string glRenderer;    // GL_RENDERER of a GL renderer; empty otherwise or when unknown
};

// Whether to ask SDL for a renderer on a graphics card at all. Without a
// graphics device there is none to find: SDL's GL would rasterise on the
// processor, after loading a GL driver and its threads for nothing.
bool TriesAcceleratedRenderer(std::string_view asked, bool graphicsDevice);

// Whether a GL_RENDERER string names a rasteriser that runs on the processor.
bool RasterisesOnTheProcessor(std::string_view glRenderer);

// Whether SDL's own software renderer should take the place of the one made:
// a GL that rasterises on the processor draws the same frame for several
// times the processor and memory. A renderer the player asked for stays.
bool WantsSoftwareRenderer(const RendererFacts& facts);

}  // namespace zark::engine::sdl
