// exploration only
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "tests/gui/gui_app.h"
namespace {
using namespace vq::test;
// Pastes oversized, deeply nested and malformed contents into a fresh document and prints the
// notes each paste leaves. Nothing is asserted about the outcome: beyond getting a focused view, a
// round passes by coming back.
TEST(Walk, HostilePaste) {
  std::string deep; for (int i = 0; i < 5000; ++i) deep += "\\frac{"; 
  std::string deepn = "\\CONTENT{"; for (int i = 0; i < 5000; ++i) deepn += "\\B{\\T(6){";
  // 7919 is odd, so the low byte runs through all 256 values before it repeats: 13, 252, 235 and
  // so on, zero bytes included.
  std::string garbage; for (int i = 0; i < 4000; ++i) garbage += char((i * 7919 + 13) & 0xFF);
  const std::vector<std::pair<const char*, std::string>> texts = {
    {"bigtext", std::string(2000000, 'x')}, {"deeptex", "$" + deep + "$"}, {"mml", "<math>" + std::string(5000, '<') + "</math>"},
    {"mmldeep", [] { std::string s = "<math>"; for (int i = 0; i < 5000; ++i) s += "<mrow>"; return s; }()},
    {"native", deepn}, {"garbage", garbage}, {"tex", "\\begin{array}{" + std::string(3000, 'c') + "}"}, {"empty", ""},
    {"nativehdr", "\\INFORMATION\r{\r}\r\\CONTENT{\\B{\\T(99999,99999){\\V(-1)}}}"},
  };
  const std::vector<const char*> formats = {"text", "CF_VELMORANT", "PNG", "Embedded Object"};
  // Nine texts, four formats and two commands make 72 rounds.
  for (auto& [name, body] : texts) for (const char* fmt : formats) for (int c : {cmd::edit_paste, cmd::edit_paste_as_text}) {
    close_all_documents();
    CVelmorantView* v = new_document_view();
    ASSERT_TRUE(v && focus_view(v));
    {
      // The locker's block ends before the command is sent, so the clipboard is closed again when
      // the paste needs it. SetData takes ownership of the new object.
      wxClipboardLocker lock;
      if (std::string(fmt) == "text") wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(body.data(), body.size())));
      else { auto* d = new wxCustomDataObject(wxDataFormat(fmt)); d->SetData(body.size(), body.data()); wxTheClipboard->SetData(d); }
    }
    notes().clear();
    // Printed before the paste, so if the program dies the last such line names the case.
    std::fprintf(stderr, "PASTE %s %s %d\n", name, fmt, c);
    send_command(&frame(), c);
    pump(std::chrono::milliseconds(20));
    for (auto& n : notes().entries()) std::fprintf(stderr, "   note: %s\n", n.text.c_str());
    // These commands work on whatever the paste left behind, so a damaged equation can show itself
    // here.
    send_command(&frame(), cmd::edit_undo); send_command(&frame(), cmd::edit_redo);
    send_command(&frame(), cmd::edit_select_all); send_command(&frame(), cmd::edit_copy);
    pump(std::chrono::milliseconds(10));
  }
  close_all_documents();
}
}
