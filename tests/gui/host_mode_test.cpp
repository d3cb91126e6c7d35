// Host mode's main frame: a job's port handed over makes a listening document
// without using up a number of the user's own, the File menu of host mode, and
// closing every window with each one answering its job.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include <wx/menu.h>

#include "app/CChildFrameInDesign.h"
#include "app/CMainFrame.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CChildFrame.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "editor/ceqn_editor.h"
#include "ui/colors/CColorList.h"
#include "ui/colors/CColorListDialogBar.h"
#include "app/command_ids.h"
#include "app/host_mode_menu.h"
#include "app/wx_menu_builder.h"
#include "tests/gui/gui_app.h"
#include "tests/gui/host_jobs.h"
#include "tests/support/host_link_peer.h"

namespace {

using namespace vq::test;

// Plays two jobs that name the same document, one after the other. The first must have asked
// before the second port is handed over, because the titles are numbered in that order and only
// the ending, -1 or -2, tells the windows apart.
TEST(HostMode, HandedOverPortsGetListeningDocumentsThatAnswerTheirJobsAtTheClose) {
  close_all_documents();
  reset_host_titles();
  const std::int32_t counter = CMyDocManager::title_counter();
  const int first_port = free_loopback_port();
  wxDocument* first = frame().OnHostNewLink(first_port);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(host_link_of(first), nullptr);
  EXPECT_EQ(CMyDocManager::title_counter(), counter);  // File New counted it, the hand-over gave it back

  new_equation_job first_job(first_port, "Report.indd");
  ASSERT_TRUE(pump_until([&] { return first_job.asked(); }));
  const int second_port = free_loopback_port();
  wxDocument* second = frame().OnHostNewLink(second_port);
  ASSERT_NE(second, nullptr);
  new_equation_job second_job(second_port, "Report.indd");
  ASSERT_TRUE(pump_until([&] { return second_job.asked(); }));
  // asked() speaks for the job's side only, so the window gets one more turn of events before its
  // title is read.
  pump();
  EXPECT_FALSE(first_job.failed());
  EXPECT_FALSE(second_job.failed());
  EXPECT_EQ(first->GetTitle(), "From InDesign: Report.indd-1");
  EXPECT_EQ(second->GetTitle(), "From InDesign: Report.indd-2");

  // The main window's close in host mode: every window answers its own job.
  EXPECT_TRUE(frame().close_all_documents());
  EXPECT_EQ(first_job.result(), "VQ_R_CLOSE");
  EXPECT_EQ(second_job.result(), "VQ_R_CLOSE");
  // Each document goes once its job has disconnected.
  EXPECT_TRUE(pump_until([] { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty(); }));
}

TEST(HostMode, TheFileMenuUpdatesTheHostInsteadOfSaving) {
  // The bar is never attached to the frame, so the unique_ptr owns it and the running program's
  // own menu stays as it was.
  std::unique_ptr<wxMenuBar> bar(build_menu_bar(128));
  ASSERT_TRUE(bar);
  adapt_menu_for_host_mode(bar.get());
  wxMenu* file = bar->GetMenu(0);
  // The order matters. cmd::save_copy_as stands here twice with different labels, and a lookup by
  // id would find just the first of them, so the items are compared by position. Separators take
  // up positions too, so one among the first six would shift the rest and fail the loop.
  const std::pair<std::int32_t, const char*> expected[] = {
      {cmd::file_new, "&New\tCtrl+N"},      {cmd::file_open, "&Open...\tCtrl+O"},
      {cmd::close_document, "&Close\tCtrl+W"},  {cmd::host_update, "&Update\tCtrl+S"},
      {cmd::save_copy_as, "Save a Cop&y..."}, {cmd::save_copy_as, "Save Copy &As..."},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const wxMenuItem* item = file->FindItemByPosition(i);
    EXPECT_EQ(item->GetId(), cmd::wx_id(expected[i].first));
    EXPECT_EQ(item->GetItemLabel(), expected[i].second);
  }
  // FindItem looks through submenus as well, so a null result means the command is nowhere under
  // File.
  EXPECT_EQ(file->FindItem(cmd::wx_id(cmd::close_all)), nullptr);
  EXPECT_EQ(file->FindItem(cmd::wx_id(cmd::file_save)), nullptr);
  EXPECT_EQ(file->FindItem(cmd::wx_id(cmd::file_save_as)), nullptr);
}

// Little-endian doubles, as the plug-in sends a swatch's colour.
std::string le_doubles(std::initializer_list<double> values) {
  std::string out;
  for (const double v : values) {
    // Shifting the bit pattern gives the same byte order on any machine. 65535.0 has the pattern
    // 0x40EFFFE000000000 and goes out as 00 00 00 00 E0 FF EF 40. The zero bytes count as well:
    // seven values make a string of 56 bytes.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out += static_cast<char>(bits >> (8 * i));
  }
  return out;
}

TEST(HostMode, TheJobsSwatchesShowInTheColourBarWhileItsWindowIsActive) {
  close_all_documents();
  const int port = free_loopback_port();
  wxDocument* doc = frame().OnHostNewLink(port);
  ASSERT_NE(doc, nullptr);
  // Written on the job's thread and read on this one, hence atomic. It is declared before the
  // jthread, whose destructor joins, so it outlives the thread even when an ASSERT leaves the test
  // early.
  std::atomic<bool> asked{false};
  std::jthread job([&] {
    host_link_peer peer(port);
    peer.ask("VQ_Q_IdCc2018");
    peer.ask("VQ_I_DOCNAME");
    peer.ask("Swatches.indd");
    peer.ask("VQ_I_SWATCH");
    peer.ask("Brand Red");
    peer.ask(le_doubles({65535, 0, 0, 0, 0, 0, 0}));
    peer.send("VQ_R_NEW_EQUATION");
    asked = true;
    // The job waits here for its result, which keeps the link open while the test looks at the
    // swatches. The close near the end of the test lets it go on to disconnect.
    peer.receive(60000);
    peer.send("VQ_R_DISCONNECT");
  });
  ASSERT_TRUE(pump_until([&] { return asked.load(); }));
  CChildFrameInDesign* link = host_link_of(doc);
  // asked only means that the peer has sent its last request. The window takes the swatches in
  // while events are pumped, so the table needs a wait of its own.
  ASSERT_TRUE(pump_until([&] { return link->swatch_table() != nullptr; }));
  CColorList* list = frame().color_bar()->document_list();
  ASSERT_EQ(list->GetSecondaryTable(), link->swatch_table());
  EXPECT_EQ(list->secondary_mask(), 0xFF000u);
  color_unit_t red{};
  ASSERT_TRUE(link->swatch_table()->get_entry(0, red));
  EXPECT_STREQ(red.name, "Brand Red");
  EXPECT_EQ(red.component[0], 65535);
  EXPECT_EQ(red.screen, 0x0000FFu);
  // Another window: its own colours only.
  CVelmorantView* other = new_document_view();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(focus_view(other));
  EXPECT_EQ(list->GetSecondaryTable(), nullptr);
  // An unmodified document closes without a question, which nothing here would answer.
  other->document()->Modify(false);
  ASSERT_TRUE(other->child_frame()->Close());
  EXPECT_TRUE(frame().close_all_documents());
  // The thread has sent its disconnect by the time it is joined. The document goes after that,
  // while events are pumped.
  job.join();
  EXPECT_TRUE(pump_until([] { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty(); }));
  EXPECT_EQ(list->GetSecondaryTable(), nullptr);  // the job's swatches went with it
}

TEST(HostMode, AResultTheHostDidNotGetKeepsTheWindowOpen) {
  close_all_documents();
  const int port = free_loopback_port();
  wxDocument* doc = frame().OnHostNewLink(port);
  ASSERT_NE(doc, nullptr);
  std::atomic<bool> asked{false};
  std::jthread job([&] {
    // The plug-in asks for a new equation and goes away.
    host_link_peer peer(port);
    peer.ask("VQ_Q_IdCc2018");
    peer.ask("VQ_I_DOCNAME");
    peer.ask("Gone.indd");
    peer.send("VQ_R_NEW_EQUATION");
    asked = true;
  });
  ASSERT_TRUE(pump_until([&] { return asked.load(); }));
  // The peer is a local of the thread's function, so after the join it is destroyed and its
  // connection gone. Joining later could let the result still reach it.
  job.join();
  pump();
  auto* velmorant = static_cast<CVelmorantDocument*>(doc);
  CVelmorantView* view = velmorant->first_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  // The change is what makes the close ask, and so what gives it a result to send.
  type_text("x");
  ASSERT_TRUE(velmorant->IsModified());
  // Old notes would upset the count below, which waits for exactly one message of the ok kind.
  notes().clear();
  notes().script_answers({true});  // "Do you want to save this change?" Yes
  // The window goes at once; it comes back when the result did not get through.
  EXPECT_TRUE(view->child_frame()->Close());
  ASSERT_TRUE(pump_until([] { return notes().count(vq::platform::recording_notifier::kind::ok) == 1; }));
  // The failure is the last entry, since the question about saving may have been noted before it.
  EXPECT_NE(notes().entries().back().text.find("could not be sent back"), std::string::npos);
  // The lookup uses the same child frame that was closed, so the window must come back itself and
  // not as a new one opened in its place.
  EXPECT_NE(frame().notebook()->GetPageIndex(view->child_frame()), wxNOT_FOUND);
  EXPECT_EQ(get_active_document(), velmorant);
  // The document and its editor each hold a modified flag. Both must still be set, or the next
  // close would drop the typed x without asking.
  EXPECT_TRUE(velmorant->IsModified());
  EXPECT_EQ(velmorant->editor().modified, 1);
  // Closed again, the window asks as any window with a change does.
  {
    const modal_answer discard(wxID_NO);
    EXPECT_TRUE(view->child_frame()->Close());
    EXPECT_EQ(discard.titles.size(), 1u);
  }
  pump();
  EXPECT_TRUE(wxDocManager::GetDocumentManager()->GetDocumentsVector().empty());
}

TEST(HostMode, SaveAsOfAHostDocumentSavesACopy) {
  close_all_documents();
  // No peer connects to this port. The hand-over alone makes it a host document.
  wxDocument* doc = frame().OnHostNewLink(free_loopback_port());
  ASSERT_NE(doc, nullptr);
  pump();
  const wxString title = doc->GetTitle();
  // A real save would clear this flag, so finding it still set afterwards shows that the document
  // was not saved.
  doc->Modify(true);
  {
    const modal_answer cancel(wxID_CANCEL);
    ASSERT_TRUE(send_command(&frame(), cmd::file_save_as));  // Ctrl+Shift+S
    // Comparing the whole list checks two things: the command opened the copy dialog, and no other
    // dialog came with it.
    EXPECT_EQ(cancel.titles, std::vector<std::string>{"Save Copy As"});
  }
  EXPECT_NE(host_link_of(doc), nullptr);
  EXPECT_EQ(doc->GetTitle(), title);
  EXPECT_TRUE(doc->IsModified());
  // Cleared so that the closing below has nothing to ask.
  doc->Modify(false);
  close_all_documents();
}

}  // namespace
