// The selection suite as commands see it, the enabling of the actions, the
// context menus of a right click, double clicks and the paste.
#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

class SuiteTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    doc = open_document("Report.indd");
    page = first_page(doc);
  }
  host_ptr<IVQSuite> suite() {
    return host_ptr<IVQSuite>(static_cast<IVQSuite*>(host.selection().QuerySuite(IID_IVQSUITE)));
  }
  // A story "ab<eq>cd" with an inline equation at index 2; the story.
  UID story_with_inline(UID* frame = nullptr) {
    const UID text = doc->AddTextFrame(page, U"abcd");
    const UID story = doc->StoryOf(text);
    const UID f = doc->AddInlineGraphic(story, 2, write_file("work/Report.eqdb/inline.eps", make_eps()));
    if (frame) *frame = f;
    text_frame = text;
    return story;
  }
  bool enabled(ActionID id) { return host.actions().Enabling({id})[0].enabled; }
  std::vector<std::string> menus_of(ActionID id) {
    std::vector<std::string> paths;
    for (const auto& e : host.actions().MenuEntries()) {
      if (e.id == id) paths.push_back(e.path);
    }
    return paths;
  }

  MemoryDocument* doc = nullptr;
  UID page = kInvalidUID;
  UID text_frame = kInvalidUID;
};

TEST_F(SuiteTest, LayoutSelections) {
  const UID text = doc->AddTextFrame(page, U"text");
  host.selection().SelectItems({UIDRef(doc, text)});
  host_ptr<IVQSuite> s = suite();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->CountSelectedItems(), 1);
  EXPECT_FALSE(s->SelectionHasEquation());
  UIDRef single;
  EXPECT_TRUE(s->GetSingleSelectedItem(single));
  EXPECT_EQ(single, UIDRef(doc, text));
  const UID a = place_equation(doc, "a.eps");
  const UID b = place_equation(doc, "b.eps");
  host.selection().SelectItems({UIDRef(doc, text), UIDRef(doc, a), UIDRef(doc, b)});
  UIDRef first;
  EXPECT_TRUE(suite()->GetFirstEquation(first));
  EXPECT_EQ(first, UIDRef(doc, a));
  EXPECT_TRUE(suite()->SelectionHasEquation());
  EXPECT_FALSE(suite()->CanActOnEquation());  // more than one item, none inline
  EXPECT_FALSE(suite()->GetSingleSelectedItem(single));
  // A frame whose EPS carries no data block is a picture, not an equation.
  const UID picture = doc->AddGraphicFrame(page, write_file("work/pic.eps", "%!PS\r%%BoundingBox: 0 0 1 1\r"));
  host.selection().SelectItems({UIDRef(doc, picture)});
  EXPECT_FALSE(suite()->SelectionHasEquation());
  EXPECT_TRUE(suite()->SelectionHasGraphic());
}

TEST_F(SuiteTest, AnEquationsFileIsReadUpTo300KOnly) {
  // The same equation padded to the limit and one byte past it.
  for (const std::size_t size : {std::size_t{307200}, std::size_t{307201}}) {
    std::string eps = make_eps();
    eps.resize(size, ' ');
    const UID frame = doc->AddGraphicFrame(page, write_file("work/big" + std::to_string(size) + ".eps", eps));
    host.selection().SelectItems({UIDRef(doc, frame)});
    EXPECT_EQ(static_cast<bool>(suite()->SelectionHasEquation()), size == 307200) << size;
  }
}

TEST_F(SuiteTest, TextSelections) {
  UID frame = kInvalidUID;
  const UID story = story_with_inline(&frame);
  host.selection().SelectText(UIDRef(doc, story), 2, 4);
  UIDRef first;
  EXPECT_TRUE(suite()->GetFirstEquation(first));
  EXPECT_EQ(first, UIDRef(doc, frame));
  EXPECT_FALSE(suite()->CanActOnEquation());
  host.selection().SelectText(UIDRef(doc, story), 2, 2);
  EXPECT_TRUE(suite()->CanActOnEquation());
  EXPECT_FALSE(suite()->GetFirstEquation(first));
  host.selection().SelectText(UIDRef(doc, story), 1, 4);
  PMString text;
  UIDRef where;
  std::int32_t start = 0, end = 0;
  ASSERT_TRUE(suite()->GetSelectedText(text, where, start, end));
  EXPECT_EQ(text.GetPlatformString(), "bc");
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
}

