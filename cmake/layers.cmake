# A layer's include root: a folder in the build tree that holds a link to the layer's own
# source folder and nothing else. The layer's library puts it on its include path (PUBLIC),
# and linking the layers beneath brings theirs, so `#include "core/numtext.h"` still names
# the layer while a header of a layer above is simply not there. Every header of the layer
# is compiled in the layer once too (one generated source), so that a header no source of
# its own includes is held to the same rule.
#   tarvola_layer(tarvola_core core)   after add_library, with the layer's sources listed
function(tarvola_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})

  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  list(TRANSFORM sources PREPEND "#include \"${folder}/")
  list(TRANSFORM sources APPEND "\"")
  string(JOIN "\n" text ${sources})
  set(all_headers ${CMAKE_CURRENT_BINARY_DIR}/${folder}_headers.cpp)
  file(CONFIGURE OUTPUT ${all_headers} CONTENT "${text}\n")
  target_sources(${target} PRIVATE ${all_headers})
endfunction()
