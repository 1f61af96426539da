# Checks that the folders of src/game include each other downwards only: a
# folder includes its own headers and those of the folders before it in
# LAYERS. Run as: cmake -DGAME_DIR=<src/game> -P GameLayers.cmake

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first.
set(LAYERS catalogue state ads links minigames localisation characters startup screens profile hud shop boxes battles)

# Upward includes not yet removed, as "folder>target". They come from the
# hubs that the scene binds to each other both ways (Controller,
# PanelsController, ChangeProfile, ValuesManager): a bound component field
# needs its type's header for Bind. An entry no longer needed is an error,
# so this list only shrinks.
set(KNOWN_UPWARD "")

file(GLOB folders RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
set(problems "")
set(seenUpward "")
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
      if("${folder}>${target}" IN_LIST KNOWN_UPWARD)
        list(APPEND seenUpward "${folder}>${target}")
      else()
        list(APPEND problems "src/game/${source} includes game/${target}/, which is not below ${folder}/")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(known ${KNOWN_UPWARD})
  if(NOT known IN_LIST seenUpward)
    list(APPEND problems "KNOWN_UPWARD lists ${known}, which no include needs any more: remove it")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes against the layers of src/game:\n  ${text}")
endif()
