include(${CMAKE_CURRENT_LIST_DIR}/setup-folder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install-rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/manual-pages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
