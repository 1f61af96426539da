# Checks that the folders of src/game know each other downwards only: a
# folder includes its own headers and those of the folders before it in
# LAYERS, and connects (engine::Connect) only components of those folders.
# The files directly in src/game (the game's wiring among them) sit above
# every folder. Run as: cmake -DGAME_DIR=<src/game> -P GameLayers.cmake

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first.
set(LAYERS catalogue ledger state ads links minigames localisation characters startup screens profile hud shop boxes battles)

file(GLOB folders RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
set(problems "")

# The folder of each class or struct a header of a folder declares.
file(GLOB_RECURSE headers RELATIVE ${GAME_DIR} ${GAME_DIR}/*/*.h)
foreach(header ${headers})
  string(REGEX REPLACE "/.*" "" folder "${header}")
  file(STRINGS ${GAME_DIR}/${header} declarations REGEX "^(class|struct) [A-Za-z0-9_]+[ :{]")
  foreach(line ${declarations})
    string(REGEX REPLACE "^(class|struct) ([A-Za-z0-9_]+).*" "\\2" type "${line}")
    set(folderOf_${type} ${folder})
  endforeach()
endforeach()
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
    # Each folder this file knows, as "folder|how".
    set(known "")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"game/([^/\"]+)/.*" "\\1|includes" edge "${line}")
      list(APPEND known "${edge}")
    endforeach()
    # Both ends of a connection made here: the types named as &Type:: in it.
    file(READ ${GAME_DIR}/${source} text)
    string(REGEX MATCHALL "Connect\\([^;]*" calls "${text}")
    string(REGEX MATCHALL "&[A-Za-z0-9_]+::" ends "${calls}")
    list(REMOVE_DUPLICATES ends)
    foreach(end ${ends})
      string(REGEX REPLACE "&(.*)::" "\\1" type "${end}")
      if(DEFINED folderOf_${type})
        list(APPEND known "${folderOf_${type}}|connects ${type} of")
      endif()
    endforeach()
    foreach(edge ${known})
      string(REGEX REPLACE "\\|.*" "" target "${edge}")
      string(REGEX REPLACE ".*\\|" "" how "${edge}")
      list(FIND LAYERS ${target} targetLevel)
      if(target STREQUAL folder OR targetLevel LESS level)
        continue()
      endif()
      list(APPEND problems "src/game/${source} ${how} game/${target}/, which is not below ${folder}/")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes and connections against the layers of src/game:\n  ${text}")
endif()
