# Installs the built tree into a scratch prefix and checks the desktop files' places and the
# entry's lines that a menu and a task bar rely on.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(expected
    bin/Tarvola
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${STAGE}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
list(LENGTH expected count)
message(STATUS "${count} files in place")

# The program by the path it was installed at (the menu may not search PATH), the window's
# class as the program names it, and the start-up notice that the program ends when shown.
file(READ ${STAGE}/share/applications/${APP_ID}.desktop entry)
foreach(wanted "Exec=${STAGE}/bin/Tarvola" "StartupWMClass=Tarvola" "StartupNotify=true")
  string(FIND "${entry}" "\n${wanted}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line \"${wanted}\":\n${entry}")
  endif()
endforeach()
