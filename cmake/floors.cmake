# zuk_floor(TARGET FOLDER): builds TARGET with an include root that holds
# only what FOLDER may use (floors.txt): FOLDER itself and every folder it
# reaches, as symbolic links in the build tree. A quoted include of any
# other folder of the project is then not found. The project root is on no
# program target's include path; tests, tools, fuzz targets and benchmarks
# take it from zuk_whole_tree.

set(ZUK_FLOORS_FILE ${CMAKE_CURRENT_LIST_DIR}/floors.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${ZUK_FLOORS_FILE})
file(STRINGS ${ZUK_FLOORS_FILE} zuk_floor_lines REGEX "^[^#]+:")
foreach(line IN LISTS zuk_floor_lines)
  string(REGEX MATCH "^([^:]+):(.*)$" matched "${line}")
  string(STRIP "${CMAKE_MATCH_1}" folder)
  string(STRIP "${CMAKE_MATCH_2}" uses)
  separate_arguments(uses)
  set(ZUK_FLOOR_USES_${folder} ${uses})
  list(APPEND ZUK_FLOORS ${folder})
endforeach()

add_library(zuk_whole_tree INTERFACE)
target_include_directories(zuk_whole_tree INTERFACE ${PROJECT_SOURCE_DIR})

function(zuk_floor target folder)
  if(NOT folder IN_LIST ZUK_FLOORS)
    message(FATAL_ERROR "${folder} has no line in ${ZUK_FLOORS_FILE}")
  endif()
  set(reach)
  set(todo ${folder})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${ZUK_FLOOR_USES_${next}})
    endif()
  endwhile()

  set(root ${PROJECT_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${root})
  # Made afresh at every configure, so a folder taken off a line is gone.
  file(GLOB links LIST_DIRECTORIES true ${root}/*)
  foreach(link IN LISTS links)
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(used IN LISTS reach)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${used})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${used} ${root}/${used} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()
