# The program's version and its release date are written once, in the top entry of
# debian/changelog, which is also where the Debian package takes its version from. Every
# text that shows them (--version, the manual pages, the AppStream release) is made from
# what this reads:
#   TARVOLA_CHANGELOG_VERSION  1.01
#   TARVOLA_RELEASE_DATE       2026-12-20
#   TARVOLA_RELEASE_MONTH_EN   December 2026   (a manual page's date, in its language)
#   TARVOLA_RELEASE_MONTH_RU   Декабрь 2026
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_line REGEX "^[a-z0-9][a-z0-9.+-]* \\(" LIMIT_COUNT 1)
file(STRINGS ${changelog} trailer_line REGEX "^ -- " LIMIT_COUNT 1)
# An epoch ("1:") and a Debian revision ("-1") are the package's, not the program's.
if(NOT entry_line MATCHES "^[^ ]+ \\(([0-9]+:)?([^)-]+)(-[^)]*)?\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line: ${entry_line}")
endif()
set(TARVOLA_CHANGELOG_VERSION ${CMAKE_MATCH_2})
# The trailer's date is RFC 5322: " -- Name <address>  Sun, 20 Dec 2026 12:00:00 +0000".
if(NOT trailer_line MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in the first entry's trailer: ${trailer_line}")
endif()
set(day ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(months_en January February March April May June July August September October November
              December)
set(months_ru Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь)
list(FIND months ${month} index)
if(index EQUAL -1)
  message(FATAL_ERROR "debian/changelog: no such month: ${month}")
endif()
math(EXPR number "${index} + 1")
string(LENGTH "${day}" day_digits)
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
if(number LESS 10)
  set(number 0${number})
endif()
set(TARVOLA_RELEASE_DATE ${year}-${number}-${day})
list(GET months_en ${index} name)
set(TARVOLA_RELEASE_MONTH_EN "${name} ${year}")
list(GET months_ru ${index} name)
set(TARVOLA_RELEASE_MONTH_RU "${name} ${year}")
