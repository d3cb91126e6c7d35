/*
 * Installs the fake services before each test and resets them after it, reads text through a fresh
 * importer, and wraps content and settings into a whole native text.
 */
#include "tests/native/native_fixture.h"

#include "core/base/vq_error.h"
#include "tests/support/fake_services.h"

void NativeTest::SetUp() { notes = vq::test::install_fake_services(); }

void NativeTest::TearDown() { vq::test::reset_fake_services(); }

ceq_ptr NativeTest::read(std::string_view text) {
  ceqn_import_mgr reader;
  return ceq_ptr(reader.read(text, 0));
}

std::string native_text(std::string_view content, std::string_view settings,
                        std::string_view version) {
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(";
  t += version;
  t += ")\r}\r\r\\SETTING\r{\r";
  // The closing brace follows directly, so settings bring their own line end.
  t += settings;
  t += "}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  return t;
}
