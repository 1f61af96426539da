# Checks that the folders of src/game include each other downwards only: a
# folder includes its own headers and those of the folders before it in
# LAYERS. Run as: cmake -DGAME_DIR=<src/game> -P GameLayers.cmake

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first.
set(LAYERS catalogue ledger state ads links minigames localisation characters startup screens profile hud shop boxes battles)

file(GLOB folders RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
set(problems "")
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${GAME_DIR}/${folder})
    continue()
  endif()
  list(FIND LAYERS ${folder} level)
  if(level EQUAL -1)
    list(APPEND problems "src/game/${folder}/ has no place in LAYERS")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${GAME_DIR} ${GAME_DIR}/${folder}/*.h ${GAME_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${GAME_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"game/[^/\"]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"game/([^/\"]+)/.*" "\\1" target "${line}")
      list(FIND LAYERS ${target} targetLevel)
      if(target STREQUAL folder OR targetLevel LESS level)
        continue()
      endif()
      list(APPEND problems "src/game/${source} includes game/${target}/, which is not below ${folder}/")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes against the layers of src/game:\n  ${text}")
endif()
