# The catalogue of the interface's texts in its eleven languages, compiled into
# parlavo_ui as :/i18n/parlavo_<lang>.qm. Texts are looked up by id (qtTrId),
# so lrelease runs in its id-based mode; English is a catalogue like the others.
# The .ts files are the catalogue's source (edit them, or open them in Linguist):
# the code names only ids, so the update_translations target would blank the
# English texts; tests/ui/translations_test.cpp checks ids, texts and placeholders.
file(GLOB parlavo_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/translations/parlavo_*.ts)
qt_add_translations(parlavo_ui TS_FILES ${parlavo_ts_files} RESOURCE_PREFIX "/i18n" LRELEASE_OPTIONS -idbased -silent)
