# words_add_translations(<target> [TS_DIR <dir> | TS_FILES <files...>] [OUTPUT_DIR <dir>])
# Compiles every app_<code>.ts of TS_DIR, or the listed TS_FILES (which the build may make), into
# OUTPUT_DIR (default: <build>/share/wordsapp/translations, where the app looks) with
# lrelease -idbased, before <target> is built.
#
# words_add_app_translations(<target> [TS_DIR <dir>] [OUTPUT_DIR <dir>]): the app's interface texts,
# tools/content/texts/<code>.tsv, written as .ts files into TS_DIR (default: <build>/translations-ts)
# and compiled the same way.
set(WORDS_QM_OUTPUT_DIR "${WORDS_BUILD_DATA_DIR}/translations" CACHE INTERNAL "Folder of the compiled .qm files")

function(words_add_translations target)
  cmake_parse_arguments(ARG "" "TS_DIR;OUTPUT_DIR" "TS_FILES" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "${WORDS_QM_OUTPUT_DIR}")
  endif()
  if(TARGET Qt6::lrelease)
    set(_lrelease $<TARGET_FILE:Qt6::lrelease>)
  else()
    find_program(_lrelease_path lrelease HINTS /usr/lib/qt6/bin REQUIRED)
    set(_lrelease ${_lrelease_path})
  endif()
  if(ARG_TS_FILES)
    set(_ts_files ${ARG_TS_FILES})
  else()
    file(GLOB _ts_files CONFIGURE_DEPENDS "${ARG_TS_DIR}/*.ts")
  endif()
  set(_qm_files)
  foreach(_ts ${_ts_files})
    get_filename_component(_name ${_ts} NAME_WE)
    set(_qm "${ARG_OUTPUT_DIR}/${_name}.qm")
    add_custom_command(
      OUTPUT ${_qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT_DIR}
      COMMAND ${_lrelease} -silent -idbased ${_ts} -qm ${_qm}
      DEPENDS ${_ts}
      COMMENT "lrelease ${_name}.ts"
      VERBATIM)
    list(APPEND _qm_files ${_qm})
  endforeach()
  string(MD5 _hash "${ARG_TS_DIR}${ARG_TS_FILES}${ARG_OUTPUT_DIR}")
  string(SUBSTRING ${_hash} 0 8 _hash)
  add_custom_target(${target}_translations_${_hash} DEPENDS ${_qm_files})
  add_dependencies(${target} ${target}_translations_${_hash})
endfunction()

function(words_add_app_translations target)
  cmake_parse_arguments(ARG "" "TS_DIR;OUTPUT_DIR" "" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_filename_component(_root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  file(GLOB _tsv CONFIGURE_DEPENDS "${_root}/tools/content/texts/*.tsv")
  set(_ts_dir "${CMAKE_BINARY_DIR}/translations-ts")
  if(ARG_TS_DIR)
    set(_ts_dir "${ARG_TS_DIR}")
  endif()
  set(_output)
  if(ARG_OUTPUT_DIR)
    set(_output OUTPUT_DIR "${ARG_OUTPUT_DIR}")
  endif()
  set(_ts_files)
  foreach(_text ${_tsv})
    get_filename_component(_code ${_text} NAME_WE)
    list(APPEND _ts_files "${_ts_dir}/app_${_code}.ts")
  endforeach()
  if(NOT _ts_files)
    return()
  endif()
  add_custom_command(
    OUTPUT ${_ts_files}
    COMMAND ${Python3_EXECUTABLE} ${_root}/tools/content/build_texts.py ${_ts_dir}
    DEPENDS ${_tsv} ${_root}/tools/content/build_texts.py
    COMMENT "interface texts"
    VERBATIM)
  words_add_translations(${target} TS_FILES ${_ts_files} ${_output})
endfunction()
