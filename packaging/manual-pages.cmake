# Manual pages of the programs in bin, made from each program's --help with
# help2man and the sections of man/*.h2m, installed gzipped to share/man/man1.
# Each program's --help works without a display and changes nothing.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_out ${CMAKE_BINARY_DIR}/packaging/man)
  file(MAKE_DIRECTORY ${man_out})
  set(man_pages)
  foreach(program ${installed_programs})
    set(page ${man_out}/${program}.1)
    set(includes ${packaging_dir}/man/data-directory.h2m ${packaging_dir}/man/${program}.h2m)
    list(TRANSFORM includes PREPEND --include= OUTPUT_VARIABLE include_options)
    # Leak reports of a sanitizer build are no concern of the manual page.
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION} "--source=Parlavo ${PROJECT_VERSION}"
              --manual=Parlavo ${include_options} --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program} ${includes}
      COMMENT "Manual page ${program}.1"
      VERBATIM)
    list(APPEND man_pages ${page}.gz)
  endforeach()
  add_custom_target(manual_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no manual pages (scripts/install-deps.sh installs it)")
endif()
