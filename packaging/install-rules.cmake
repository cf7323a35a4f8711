# cmake --install: programs in lib/parlavo with links in bin (the programs
# find their delivered data beside their real path), data in share/parlavo,
# the icon in the hicolor theme, the desktop entry, a systemd user unit for
# parlavod and the help texts. The programs keep their data in
# $XDG_DATA_HOME/parlavo, never under the installation prefix.
include(GNUInstallDirs)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(links_dir ${CMAKE_BINARY_DIR}/packaging/links)
set(installed_programs parlavod)
if(TARGET parlavo)
  list(APPEND installed_programs parlavo)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/parlavo)
file(MAKE_DIRECTORY ${links_dir}/bin ${links_dir}/lib)
foreach(program ${installed_programs})
  file(CREATE_LINK ../${CMAKE_INSTALL_LIBDIR}/parlavo/${program} ${links_dir}/bin/${program} SYMBOLIC)
  install(FILES ${links_dir}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
foreach(file PARLAVO.NUM welcome.wav ringing.wav)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/parlavo)
  file(CREATE_LINK ../../${CMAKE_INSTALL_DATADIR}/parlavo/${file} ${links_dir}/lib/${file} SYMBOLIC)
  install(FILES ${links_dir}/lib/${file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/parlavo)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/setup/res/parlavo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TARGET parlavo)
  install(FILES ${packaging_dir}/linux/parlavo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(FILES ${packaging_dir}/linux/parlavod.service DESTINATION lib/systemd/user)
install(FILES ${PROJECT_SOURCE_DIR}/ui/res/readme.txt ${PROJECT_SOURCE_DIR}/ui/res/whatsnew.txt ${PROJECT_SOURCE_DIR}/ui/res/licence.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
