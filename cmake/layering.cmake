# The layering table of docs/architecture.md for the project's own targets:
# each may link only the project libraries its row allows (libraries from
# outside the project, such as Qt or libcurl, are not checked here). The
# includes are checked by scripts/check_layering.py.
set(_api quenlory_platform_api)
set(_common quenlory_common)
set(QUENLORY_LINK_TABLE
  "quenlory_platform_api:"
  "quenlory_common:${_api}"
  "quenlory_platform_posix:${_common},${_api}"
  "quenlory_platform_fake:${_common},${_api}"
  "quenlory_platform_qt:${_common},${_api},quenlory_platform_posix"
  "quenlory_qt_media:${_common},${_api},quenlory_platform_qt"
  "velmor_arabic:"
  "velmor_formats:${_common},${_api}"
  "velmor_content:${_common},${_api},velmor_formats"
  "velmor_session:${_common},${_api},velmor_content,velmor_formats"
  "velmor_exercises:${_common},${_api},velmor_session,velmor_content,velmor_arabic,velmor_formats"
  "velmor_words:${_common},${_api},velmor_exercises,velmor_session,velmor_content,velmor_arabic,velmor_formats"
  "velmor_index:${_common},${_api},velmor_words,velmor_session,velmor_content,velmor_arabic,velmor_formats"
  "velmor_shell:${_common},${_api},velmor_index,velmor_words,velmor_exercises,velmor_session,velmor_content,velmor_arabic,velmor_formats"
  "setup_core:${_common},${_api},velmor_formats"
  "autorun_core:${_common},${_api}"
  "vesk_core:${_common},${_api}"
  "Velmor:velmor_shell,quenlory_platform_qt,quenlory_qt_media"
  "Setup:setup_core,quenlory_platform_qt"
  "Autorun:autorun_core,quenlory_platform_posix"
  "Vesk:vesk_core,quenlory_platform_qt"
  "gallery:quenlory_platform_qt,quenlory_qt_media"
  "zuq_render:"
  "zuq:velmor_shell,velmor_content,velmor_arabic,zuq_render,${_common},${_api},quenlory_platform_posix,quenlory_platform_fake,velmor_formats"
)
# Every target links these.
set(_always quenlory_includes quenlory_warnings)

# The project's own libraries: what the table speaks of.
set(_project_libraries)
foreach(_row IN LISTS QUENLORY_LINK_TABLE)
  string(REGEX MATCH "^[^:]+" _target "${_row}")
  list(APPEND _project_libraries ${_target})
endforeach()

foreach(_row IN LISTS QUENLORY_LINK_TABLE)
  string(REGEX MATCH "^[^:]+" _target "${_row}")
  string(REGEX REPLACE "^[^:]+:" "" _allowed "${_row}")
  string(REPLACE "," ";" _allowed "${_allowed}")
  if(NOT TARGET ${_target})
    continue()  # not built in this configuration (QUENLORY_QT=OFF)
  endif()
  get_target_property(_links ${_target} LINK_LIBRARIES)
  get_target_property(_interface ${_target} INTERFACE_LINK_LIBRARIES)
  foreach(_link IN LISTS _links _interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _link "${_link}")
    if(_link IN_LIST _always OR NOT _link IN_LIST _project_libraries)
      continue()
    endif()
    if(NOT _link IN_LIST _allowed)
      message(FATAL_ERROR "${_target} links ${_link}, which its row of the layering table does not allow "
                          "(cmake/layering.cmake, docs/architecture.md)")
    endif()
  endforeach()
endforeach()
