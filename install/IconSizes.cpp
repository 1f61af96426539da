// Draws the desktop icon in the sizes a desktop looks for, from one of the
// game's own pictures: zarkbox-icon SOURCE.png OUTPUT_FOLDER SIZE...
// Writes OUTPUT_FOLDER/SIZExSIZE/zarkbox.png for each size.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

SDL_Surface* Stretched(SDL_Surface* from, int size) {
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
    SDL_FreeSurface(to);
    return nullptr;
  }
  return to;
}

// Halving step by step keeps every source pixel in the small sizes, where one
// linear stretch would skip most of them.
SDL_Surface* Scaled(SDL_Surface* source, int size) {
  SDL_Surface* current = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  while (current && current->w / 2 >= size) {
    SDL_Surface* half = Stretched(current, current->w / 2);
    SDL_FreeSurface(current);
    current = half;
  }
  if (current && current->w != size) {
    SDL_Surface* last = Stretched(current, size);
    SDL_FreeSurface(current);
    current = last;
  }
  return current;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zarkbox-icon SOURCE.png OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  SDL_Surface* source = IMG_Load(argv[1]);
  if (!source) {
    std::fprintf(stderr, "zarkbox-icon: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  int status = 0;
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / (side + "x" + side);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    SDL_Surface* icon = size > 0 ? Scaled(source, size) : nullptr;
    const std::string file = (folder / "zarkbox.png").string();
    if (!icon || IMG_SavePNG(icon, file.c_str()) != 0) {
      std::fprintf(stderr, "zarkbox-icon: cannot write %s: %s\n", file.c_str(), SDL_GetError());
      status = 1;
    }
    SDL_FreeSurface(icon);
  }
  SDL_FreeSurface(source);
  return status;
}
