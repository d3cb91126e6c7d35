// Commands run through the command tables (menus, accelerators, bars) on the
// running editor: an edit marks the document for the close prompt, the display
// switches turn over and tick, and the key-input modes take the next key.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/dialog.h>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/format_commands.h"
#include "app/command_ids.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/wx_commands.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

// A saved equation in a window of its own, unmodified, with the keyboard focus.
CVelmorantView* open_saved_equation(const std::string& name) {
  const fs::path file = sandbox_dir() / "home" / name;
  fs::copy_file(startup_file(), file, fs::copy_options::overwrite_existing);
  CVelmorantView* view = open_in_editor(file);
  return view && focus_view(view) ? view : nullptr;
}

TEST(CommandRefresh, AnEditThroughAnAcceleratorIsOfferedForSavingAtTheClose) {
  CVelmorantView* view = open_saved_equation("bold.vqf");
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  press('a', wxMOD_CONTROL);  // the view's own key: selects, changes nothing
  ASSERT_TRUE(view->editor()->block_sel);
  ASSERT_FALSE(doc->IsModified());
  press('1', wxMOD_CONTROL);  // zoom 100 %: a command that changes no equation
  EXPECT_FALSE(doc->IsModified());
  press('b', wxMOD_CONTROL);  // Bold: accelerator 32799, run by the document's table
  ASSERT_EQ(view->editor()->modified, 1);
  ASSERT_TRUE(doc->IsModified());
  // Closing the window asks (Cancel keeps it and its change).
  {
    const modal_answer cancel(wxID_CANCEL);
    ASSERT_FALSE(view->child_frame()->Close());
    EXPECT_EQ(cancel.titles.size(), 1u);
  }
  EXPECT_TRUE(doc->IsModified());
  close_test_documents();
}

TEST(CommandRefresh, MenuCommandsAndBarsMarkTheDocumentToo) {
  CVelmorantView* view = open_saved_equation("menu.vqf");
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  press('a', wxMOD_CONTROL);
  // Italic from the menu (the main frame routes it to the document).
  ASSERT_TRUE(send_command(&frame(), cmd::italic));
  EXPECT_TRUE(doc->IsModified());
  // Saved: the marks are down; Undo from the menu raises them again.
  ASSERT_TRUE(doc->Save());
  ASSERT_FALSE(doc->IsModified());
  ASSERT_TRUE(send_command(&frame(), cmd::edit_undo));
  EXPECT_TRUE(doc->IsModified());
  // A colour applied by the colour bar's operation.
  ASSERT_TRUE(doc->Save());
  press('a', wxMOD_CONTROL);
  ASSERT_TRUE(doc->formats().ApplyTextColor(2));
  EXPECT_TRUE(doc->IsModified());
  close_test_documents();
}

TEST(CommandRefresh, DisplaySwitchesTurnOverAndTick) {
  CVelmorantView* view = open_saved_equation("switches.vqf");
  ASSERT_NE(view, nullptr);
  ceqn_editor& ed = *view->editor();

  // Ctrl+Y is Show Controls in the main window (the view never sees the key).
  const bool controls = ed.screen_marks != 0;
  EXPECT_EQ(item_state(cmd::show_controls), std::make_pair(true, controls));
  press('y', wxMOD_CONTROL);
  EXPECT_EQ(ed.screen_marks != 0, !controls);
  EXPECT_EQ(item_state(cmd::show_controls), std::make_pair(true, !controls));
  EXPECT_FALSE(view->document()->IsModified());

  // Ctrl+Alt+Shift+Y: Show Bounds, stored at once.
  ASSERT_EQ(get_user_settings().SBound, 0);
  press('y', wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT);
  EXPECT_EQ(get_user_settings().SBound, 1);
  EXPECT_EQ(vq::platform::get_profile().get_int("VQSetting", "SBound", -1), 1);
  EXPECT_EQ(item_state(cmd::show_bounds), std::make_pair(true, true));
  ASSERT_TRUE(send_command(&frame(), cmd::show_bounds));
  EXPECT_EQ(get_user_settings().SBound, 0);
  EXPECT_EQ(item_state(cmd::show_bounds), std::make_pair(true, false));

  // The margin line needs a maximum width; it reaches the view's renderer.
  CVelmorantDoc& core = view->document()->core();
  core.get_spacing(117).value = 0.0f;
  EXPECT_FALSE(item_state(cmd::show_max_width_margin).first);
  core.get_spacing(117).value = 300.0f;
  EXPECT_EQ(item_state(cmd::show_max_width_margin), std::make_pair(true, false));
  ASSERT_TRUE(send_command(&frame(), cmd::show_max_width_margin));
  EXPECT_EQ(core.show_max_width_margin, 1);
  EXPECT_TRUE(view->renderer().view().max_width_margin);
  ASSERT_TRUE(send_command(&frame(), cmd::show_max_width_margin));
  EXPECT_FALSE(view->renderer().view().max_width_margin);

  // Show Cursor: the renderer leaves out the caret's line while it is off.
  ASSERT_TRUE(send_command(&frame(), cmd::show_cursor));
  EXPECT_FALSE(get_user_settings().show_cursor);
  EXPECT_FALSE(view->renderer().cursor_line_shown());
  EXPECT_EQ(item_state(cmd::show_cursor), std::make_pair(true, false));
  ASSERT_TRUE(send_command(&frame(), cmd::show_cursor));
  EXPECT_TRUE(view->renderer().cursor_line_shown());

  // "Use Velmor Application key" off: the Apps key no longer addresses the palettes.
  ASSERT_TRUE(send_command(&frame(), cmd::use_application_key));
  EXPECT_FALSE(get_user_settings().use_application_key);
  EXPECT_FALSE(view->canvas()->application_key_switch());
  ASSERT_TRUE(send_command(&frame(), cmd::use_application_key));
  EXPECT_TRUE(view->canvas()->application_key_switch());
  close_test_documents();
}

TEST(CommandRefresh, TemplateInputFollowsFromTheMenuTakesTheNextKey) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ASSERT_TRUE(send_command(&frame(), cmd::template_input));
  EXPECT_EQ(view->editor()->key_prefix_state, 1);
  ASSERT_TRUE(send_command(&frame(), cmd::greek_input));
  EXPECT_EQ(view->editor()->key_prefix_state, 3);
  ASSERT_TRUE(send_command(&frame(), cmd::symbol_input));
  EXPECT_EQ(view->editor()->key_prefix_state, 2);
  close_test_documents();
}

}  // namespace
