# The folder a user unpacks and runs setup from: programs, setup, setup.inf,
# data and help texts; `cmake --build build --target setup_archive` packs it
# into parlavo-VERSION.tar.gz.
set(folder ${CMAKE_BINARY_DIR}/parlavo-${PROJECT_VERSION})
set(programs setup parlavod)
if(TARGET parlavo)
  list(APPEND programs parlavo)
  set(PARLAVO_FILE_LINE "parlavo\n")
  set(PARLAVO_ICON_LINES "UPRG, Parlavo, %32768%\\parlavo, , %32768%\\parlavo.svg, 0\nUDSK, Parlavo, %32768%\\parlavo, , %32768%\\parlavo.svg, 0\n")
else()
  set(PARLAVO_FILE_LINE "")
  set(PARLAVO_ICON_LINES "")
endif()
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/folder/setup.inf.in ${packaging_out}/setup.inf @ONLY)

set(copies)
foreach(program ${programs})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${folder}/)
  if(CMAKE_STRIP AND NOT PARLAVO_SANITIZE)
    list(APPEND copies COMMAND ${CMAKE_STRIP} ${folder}/${program})
  endif()
endforeach()
add_custom_target(setup_folder ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
  ${copies}
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging_out}/setup.inf ${PROJECT_SOURCE_DIR}/data/PARLAVO.NUM
          ${PROJECT_SOURCE_DIR}/data/welcome.wav ${PROJECT_SOURCE_DIR}/data/ringing.wav
          ${PROJECT_SOURCE_DIR}/ui/res/readme.txt ${PROJECT_SOURCE_DIR}/ui/res/whatsnew.txt
          ${PROJECT_SOURCE_DIR}/ui/res/licence.txt ${PROJECT_SOURCE_DIR}/ui/res/icons/parlavo.svg ${folder}/
  DEPENDS ${programs} ${packaging_out}/setup.inf
  COMMENT "Setup folder ${folder}"
  VERBATIM)
add_custom_target(setup_archive
  COMMAND ${CMAKE_COMMAND} -E tar czf ${CMAKE_BINARY_DIR}/parlavo-${PROJECT_VERSION}.tar.gz parlavo-${PROJECT_VERSION}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS setup_folder
  COMMENT "Archive parlavo-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
