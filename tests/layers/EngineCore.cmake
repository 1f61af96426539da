# Checks that the engine core (src/engine but sdl/) names no SDL header: what
# it needs of the system comes through the platform layer, so it builds and
# runs wherever the window backend does not. Run as:
# cmake -DENGINE_DIR=<src/engine> -P EngineCore.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${ENGINE_DIR} ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^sdl/")
set(problems "")
foreach(source ${sources})
  file(STRINGS ${ENGINE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+[<\"](SDL2/)?SDL")
  foreach(line ${includes})
    list(APPEND problems "src/engine/${source}: ${line}")
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "SDL in the engine core (it belongs in src/engine/sdl or src/platform):\n  ${text}")
endif()
