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
    bin/tarvola
    share/man/man1/Tarvola.1.gz
    share/man/man1/tarvola.1.gz
    share/man/ru/man1/Tarvola.1.gz
    share/man/ru/man1/tarvola.1.gz
    share/doc/tarvola/README.md.gz
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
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

# The lower-case command is a link to the program, so both names share one title and one
# settings file; each manual page answers to both names the same way.
foreach(link bin/tarvola share/man/man1/tarvola.1.gz share/man/ru/man1/tarvola.1.gz)
  file(READ_SYMLINK ${STAGE}/${link} target)
  get_filename_component(name ${link} NAME)
  string(REPLACE "tarvola" "Tarvola" wanted "${name}")
  if(NOT target STREQUAL wanted)
    message(FATAL_ERROR "${link} is not a link to ${wanted}: \"${target}\"")
  endif()
endforeach()

# One Russian name everywhere: the window's title is the menu's generic name and the software
# centre's summary, and every English paragraph and list item of the description has its
# Russian version.
set(title "Перевод величин")
string(FIND "${entry}" "\nGenericName[ru]=${title}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the entry's Russian generic name is not \"${title}\":\n${entry}")
endif()
file(READ ${STAGE}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<summary xml:lang=\"ru\">${title}</summary>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the metainfo's Russian summary is not \"${title}\"")
endif()
foreach(tag p li)
  string(REGEX MATCHALL "<${tag}>" english "${metainfo}")
  string(REGEX MATCHALL "<${tag} xml:lang=\"ru\">" russian "${metainfo}")
  list(LENGTH english english_count)
  list(LENGTH russian russian_count)
  if(NOT english_count EQUAL russian_count)
    message(FATAL_ERROR "${english_count} <${tag}> in English, ${russian_count} in Russian")
  endif()
endforeach()

# The installed README is the source's, byte for byte.
execute_process(COMMAND gzip -dc ${STAGE}/share/doc/tarvola/README.md.gz OUTPUT_VARIABLE readme
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the README does not unpack: ${rc}")
endif()
file(READ ${SOURCE_DIR}/README.md source_readme)
if(NOT readme STREQUAL source_readme)
  message(FATAL_ERROR "the installed README is not ${SOURCE_DIR}/README.md")
endif()