TEST_F(SuiteTest, ConvertingAtTheCaret) {
  const UID story = doc->StoryOf(doc->AddTextFrame(page, U"abcdef"));  // 7 with the paragraph mark
  struct row {
    std::int32_t caret;
    bool can;
  };
  for (const row r : {row{0, false}, row{3, true}, row{5, true}, row{6, false}, row{7, true}}) {
    host.selection().SelectText(UIDRef(doc, story), r.caret, r.caret);
    EXPECT_EQ(static_cast<bool>(suite()->CanConvertAtCaret()), r.can) << r.caret;
  }
}

TEST_F(SuiteTest, AligningSelectedEquations) {
  UID frame = kInvalidUID;
  const UID story = story_with_inline(&frame);
  doc->SetBaselineShift(story, 2, 1, 0);
  // A lone equation frame is not aligned by this command.
  host.selection().SelectItems({UIDRef(doc, frame)});
  EXPECT_EQ(suite()->AlignSelectedEquations(), 0);
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), 0);
  // The text frame around it is: baseline 11.375 plus the top -17.594.
  host.selection().SelectItems({UIDRef(doc, text_frame)});
  EXPECT_EQ(suite()->AlignSelectedEquations(), 0);
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), static_cast<float>(11.375 - 17.594));
}

TEST_F(SuiteTest, AnInsertedInlineEquationStandsOnTheBaselineAndTestsAligned) {
  struct row {
    const char* box;
    const char* baseline;
    float shift;  // the baseline minus the height: the graphic stands on the text with its bottom
  };
  for (const row r : {row{"-1.000 -1.000 6.688 16.594", "11.375", 11.375f - 17.594f},
                      row{"0 0 10 50.3", "3.1", 3.1f - 50.3f}}) {
    const UID story = doc->StoryOf(doc->AddTextFrame(page, U"abcd"));
    host.selection().SelectText(UIDRef(doc, story), 2, 2);
    const std::string file = write_file("work/Report.eqdb/new.eps", make_eps({.box = r.box, .baseline = r.baseline}));
    EquationInfo info;
    ASSERT_EQ(suite()->InsertInlineEquation(PMString(file), info), 0);
    EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), r.shift) << r.box;
    // Aligned as placed: the align command is not offered and changes nothing.
    host.selection().SelectItems({info.frame});
    EXPECT_FALSE(enabled(vq_action::align_baseline)) << r.box;
    const float placed = doc->BaselineShift(story, 2);
    perform(vq_action::align_baseline);
    EXPECT_EQ(doc->BaselineShift(story, 2), placed) << r.box;
  }
}

TEST_F(SuiteTest, EnablingOfTheActions) {
  using namespace vq_action;
  EXPECT_TRUE(enabled(new_equation));  // no selection, no suite
  const UID eq = place_equation(doc, "a.eps");
  host.selection().SelectItems({UIDRef(doc, eq)});
  EXPECT_FALSE(enabled(new_equation));
  EXPECT_TRUE(enabled(edit_equation));
  EXPECT_TRUE(enabled(preferences));  // every other action: CanActOnEquation
  // The conversions are registered so that the host never asks the component (which
  // would answer "disabled"): they stay enabled.
  EXPECT_TRUE(enabled(convert_menu));
  EXPECT_TRUE(enabled(convert_context));
  // Without an inline equation the align action keeps its state.
  const bool before = host.actions().IsEnabled(align_baseline);
  EXPECT_EQ(enabled(align_baseline), before);
  UID frame = kInvalidUID;
  const UID story = story_with_inline(&frame);
  host.selection().SelectText(UIDRef(doc, story), 1, 1);
  EXPECT_TRUE(enabled(new_equation));
  host.selection().SelectItems({UIDRef(doc, frame)});
  EXPECT_TRUE(enabled(align_baseline));  // shift 0: not aligned
  doc->SetBaselineShift(story, 2, 1, static_cast<float>(11.375 - 17.594));
  EXPECT_FALSE(enabled(align_baseline));
}

