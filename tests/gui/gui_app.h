#pragma once
// The GUI tests drive the real application in this process: the toolkit is
// started once for the whole program with the application object, a sample
// equation on its command line, and a recording notifier so that no message
// box ever blocks. Helpers pump events and reach the frame, documents and views.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/recording_notifier.h"
#include "tests/support/event_pump.h"
#include "tests/support/simulated_input.h"

class CMainFrame;
class CVelmorantApp;
class CVelmorantDocument;
class CVelmorantView;

namespace vq::test {

CVelmorantApp& app();
CMainFrame& frame();
vq::platform::recording_notifier& notes();
// While it lives, a recording notifier of the test's own (one whose boxes behave
// in some way) is installed and notes() returns it; then a plain one again.
class scoped_notes {
 public:
  explicit scoped_notes(std::unique_ptr<vq::platform::recording_notifier> notifier);
  ~scoped_notes();
  scoped_notes(const scoped_notes&) = delete;
  scoped_notes& operator=(const scoped_notes&) = delete;
};
// The file the application was started with.
std::filesystem::path startup_file();
// How its document stood once the program had started.
struct startup_document {
  bool open = false;
  bool has_content = false;
  bool modified = false;
};
const startup_document& startup_state();
// How often the program showed the tip of the day since it started.
int startup_tips_shown();

CVelmorantDocument* active_document();
CVelmorantView* active_view();
// Closes every document without asking.
void close_all_documents();
// The document's native text from its content on, without line ends.
std::string document_content(CVelmorantDocument* doc);
// Closes every document but the one the program was started with.
void close_test_documents();

}  // namespace vq::test

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/modalhook.h>

namespace vq::test {

// While it lives, every modal dialog (file dialogs and message boxes too) ends at
// once with `answer` and is never shown; the titles of those asked are kept (a
// file dialog's is its message).
class modal_answer : public wxModalDialogHook {
 public:
  explicit modal_answer(int answer) : answer_(answer) { Register(); }
  ~modal_answer() override { Unregister(); }
  std::vector<std::string> titles;

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog*) override {}

 private:
  int answer_;
};

// What the menu item of a command shows now, as its update handlers say: (enabled, ticked).
std::pair<bool, bool> item_state(std::int32_t command);

}  // namespace vq::test

class CViewCanvas;

namespace vq::test {

// Opens a file in a new window of the running editor; its view, or null.
CVelmorantView* open_in_editor(const std::filesystem::path& file);
// A new empty document's view.
CVelmorantView* new_document_view();
// Gives the view's window the keyboard focus and waits until it has it.
bool focus_view(CVelmorantView* view);
// Keys as the user types them (through the X server), handled before they return.
void press(int key, int modifiers = 0);
void type_text(const std::string& text);

}  // namespace vq::test
