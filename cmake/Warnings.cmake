# The warnings every target of ours is built with: link `zarkbox_warnings`
# privately. ZARKBOX_WERROR (on in CI) makes them errors.
option(ZARKBOX_WERROR "Treat compiler warnings as errors" OFF)

add_library(zarkbox_warnings INTERFACE)
target_compile_options(zarkbox_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
  -Wold-style-cast -Wcast-qual -Wcast-align
  -Wformat=2 -Wimplicit-fallthrough -Wextra-semi
  -Wredundant-decls -Wmissing-declarations
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op>
  # clang 14 takes a coroutine that starts its own next run for endless recursion.
  $<$<CXX_COMPILER_ID:Clang>:-Wunreachable-code -Wno-infinite-recursion>
  $<$<BOOL:${ZARKBOX_WERROR}>:-Werror>)
