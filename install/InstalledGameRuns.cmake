# Installs the build into a staging root and runs the game from there, with
# nothing pointing it at the source tree's content.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file share/applications/org.zarkbox.ZarkBox.desktop share/metainfo/org.zarkbox.ZarkBox.metainfo.xml
             share/icons/hicolor/48x48/apps/zarkbox.png share/icons/hicolor/256x256/apps/zarkbox.png
             share/zarkbox/content/settings.defaults.json)
  if(NOT EXISTS ${STAGE}/usr/${file})
    message(FATAL_ERROR "not installed: /usr/${file}")
  endif()
endforeach()

unset(ENV{ZARKBOX_CONTENT})
set(game ${STAGE}/usr/bin/zarkbox)
execute_process(COMMAND ${game} --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^zarkbox [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "zarkbox --version: ${status}: ${version}")
endif()
execute_process(COMMAND ${game} check RESULT_VARIABLE status OUTPUT_VARIABLE checked ERROR_VARIABLE errors)
string(FIND "${checked}" "(${STAGE}/usr/share/zarkbox/content)" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "zarkbox check from the installed game: ${status}: ${checked}${errors}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${STAGE}/usr/share/metainfo/org.zarkbox.ZarkBox.metainfo.xml
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the metainfo file does not validate: ${report}")
  endif()
endif()
