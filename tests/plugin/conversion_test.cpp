// Converting math written in text to an equation: which characters around the
// caret are taken, removed and sent to the editor.
#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

class ConversionTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
    doc = open_document("Report.indd");
  }
  // The text the editor receives for a story and a caret, and the story afterwards.
  std::pair<std::string, std::u32string> convert(const std::u32string& text, std::int32_t caret) {
    const UID story = doc->StoryOf(doc->AddTextFrame(first_page(doc), text));
    host.selection().SelectText(UIDRef(doc, story), caret, caret);
    std::string request, payload;
    script_editor([&](editor_peer& p) {
      answer_handshake(p);
      request = p.receive();
      p.send("OK");
      payload = p.receive();
      p.send("VQ_R_CLOSE");
      p.expect("VQ_R_DISCONNECT");
    });
    perform(vq_action::convert_context);  // named "Convert Text to Equation"
    EXPECT_TRUE(run_jobs());
    EXPECT_TRUE(editor->join());
    EXPECT_EQ(request, "VQ_R_CONVERT_TEXT_TO_EPS" + std::to_string(payload.size()));
    alerts();
    return {payload, doc->Text(story)};
  }
  MemoryDocument* doc = nullptr;
};

TEST_F(ConversionTest, MathBetweenDelimitersBeforeTheCaret) {
  const auto [sent, left] = convert(U"a $x^2$ b", 7);
  EXPECT_EQ(sent, "$x^2$");
  EXPECT_EQ(left, U"a \uFFFC b\r");
}

TEST_F(ConversionTest, AMissingClosingDelimiterIsAddedAtTheCaret) {
  const auto [sent, left] = convert(U"a $x^2 b", 6);
  EXPECT_EQ(sent, "$x^2$");
  EXPECT_EQ(left, U"a \uFFFC b\r");
}

TEST_F(ConversionTest, WithoutDelimitersTheWordBeforeTheCaret) {
  const auto [sent, left] = convert(U"let xy2 be", 7);
  EXPECT_EQ(sent, "xy2");
  EXPECT_EQ(left, U"let \uFFFC be\r");
}

TEST_F(ConversionTest, ALongerFifthPairIsSearchedFirst) {
  perform(vq_action::conversion_prefs);
  host.dialogs().Type(0x7D24A, "\\(");
  host.dialogs().Type(0x7D24B, "\\)");
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  const auto [sent, left] = convert(U"$a \\(b\\) c", 8);
  EXPECT_EQ(sent, "\\(b\\)");
}

}  // namespace
}  // namespace vq::test
