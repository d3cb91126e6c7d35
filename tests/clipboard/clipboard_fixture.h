#pragma once
// Set-up of the copy and paste tests: the editor fixture with an in-memory
// clipboard and profile, fake converters and TeX importer, and a clipboard
// writer that records what it was asked.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/clipboard_hooks.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/memory_profile_store.h"
#include "tests/clipboard/fake_converters.h"
#include "tests/editor/editor_fixture.h"

// Records every call; answers `result`.
class recording_writer : public clipboard_writer {
 public:
  bool write(std::string_view native_text, ceqn_editor& editor, uint32_t flags) override;
  std::vector<uint32_t> flags;
  std::vector<std::string> texts;
  bool result = true;
};

class ClipboardTest : public EditorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A whole native text whose content block holds `content`.
  static std::string native_of(std::string_view content);
  // Puts CF_TEXT on the emptied clipboard.
  void clipboard_text(std::string_view text);
  // Selects the whole root box.
  void select_all_of_root();
  // Installs the recording writer in place of the headless one.
  recording_writer* record_writes();

  vq::platform::memory_clipboard* board = nullptr;
  vq::platform::memory_profile_store* profile = nullptr;
  fake_converters* conv = nullptr;
  fake_tex_importer* tex = nullptr;
};
