// Local input: when the view's input method switches to native-language input,
// the "Input local statement" dialog takes the text, which is typed into the
// equation. Other conversion modes open nothing.
#include <gtest/gtest.h>

#include <functional>

#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/dialogs/text/local_input_dialog.h"
#include "tests/gui/gui_app.h"

namespace {

using namespace vq::test;

local_input_dialog* open_local_input() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* d = dynamic_cast<local_input_dialog*>(w); d && d->IsModal()) return d;
  }
  return nullptr;
}

// Answers the dialog, once it is open, with `text` and `button`.
void answer_dialog(const wxString& text, int button, bool& answered) {
  std::function<void()> look;
  look = [text, button, &answered, &look] {
    if (local_input_dialog* d = open_local_input()) {
      d->edit()->ChangeValue(text);
      d->EndModal(button);
      answered = true;
    } else {
      frame().CallAfter(look);
    }
  };
  frame().CallAfter(look);
  EXPECT_TRUE(pump_until([&] { return answered; }));
  pump();
}

TEST(LocalInput, NativeModeOfTheInputMethodOpensTheDialog) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  CViewCanvas* canvas = view->canvas();
  ASSERT_NE(canvas, nullptr);
  const std::string empty = document_content(view->document());

  // Alphanumeric mode (0) opens nothing.
  canvas->OnConversionModeChanged(0);
  EXPECT_EQ(open_local_input(), nullptr);

  // Cancel types nothing.
  bool answered = false;
  frame().CallAfter([canvas] { canvas->OnConversionModeChanged(1); });
  answer_dialog("xy", wxID_CANCEL, answered);
  EXPECT_EQ(document_content(view->document()), empty);

  answered = false;
  frame().CallAfter([canvas] { canvas->OnConversionModeChanged(1); });
  answer_dialog("ab", wxID_OK, answered);
  EXPECT_EQ(document_content(view->document()), "\\CONTENT{\\B{\\C(ab)}}");
  EXPECT_TRUE(view->document()->IsModified());
  close_all_documents();
}

}  // namespace
