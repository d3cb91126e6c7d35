# Small fonts made at build time for the font-service tests (test_platform).
set(VQ_TEST_FONT_DIR ${CMAKE_BINARY_DIR}/test_fonts)
add_custom_command(
  OUTPUT ${VQ_TEST_FONT_DIR}/VQSymbolTest.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VQ_TEST_FONT_DIR}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/make_test_font.py
          ${VQ_TEST_FONT_DIR}/VQSymbolTest.ttf
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_test_font.py
  COMMENT "Making the symbol-encoded test font"
  VERBATIM)
add_custom_command(
  OUTPUT ${VQ_TEST_FONT_DIR}/VQUnicodeTest.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VQ_TEST_FONT_DIR}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/make_test_font.py
          ${VQ_TEST_FONT_DIR}/VQUnicodeTest.ttf --family "VQTëst"
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_test_font.py
  COMMENT "Making the Unicode test font"
  VERBATIM)
add_custom_target(vq_test_fonts
  DEPENDS ${VQ_TEST_FONT_DIR}/VQSymbolTest.ttf ${VQ_TEST_FONT_DIR}/VQUnicodeTest.ttf)
if(TARGET test_platform)
  add_dependencies(test_platform vq_test_fonts)
  target_compile_definitions(test_platform PRIVATE VQ_TEST_FONT_DIR="${VQ_TEST_FONT_DIR}")
endif()
