# SPDX-License-Identifier: GPL-3.0-or-later
# The version a build says it is. The project's version in CMakeLists.txt is
# the one place it is set: a release, and a tree without its git history (a
# source tarball), is that version, 1.5.0. Between releases git describes the
# commit: before the release is tagged v1.5.0 a build is 1.5.0~gitN.HASH (N
# commits since the last v* tag, or since the first commit when there is none),
# which dpkg sorts below 1.5.0 and above the releases before it; after the tag,
# 1.5.0+gitN.HASH, above 1.5.0.
#
# As a script, run at every build:
#   cmake -DSOURCE_DIR=... -DBASE_VERSION=1.5.0 -DOUTPUT_DIR=... -P QuelboVersion.cmake
# writes OUTPUT_DIR/QuelboVersion.h and OUTPUT_DIR/version.txt, each only when its
# text changes, so that a build after a commit recompiles one file.

function(quelbo_describe_version source base out)
  set(version ${base})
  if(NOT GIT_EXECUTABLE)
    find_program(GIT_EXECUTABLE git)
  endif()
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${source}" source)
    endif()
    # Only the tree's own history counts, not that of a folder it was unpacked in.
    if(NOT failed AND top STREQUAL source)
      set(git ${GIT_EXECUTABLE} -C ${source})
      execute_process(COMMAND ${git} describe --tags --long --abbrev=7 --match v${base}
                      OUTPUT_VARIABLE released RESULT_VARIABLE not_released
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND ${git} describe --tags --long --abbrev=7 --match "v[0-9]*"
                      OUTPUT_VARIABLE described RESULT_VARIABLE untagged
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT not_released)
        set(described ${released})
      endif()
      if(NOT not_released OR NOT untagged)
        string(REGEX MATCH "-([0-9]+)-g([0-9a-f]+)$" found "${described}")
        set(count ${CMAKE_MATCH_1})
        set(hash ${CMAKE_MATCH_2})
      else()
        execute_process(COMMAND ${git} rev-list --count HEAD
                        OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${git} rev-parse --short=7 HEAD
                        OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
      if(NOT not_released AND count EQUAL 0)
        set(version ${base})
      elseif(NOT not_released AND count MATCHES "^[0-9]+$" AND hash)
        set(version ${base}+git${count}.${hash})
      elseif(count MATCHES "^[0-9]+$" AND hash)
        set(version ${base}~git${count}.${hash})
      endif()
    endif()
  endif()
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# Writes file with text unless it holds that text already.
function(quelbo_write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

function(quelbo_write_version source base folder)
  quelbo_describe_version(${source} ${base} version)
  quelbo_write_if_changed(${folder}/QuelboVersion.h
                          "// Written by cmake/QuelboVersion.cmake at every build.\n#define QUELBO_VERSION_TEXT \"${version}\"\n")
  quelbo_write_if_changed(${folder}/version.txt "${version}\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  quelbo_write_version(${SOURCE_DIR} ${BASE_VERSION} ${OUTPUT_DIR})
endif()
