// The requests of each job kind and where their result goes: edits replace
// the equation, inline equations keep their place in the text, style sets and
// conversions send what the editor needs.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/plugin/plugin_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

class RequestKindTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    set_editor_path(write_file("programs/VelmorantPro", "#!/bin/sh\n"));
    doc = open_document("Report.indd");
    page = doc->Pages(doc->Spreads()[0])[0];
  }
  // An equation frame on the page, placed from a file of the work folder.
  UID add_equation(const std::string& name, const eps_spec& spec = {}) {
    return doc->AddGraphicFrame(page, write_file("work/Report.eqdb/" + name, make_eps(spec)));
  }
  void select(UID item) { host.selection().SelectItems({UIDRef(doc, item)}); }
  void run(scripted_editor::script s, ActionID action) {
    run_choosing(std::move(s), "", action);
  }
  // The user chooses the action's entry in a menu (none: the action runs at once); the
  // host asks whether it is enabled first, as it does when the menu opens.
  void run_choosing(scripted_editor::script s, const std::string& menu, ActionID action) {
    script_editor(std::move(s));
    if (menu.empty()) {
      perform(action);
    } else {
      ASSERT_TRUE(host.actions().ChooseMenuItem(menu, action)) << menu;
    }
    ASSERT_TRUE(run_jobs());
    EXPECT_TRUE(editor->join());
    EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  }
  std::string equation_file(const std::string& name) { return (root / "work/Report.eqdb" / name).string(); }

  MemoryDocument* doc = nullptr;
  UID page = kInvalidUID;
};

TEST_F(RequestKindTest, EditSendsTheDataBlockAndReplacesTheGraphic) {
  const std::string data(250, 'Q');
  const UID frame = add_equation("eq.eps", {.data = data});
  select(frame);
  std::string payload;
  const std::string result = make_eps({.baseline = "3.25"});
  run(
      [&](editor_peer& p) {
        answer_handshake(p);
        p.expect("VQ_R_EDIT_EQUATION");
        p.send("OK");
        const std::string length = p.receive();
        p.send("OK");
        payload = p.receive_exact(std::stoul(length));
        send_eps_result(p, result);
        p.expect_ok_then_disconnect();
      },
      0x7D201);
  EXPECT_EQ(payload, data);
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  // The document has a file: its folder beside it takes the new file; the old one stays.
  const std::string file = equation_file("EQ-0303-102030.eps");
  EXPECT_EQ(read_file(file), result);
  EXPECT_EQ(doc->LinkedPath(frame), file);
  EXPECT_EQ(doc->LinkStateOf(frame), kLinkEmbedded);
  EXPECT_TRUE(fs::exists(equation_file("eq.eps")));
}

TEST_F(RequestKindTest, WithEmbeddingOffAnEditedEquationStaysLinkedToItsFile) {
  perform(0x7D20C);
  host.dialogs().Switch(0x7D209, false);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  const UID frame = add_equation("eq.eps");
  select(frame);
  run(
      [&](editor_peer& p) {
        answer_handshake(p);
        p.expect("VQ_R_EDIT_EQUATION");
        p.send("OK");
        const std::string length = p.receive();
        p.send("OK");
        p.receive_exact(std::stoul(length));
        send_eps_result(p, make_eps());
        p.expect_ok_then_disconnect();
      },
      0x7D201);
  EXPECT_EQ(doc->LinkedPath(frame), equation_file("EQ-0303-102030.eps"));
  EXPECT_EQ(doc->LinkStateOf(frame), kLinkNormal);
}

void edit_then_close(editor_peer& p) {
  answer_handshake(p);
  p.expect("VQ_R_EDIT_EQUATION");
  p.send("OK");
  p.receive();
  p.send("OK");
  p.receive();
  p.send("VQ_R_CLOSE");
  p.expect("VQ_R_DISCONNECT");
}

