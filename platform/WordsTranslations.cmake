# words_add_translations(<target> [TS_DIR <dir>] [OUTPUT_DIR <dir>])
# Compiles every app_<code>.ts of TS_DIR (default: Resources/translations) into OUTPUT_DIR (default:
# <build>/translations, the folder Localization looks in) with lrelease -idbased, before <target>
# is built.
set(WORDS_QM_OUTPUT_DIR "${CMAKE_BINARY_DIR}/translations" CACHE INTERNAL "Folder of the compiled .qm files")

function(words_add_translations target)
  cmake_parse_arguments(ARG "" "TS_DIR;OUTPUT_DIR" "" ${ARGN})
  if(NOT ARG_TS_DIR)
    get_filename_component(ARG_TS_DIR "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../Resources/translations" ABSOLUTE)
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "${WORDS_QM_OUTPUT_DIR}")
  endif()
  if(TARGET Qt6::lrelease)
    set(_lrelease $<TARGET_FILE:Qt6::lrelease>)
  else()
    find_program(_lrelease_path lrelease HINTS /usr/lib/qt6/bin REQUIRED)
    set(_lrelease ${_lrelease_path})
  endif()
  file(GLOB _ts_files CONFIGURE_DEPENDS "${ARG_TS_DIR}/*.ts")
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
  string(MD5 _hash "${ARG_TS_DIR}${ARG_OUTPUT_DIR}")
  string(SUBSTRING ${_hash} 0 8 _hash)
  add_custom_target(${target}_translations_${_hash} DEPENDS ${_qm_files})
  add_dependencies(${target} ${target}_translations_${_hash})
endfunction()
