/*
 * Swaps the services the editor reaches through global setters for in-memory or fake ones before a
 * test and resets them afterwards. SetUp hands each fake over as a unique_ptr and keeps only a
 * borrowed, downcast pointer, which tests use to prepare input and inspect results. Those pointers
 * must not be used once TearDown has reset the hooks.
 */
#include "tests/clipboard/clipboard_fixture.h"

#include <memory>

#include "editor/layout_check.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/services/import_export_options.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/profile_store.h"

bool recording_writer::write(std::string_view native_text, ceqn_editor&, uint32_t f) {
  flags.push_back(f);
  texts.emplace_back(native_text);
  return result;
}

void ClipboardTest::SetUp() {
  EditorTest::SetUp();
  // Every edit's partial layout is compared with a full one.
  reset_layout_check();
  layout_check().enabled = true;
  // The downcast holds because the object installed in the same expression is a memory_clipboard.
  board = static_cast<vq::platform::memory_clipboard*>(
      &vq::platform::set_clipboard(std::make_unique<vq::platform::memory_clipboard>()));
  profile = static_cast<vq::platform::memory_profile_store*>(
      &vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>()));
  reset_import_export_options();
  conv = static_cast<fake_converters*>(&set_conversion_hooks(std::make_unique<fake_converters>()));
  tex = static_cast<fake_tex_importer*>(&set_tex_import_hook(std::make_unique<fake_tex_importer>()));
}

void ClipboardTest::TearDown() {
  // Checked first, since the next call resets the layout check's state.
  EXPECT_EQ(layout_check().layout_mismatches, 0);
  reset_layout_check();
  EditorTest::TearDown();
  reset_clipboard_writer();
  reset_object_translator();
  reset_conversion_hooks();
  reset_tex_import_hook();
  reset_import_export_options();
  vq::platform::reset_profile();
  vq::platform::reset_clipboard();
}

std::string ClipboardTest::native_of(std::string_view content) {
  // Lines end in a lone carriage return, and the content block is left open for the caller's text.
  std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                  "\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  return t;
}

void ClipboardTest::clipboard_text(std::string_view text) {
  board->clear();
  board->set_text(vq::platform::clipboard_format::text, text);
}

void ClipboardTest::select_all_of_root() {
  // A null start means before the first child, so the range runs through the last one.
  ed->select_range(ed->root, nullptr, ed->root, last_sibling(ed->root->child));
  ed->set_caret(ed->root, nullptr);
}

recording_writer* ClipboardTest::record_writes() {
  return static_cast<recording_writer*>(&set_clipboard_writer(std::make_unique<recording_writer>()));
}
