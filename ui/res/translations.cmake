# The catalogue of the interface's texts in its eleven languages, compiled into
# parlavo_ui as :/i18n/parlavo_<lang>.qm. Texts are looked up by id (qtTrId),
# so lrelease runs in its id-based mode; English is a catalogue like the others.
file(GLOB parlavo_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/translations/parlavo_*.ts)
qt_add_translations(parlavo_ui TS_FILES ${parlavo_ts_files} RESOURCE_PREFIX "/i18n" LRELEASE_OPTIONS -idbased -silent)