TEST_F(RequestKindTest, AnEquationBeingEditedIsNotEditedTwice) {
  select(add_equation("eq.eps"));
  script_editor(edit_then_close);
  perform(0x7D201);
  perform(0x7D201);
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyEditNow")});
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  // Once the job has ended the equation can be edited again.
  script_editor(edit_then_close);
  perform(0x7D201);
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(editor->failures(), std::vector<std::string>{});
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

TEST_F(RequestKindTest, StyleSetFromTheMenuSendsTheFactoryName) {
  select(add_equation("eq.eps", {.data = "STYLED"}));
  host.RebuildDynamicMenus();
  EXPECT_EQ(host.actions().GetActionName(0x7D233), translate("0x7D200kVQFactorySettingMenuItemKey"));
  std::string name_and_request;
  std::string payload;
  run(
      [&](editor_peer& p) {
        answer_handshake(p);
        p.expect("VQ_R_USE_STYLESET");
        p.send("OK");
        // The name and the request come back to back: one read or two.
        while (name_and_request.size() < 35) {
          const std::string got = p.receive();
          if (got.empty()) break;
          name_and_request += got;
        }
        p.send("OK");
        p.expect("6");
        p.send("OK");
        payload = p.receive();
        p.send("VQ_R_CLOSE");
        p.expect("VQ_R_DISCONNECT");
      },
      0x7D233);
  EXPECT_EQ(name_and_request, "..sSet_Factory..VQ_R_APPLY_STYLESET");
  EXPECT_EQ(payload, "STYLED");
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

TEST_F(RequestKindTest, EquationToTextFromTheContextMenuSendsTokenAndLengthInOneMessage) {
  select(add_equation("eq.eps", {.data = "ABCDEFGH"}));
  // The context menu's conversion entry is named for the selected equation.
  host.events().RightClick({});
  EXPECT_EQ(host.actions().GetActionName(0x7D217), "0x7D200kVQConvertEqToTextMenuItemKey");
  EXPECT_EQ(translate(host.actions().GetActionName(0x7D217)), "Convert Equation to Text");
  std::string request, payload;
  run_choosing(
      [&](editor_peer& p) {
        answer_handshake(p);
        request = p.receive();
        p.send("OK");
        payload = p.receive();
        // The editor does not know the request: it closes the connection.
        p.close();
      },
      "RtMouseLayout", 0x7D217);
  EXPECT_EQ(request, "VQ_R_CONVERT_EPS_TO_TEX8");
  EXPECT_EQ(payload, "ABCDEFGH");
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrKeyErrProtocol")});
}

TEST_F(RequestKindTest, PictureToEquationSendsThePictureUpToItsLimit) {
  for (const std::size_t size : {std::size_t{256000}, std::size_t{256001}}) {
    const std::string picture(size, 'P');
    const UID frame = doc->AddGraphicFrame(page, write_file("work/picture.png", picture));
    select(frame);
    std::string request;
    std::size_t received = 0;
    // From the plug-in's menu: the host asks for its state and still runs it.
    run_choosing(
        [&](editor_peer& p) {
          answer_handshake(p);
          request = p.receive();
          if (request == "VQ_R_DISCONNECT") return;
          p.send("OK");
          received = p.receive_exact(size).size();
          p.send("VQ_R_CLOSE");
          p.expect("VQ_R_DISCONNECT");
        },
        "Main:Plugin_Menu:0x7D200kVQPluginMenuKey", 0x7D216);
    if (size == 256000) {
      EXPECT_EQ(request, "VQ_R_CONVERT_IMAGE_TO_EPS256000");
      EXPECT_EQ(received, size);
      EXPECT_EQ(alerts(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(request, "VQ_R_DISCONNECT");
      EXPECT_EQ(alerts(), (std::vector<std::string>{translate("0x7D200_MAX_VQ_GRAPHIC_OBJ_MSG"),
                                                    translate("0x7D200kStrKeyErrProtocol")}));
    }
  }
}

TEST_F(RequestKindTest, NewInlineEquationReplacesThePlaceholderInItsPlace) {
  const UID text_frame = doc->AddTextFrame(page, U"ab cd");
  const UID story = doc->StoryOf(text_frame);
  host.selection().SelectText(UIDRef(doc, story), 3, 3);
  const std::string result = make_eps({.box = "0 0 20 30", .baseline = "10"});
  run(
      [&](editor_peer& p) {
        answer_handshake(p);
        p.expect("VQ_R_NEW_EQUATION");
        send_eps_result(p, result);
        p.expect_ok_then_disconnect();
      },
      0x7D200);
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(root / "Documents/Velmorant Equation Editor/Velmorant Plug-ins/EQ-temp.eqdb/EmptyEquation.eps"));
  EXPECT_EQ(doc->Text(story), U"ab \uFFFCcd\r");
  const std::vector<UID> anchored = doc->AnchoredObjects(story, 3, 4);
  ASSERT_EQ(anchored.size(), 1u);
  const UID frame = doc->Children(anchored[0])[0];
  EXPECT_EQ(doc->LinkedPath(frame), equation_file("EQ-0303-102030.eps"));
  // The baseline 10 below the top of a 30 pt graphic: shifted down by 20.
  EXPECT_FLOAT_EQ(doc->BaselineShift(story, 3), -20.0f);
  UIDRef caret_story;
  std::int32_t start = 0, end = 0;
  ASSERT_TRUE(host.selection().GetTextFocus(caret_story, start, end));
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 4);
}

TEST_F(RequestKindTest, AFrameDrawnWithTheToolGetsTheNewEquation) {
  const std::string result = make_eps();
  script_editor([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_NEW_EQUATION");
    send_eps_result(p, result);
    p.expect_ok_then_disconnect();
  });
  const UID frame = host.DrawFrameWithTool(0x7D203, *doc, page);
  // The placeholder stands in the frame while the editor runs.
  EXPECT_NE(doc->LinkedPath(frame).find("EmptyEquation.eps"), std::string::npos);
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(doc->LinkedPath(frame), equation_file("EQ-0303-102030.eps"));
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

TEST_F(RequestKindTest, TheTwoHundredthJobWarnsAndTheNextIsRefused) {
  UIDList frames;
  for (int i = 0; i < 201; ++i) frames.push_back(UIDRef(doc, add_equation("e" + std::to_string(i) + ".eps")));
  host.selection().SelectItems(UIDList(frames.begin(), frames.begin() + 200));
  perform(0x7D201);
  EXPECT_EQ(alerts(), std::vector<std::string>{translate("0x7D200kStrErrMaxNumber")});
  EXPECT_EQ(host.tasks().InstalledCount(), 200);
  host.selection().SelectItems({frames[200]});
  perform(0x7D201);
  EXPECT_EQ(host.tasks().InstalledCount(), 200);
  // Closing the last document ends every job before it ran.
  host.docs().CloseDocument(doc);
  EXPECT_EQ(host.tasks().InstalledCount(), 0);
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

TEST_F(RequestKindTest, ClosingTheLastDocumentEndsAWaitingJob) {
  MemoryDocument* other = new_document("Other.indd");
  select(add_equation("eq.eps"));
  host.docs().SetFront(doc);
  std::atomic<bool> editing{false};
  std::string last;
  script_editor([&](editor_peer& p) {
    answer_handshake(p);
    p.expect("VQ_R_EDIT_EQUATION");
    p.send("OK");
    p.receive();
    p.send("OK");
    p.receive();
    // The equation is in the editor: the user keeps editing; the plug-in goes away meanwhile.
    editing = true;
    last = p.receive();
  });
  perform(0x7D201);
  // Until the editor has the whole request: closed before, the plug-in's goodbye
  // would come while the editor still reads the request.
  ASSERT_TRUE(host.RunUntil([&] { return editing.load(); }, std::chrono::seconds(60)));
  host.docs().CloseDocument(other);
  host.RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(host.tasks().ActiveCount(), 1);  // one of two documents closed: the job runs on
  host.docs().CloseDocument(doc);
  EXPECT_EQ(host.tasks().InstalledCount(), 0);
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(last, "VQ_R_DISCONNECT");
  EXPECT_EQ(alerts(), std::vector<std::string>{});
}

// The editor takes an edit request and reports it once it has read it whole;
// once `go` is set it returns `result` unless the plug-in has ended the job
// meanwhile. `last` is the first message it got after the request.
void edit_then_return_when(editor_peer& p, std::atomic<bool>& requested, const std::atomic<bool>& go,
                           const std::string& result, std::string& last) {
  answer_handshake(p);
  const bool asked = p.expect("VQ_R_EDIT_EQUATION");
  p.send("OK");
  p.receive();
  p.send("OK");
  p.receive();
  requested = asked;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(k_peer_hang_guard_ms);
  while (!go && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  last = p.receive(300);
  if (!last.empty()) return;
  send_eps_result(p, result);
  p.expect_ok_then_disconnect();
}

TEST_F(RequestKindTest, ClosingTheDocumentOfAnEditedEquationEndsItsJob) {
  MemoryDocument* other = new_document("Other.indd");
  host.docs().SetFront(doc);
  select(add_equation("eq.eps"));
  std::atomic<bool> requested{false}, closed{false};
  std::string last;
  script_editor([&](editor_peer& p) { edit_then_return_when(p, requested, closed, make_eps(), last); });
  perform(0x7D201);
  ASSERT_TRUE(host.RunUntil([&] { return requested.load(); }, std::chrono::seconds(60)));
  host.RunFor(std::chrono::milliseconds(50));
  // Another document stays open: the job's own document has gone all the same.
  host.docs().CloseDocument(doc);
  closed = true;
  EXPECT_EQ(host.tasks().InstalledCount(), 0);
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(last, "VQ_R_DISCONNECT");
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  EXPECT_EQ(other->PlaceRecord().size(), 0u);
  doc = nullptr;
}

TEST_F(RequestKindTest, AnEditedEquationGoesIntoTheFolderOfItsOwnDocument) {
  const UID frame = add_equation("eq.eps");
  select(frame);
  std::atomic<bool> requested{false}, switched{false};
  std::string last;
  const std::string result = make_eps({.baseline = "4.5"});
  script_editor([&](editor_peer& p) { edit_then_return_when(p, requested, switched, result, last); });
  perform(0x7D201);
  ASSERT_TRUE(host.RunUntil([&] { return requested.load(); }, std::chrono::seconds(60)));
  // The user turns to another saved document while the editor is open.
  fs::create_directories(root / "elsewhere");
  MemoryDocument* other = host.docs().OpenDocument((root / "elsewhere/Other.indd").string());
  ASSERT_EQ(host.docs().Front(), other);
  switched = true;
  ASSERT_TRUE(run_jobs());
  EXPECT_TRUE(editor->join());
  EXPECT_EQ(last, "");
  EXPECT_EQ(alerts(), std::vector<std::string>{});
  EXPECT_EQ(doc->LinkedPath(frame), equation_file("EQ-0303-102030.eps"));
  EXPECT_EQ(read_file(equation_file("EQ-0303-102030.eps")), result);
  EXPECT_FALSE(fs::exists(root / "elsewhere/Other.eqdb/EQ-0303-102030.eps"));
}

}  // namespace
}  // namespace vq::test
