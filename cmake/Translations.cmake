# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/quelbo_<lang>.ts, kept up to date
# from the sources by lupdate (the target update_translations), built into
# .qm files by lrelease and embedded in quelbo_core under :/i18n, so both
# programs and the tests find them wherever they run. Qt's own CMake functions
# for this (qt_add_translations) come with Debian's qt6-tools-dev, which brings
# the designer libraries along; the tools themselves are in qt6-l10n-tools.
set(QUELBO_LANGUAGES de fr es it nl)
# The languages whose translation is complete: tst_translations fails on an
# unfinished entry of these. A language joins the list when it is done.
set(QUELBO_COMPLETE_LANGUAGES de fr es it nl)

find_program(QUELBO_LUPDATE NAMES lupdate lupdate-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED NO_DEFAULT_PATH)
find_program(QUELBO_LRELEASE NAMES lrelease lrelease-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED NO_DEFAULT_PATH)

set(QUELBO_TS_FILES)
foreach(lang IN LISTS QUELBO_LANGUAGES)
  list(APPEND QUELBO_TS_FILES ${CMAKE_SOURCE_DIR}/translations/quelbo_${lang}.ts)
endforeach()

# The options lupdate is run with, here and in the test that checks the .ts
# files against the sources: no line numbers (they would change with every
# edit), texts gone from the sources dropped.
set(QUELBO_LUPDATE_OPTIONS -silent -locations none -no-obsolete -extensions cpp,h)

add_custom_target(update_translations
                  COMMAND ${QUELBO_LUPDATE} ${QUELBO_LUPDATE_OPTIONS} ${CMAKE_SOURCE_DIR}/src
                          -ts ${QUELBO_TS_FILES}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  COMMENT "Updating translations/*.ts from the sources" VERBATIM)

# Builds the .qm files and embeds them in target under :/i18n.
function(quelbo_embed_translations target)
  set(qm_files)
  foreach(lang IN LISTS QUELBO_LANGUAGES)
    set(ts ${CMAKE_SOURCE_DIR}/translations/quelbo_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/quelbo_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${QUELBO_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} quelbo_translations PREFIX /i18n
                   BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()