TEST_F(SuiteTest, ContextMenusFollowTheSelection) {
  using namespace vq_action;
  const std::vector<std::string> all{"RtMouseDefault", "RtMouseLayout", "RtMouseText"};
  host.events().RightClick({});
  EXPECT_EQ(menus_of(context_new_equation), all);
  EXPECT_TRUE(menus_of(convert_context).empty());
  UID frame = kInvalidUID;
  const UID story = story_with_inline(&frame);
  doc->SetBaselineShift(story, 2, 1, static_cast<float>(11.375 - 17.594));
  host.selection().SelectItems({UIDRef(doc, frame)});
  host.events().RightClick({});
  EXPECT_EQ(menus_of(context_edit_equation), std::vector<std::string>{"RtMouseLayout"});
  EXPECT_EQ(menus_of(context_shift_baseline), std::vector<std::string>{"RtMouseLayout"});
  EXPECT_TRUE(menus_of(context_align_baseline).empty());  // already aligned
  EXPECT_TRUE(menus_of(context_new_equation).empty());
  // The selected equation: converted to text.
  EXPECT_EQ(host.actions().GetActionName(convert_context), "0x7D200kVQConvertEqToTextMenuItemKey");
  // Selected text: the conversion everywhere, of the selection.
  host.selection().SelectText(UIDRef(doc, story), 0, 2);
  host.events().RightClick({});
  EXPECT_EQ(menus_of(convert_context), all);
  EXPECT_EQ(host.actions().GetActionName(convert_context), "0x7D200kVQConvertSelToEqMenuItemKey");
  // A caret where math may stand: the conversion only with the switch on.
  for (const bool on : {true, false}) {
    perform(conversion_prefs);
    host.dialogs().Switch(0x7D233, on);
    ASSERT_EQ(host.dialogs().Confirm(), 0u);
    host.selection().SelectText(UIDRef(doc, story), 3, 3);
    host.events().RightClick({});
    EXPECT_EQ(menus_of(convert_context), on ? all : std::vector<std::string>{}) << on;
    if (on) EXPECT_EQ(host.actions().GetActionName(convert_context), "0x7D200kVQConvertTextToEqMenuItemKey");
  }
  EXPECT_EQ(host.events().default_right_clicks, 5);
}

TEST_F(SuiteTest, DoubleClickOnASelectedEquationEditsIt) {
  const UID eq = place_equation(doc, "a.eps");
  doc->SetFramePosition(eq, 100, 100);
  host.selection().SelectItems({UIDRef(doc, eq)});
  EXPECT_FALSE(host.events().DoubleClick({{50, 50}}));
  EXPECT_FALSE(host.events().DoubleClick({{102, 102}, 0, false}));  // not the selection tool
  EXPECT_EQ(host.tasks().InstalledCount(), 0);
  EXPECT_TRUE(host.events().DoubleClick({{102, 102}}));
  EXPECT_EQ(host.tasks().InstalledCount(), 1);
  run_jobs();
  alerts();
}

TEST_F(SuiteTest, PastedInlineEquationsAreAligned) {
  const UID story = doc->StoryOf(doc->AddTextFrame(page, U"abcd"));
  const std::string file = write_file("work/Report.eqdb/pasted.eps", make_eps());
  host.actions().paste = [&] {
    doc->AddInlineGraphic(story, 2, file);
    host.selection().SelectText(UIDRef(doc, story), 3, 3);
  };
  host.selection().SelectText(UIDRef(doc, story), 2, 2);
  ASSERT_TRUE(host.actions().Perform(kPasteActionID));
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 2), static_cast<float>(11.375 - 17.594));
  // Plain text pasted: the paste happens and nothing else changes.
  host.actions().paste = [&] { doc->InsertText(story, 0, U"zz"); };
  ASSERT_TRUE(host.actions().Perform(kPasteActionID));
  EXPECT_EQ(doc->Text(story), U"zzab\uFFFCcd\r");
}

}  // namespace
}  // namespace vq::test
