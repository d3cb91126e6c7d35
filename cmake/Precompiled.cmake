# Precompiled headers. Most of a source file's compile time is spent parsing
# the standard library and the model and editor headers that nearly every file
# includes; each library and test program parses them once instead.

set(VQ_PCH_STD
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <vector>)

set(VQ_PCH_ENGINE ${VQ_PCH_STD}
  ${CMAKE_SOURCE_DIR}/core/model/ceq.h
  ${CMAKE_SOURCE_DIR}/core/model/ceqn.h
  ${CMAKE_SOURCE_DIR}/editor/ceqn_editor.h
  ${CMAKE_SOURCE_DIR}/platform/dc/dc.h)

if(VQ_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Keeps the header's timestamp out of the precompiled file, so the compiler
  # cache can reuse objects built against it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# vq_precompile(KIND target...) with KIND one of STD, ENGINE, TEST, WINDOW.
function(vq_precompile kind)
  if(NOT VQ_PCH AND NOT (kind STREQUAL "WINDOW" AND VQ_PCH_WINDOW))
    return()
  endif()
  if(kind STREQUAL "STD")
    set(headers ${VQ_PCH_STD})
  elseif(kind STREQUAL "ENGINE")
    set(headers ${VQ_PCH_ENGINE})
  elseif(kind STREQUAL "TEST")
    set(headers ${VQ_PCH_ENGINE} <gtest/gtest.h>)
  elseif(kind STREQUAL "WINDOW")
    set(headers ${VQ_PCH_ENGINE} <wx/wx.h>)
  else()
    message(FATAL_ERROR "vq_precompile: unknown kind ${kind}")
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        target_precompile_headers(${target} PRIVATE ${headers})
        if(NOT VQ_PCH AND VQ_UNSHARED_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
          set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${VQ_UNSHARED_LAUNCHER}")
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# Every test program of the tests folder.
function(vq_precompile_tests)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  list(FILTER targets INCLUDE REGEX "^test_")
  vq_precompile(TEST ${targets})
endfunction()
