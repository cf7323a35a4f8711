# Checks the layers of the portable core: a library's sources may include
# headers of its own folder and of the layers below it, never of a layer
# above it, of a sibling, of the programs, tools or tests, nor of Qt; and its
# CMakeLists.txt may link only the libraries of those lower layers.
#   cmake -DSOURCE_ROOT=DIR -P check_layers.cmake
# Lists every violation and fails when there is one.
cmake_minimum_required(VERSION 3.25)

# Each core library and the layers below it.
set(core_libraries platform config audio engine frontend mail web capi modem sip backends)
set(below_platform "")
set(below_config platform)
set(below_audio config platform)
set(below_engine audio config platform)
set(below_frontend engine audio config platform)
set(below_mail engine audio config platform)
set(below_web engine audio config platform)
set(below_capi engine audio config platform)
set(below_modem engine audio config platform)
set(below_sip engine audio config platform)
set(below_backends capi modem sip engine audio config platform)

if(NOT SOURCE_ROOT OR NOT IS_DIRECTORY "${SOURCE_ROOT}")
  message(FATAL_ERROR "check_layers: give -DSOURCE_ROOT=DIR")
endif()

# Top-level folders of the tree: an include that begins with one of them
# names a header of the project.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*")
set(project_folders "")
foreach(entry ${entries})
  if(IS_DIRECTORY "${SOURCE_ROOT}/${entry}")
    list(APPEND project_folders "${entry}")
  endif()
endforeach()

set(violations "")

# The include `header` (written with `bracket`, < or ") of `file` in `library`.
function(check_include library file header bracket)
  set(allowed ${library} ${below_${library}})
  string(REGEX MATCH "^[^/]+" first "${header}")
  if(bracket STREQUAL "<" AND (header MATCHES "^Q[A-Za-z]" OR header MATCHES "^qt"))
    set(problem "Qt header")
  elseif(header MATCHES "(^|/)\\.\\.(/|$)")
    set(problem "path leaving the folder")
  elseif(header MATCHES "/" AND first IN_LIST project_folders AND NOT first IN_LIST allowed)
    set(problem "header of ${first}/")
  else()
    return()
  endif()
  set(shown "\"${header}\"")
  if(bracket STREQUAL "<")
    set(shown "<${header}>")
  endif()
  list(APPEND violations "${file}: includes ${shown}: ${problem}, not allowed in ${library}/")
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(library ${core_libraries})
  if(NOT IS_DIRECTORY "${SOURCE_ROOT}/${library}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/${library}/*.h" "${SOURCE_ROOT}/${library}/*.cpp")
  list(SORT sources)
  foreach(file ${sources})
    file(STRINGS "${SOURCE_ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
        check_include(${library} "${file}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()

  # The libraries it links, as its parlavo_library(...) call names them.
  set(lists "${SOURCE_ROOT}/${library}/CMakeLists.txt")
  if(EXISTS "${lists}")
    file(READ "${lists}" text)
    string(REGEX MATCHALL "parlavo_library\\([^)]*\\)" calls "${text}")
    foreach(call ${calls})
      string(REGEX MATCHALL "parlavo_[a-z0-9_]+" names "${call}")
      list(REMOVE_AT names 0 1)  # the command and the library itself
      foreach(name ${names})
        string(REGEX REPLACE "^parlavo_" "" linked "${name}")
        if(NOT linked IN_LIST below_${library})
          list(APPEND violations "${library}/CMakeLists.txt: links ${name}: not a layer below ${library}/")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()

foreach(violation ${violations})
  message("${violation}")
endforeach()
list(LENGTH violations count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} layer violations")
endif()
message(STATUS "Layers respected: ${core_libraries}")
