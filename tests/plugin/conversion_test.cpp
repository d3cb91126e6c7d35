// Converting math written in text to an equation: which characters around the
// caret are taken, removed and sent to the editor, and that the text comes back
// when no equation does.
#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

// How the editor ends the job once it has the text.
enum class ending { close, refuse, equation };

struct conversion {
  std::string sent;
  std::u32string while_running;  // the story while the editor has the text
  std::u32string after;          // the story when the job has ended
};

class ConversionTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
    doc = open_document("Report.indd");
  }
  conversion convert(const std::u32string& text, std::int32_t caret, ending how = ending::close,
                     bool from_context_menu = false) {
    story = doc->StoryOf(doc->AddTextFrame(first_page(doc), text));
    host.selection().SelectText(UIDRef(doc, story), caret, caret);
    std::string request, payload;
    script_editor([&, how](editor_peer& p) {
      answer_handshake(p);
      request = p.receive();
      p.send("OK");
      payload = p.receive();
      if (how == ending::refuse) {
        p.close();  // the editor does not know the request
        return;
      }
      if (how == ending::equation) {
        send_eps_result(p, make_eps({.box = "0 0 20 30", .baseline = "10"}));
        p.expect_ok_then_disconnect();
        return;
      }
      p.send("VQ_R_CLOSE");
      p.expect("VQ_R_DISCONNECT");
    });
    if (from_context_menu) {
      // As the user does it: a right click, then the text menu's conversion entry.
      host.events().RightClick({});
      EXPECT_TRUE(host.actions().ChooseMenuItem("RtMouseText", vq_action::convert_context));
    } else {
      perform(vq_action::convert_context);  // named "Convert Text to Equation"
    }
    conversion c;
    c.while_running = doc->Text(story);
    EXPECT_TRUE(run_jobs());
    EXPECT_TRUE(editor->join());
    EXPECT_EQ(editor->failures(), std::vector<std::string>{});
    EXPECT_EQ(request, "VQ_R_CONVERT_TEXT_TO_EPS" + std::to_string(payload.size()));
    c.sent = payload;
    c.after = doc->Text(story);
    return c;
  }
  MemoryDocument* doc = nullptr;
  UID story = kInvalidUID;
};

TEST_F(ConversionTest, MathBetweenDelimitersBeforeTheCaret) {
  const conversion c = convert(U"a $x^2$ b", 7);
  EXPECT_EQ(c.sent, "$x^2$");
  EXPECT_EQ(c.while_running, U"a \uFFFC b\r");
}

TEST_F(ConversionTest, AMissingClosingDelimiterIsAddedAtTheCaret) {
  const conversion c = convert(U"a $x^2 b", 6);
  EXPECT_EQ(c.sent, "$x^2$");
  EXPECT_EQ(c.while_running, U"a \uFFFC b\r");
}

TEST_F(ConversionTest, WithoutDelimitersTheWordBeforeTheCaret) {
  const conversion c = convert(U"let xy2 be", 7);
  EXPECT_EQ(c.sent, "xy2");
  EXPECT_EQ(c.while_running, U"let \uFFFC be\r");
}

TEST_F(ConversionTest, FromTheContextMenuWithTheConversionSwitchOn) {
  perform(vq_action::conversion_prefs);
  host.dialogs().Switch(0x7D233, true);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  const conversion c = convert(U"a $x^2$ b", 7, ending::close, true);
  EXPECT_EQ(c.sent, "$x^2$");
  EXPECT_EQ(c.while_running, U"a \uFFFC b\r");
}

TEST_F(ConversionTest, ALongerFifthPairIsSearchedFirst) {
  perform(vq_action::conversion_prefs);
  host.dialogs().Type(0x7D24A, "\\(");
  host.dialogs().Type(0x7D24B, "\\)");
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  EXPECT_EQ(convert(U"$a \\(b\\) c", 8).sent, "\\(b\\)");
}

TEST_F(ConversionTest, TheTextComesBackWhenNoEquationDoes) {
  struct row {
    ending how;
    std::vector<std::string> alerts;
  };
  for (const row& r : {row{ending::close, {}}, row{ending::refuse, {translate("0x7D200kStrKeyErrProtocol")}}}) {
    const conversion c = convert(U"a $x^2 b", 6, r.how);
    EXPECT_EQ(c.while_running, U"a \uFFFC b\r");
    // The closing delimiter added before the text was taken stays.
    EXPECT_EQ(c.after, U"a $x^2$ b\r");
    EXPECT_TRUE(doc->AnchoredObjects(story, 0, doc->StoryLength(story)).empty());
    EXPECT_EQ(alerts(), r.alerts);
  }
}

TEST_F(ConversionTest, TheEquationThatComesBackTakesThePlaceOfTheText) {
  const conversion c = convert(U"a $x^2$ b", 7, ending::equation);
  EXPECT_EQ(c.after, U"a \uFFFC b\r");
  const std::vector<UID> anchored = doc->AnchoredObjects(story, 2, 3);
  ASSERT_EQ(anchored.size(), 1u);
  EXPECT_NE(doc->LinkedPath(doc->Children(anchored[0])[0]).find("EQ-0303-102030.eps"), std::string::npos);
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

TEST_F(ConversionTest, AJobThatCannotRunLeavesTheTextAlone) {
  // Without an editor the job ends at once; with a full job table it never starts.
  set_editor_path("");
  story = doc->StoryOf(doc->AddTextFrame(first_page(doc), U"let xy2 be"));
  host.selection().SelectText(UIDRef(doc, story), 7, 7);
  perform(vq_action::convert_context);
  ASSERT_TRUE(run_jobs());
  EXPECT_EQ(doc->Text(story), U"let xy2 be\r");
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrRunVelmorant")});
  UIDList frames;
  for (int i = 0; i < 200; ++i) {
    frames.push_back(UIDRef(doc, place_equation(doc, "e" + std::to_string(i) + ".eps")));
  }
  host.selection().SelectItems(frames);
  perform(vq_action::edit_equation);
  EXPECT_EQ(host.tasks().InstalledCount(), 200);
  alerts();
  host.selection().SelectText(UIDRef(doc, story), 7, 7);
  perform(vq_action::convert_context);
  EXPECT_EQ(doc->Text(story), U"let xy2 be\r");
  EXPECT_EQ(host.tasks().InstalledCount(), 200);
  host.docs().CloseDocument(doc);
  doc = nullptr;
}

}  // namespace
}  // namespace vq::test
