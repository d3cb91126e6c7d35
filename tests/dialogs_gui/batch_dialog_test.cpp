#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "app/dialogs/batch/CConvertFileDialog.h"
#include "app/dialogs/options/import_export_sheet.h"
#include "batch/convert/batch_workers.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

using BatchDialog = DialogTest;

fs::path fresh_sandbox_folder(const std::string& name) {
  const fs::path p = sandbox_dir() / ("batch_dialog_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

import_export_sheet* open_sheet() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* sheet = dynamic_cast<import_export_sheet*>(w); sheet && sheet->IsModal()) return sheet;
  }
  return nullptr;
}

TEST_F(BatchDialog, PathButtonOpensTheOptionsOnTheirPathsPage) {
  import_export_options& options = get_import_export_options();
  options.UseDefaultPathConvert = 0;
  CConvertFileDialog dialog(nullptr, "Convert", {{"Velmorant file", "*.vqf"}, {"Word", "*.doc;*.docx"}},
                            sandbox_dir().string(), 0, "{DOCNAME}", 1, 0);
  ASSERT_TRUE(dialog.path_button()->IsEnabled());
  int shown_page = -1;
  wxTheApp->CallAfter([&] {
    import_export_sheet* sheet = open_sheet();
    ASSERT_NE(sheet, nullptr);
    shown_page = sheet->pages()->GetSelection();
    click(find<wxCheckBox>(*sheet, 3141));  // "Use this as a Target Path for Batch Conversion"
    click(*sheet, wxID_OK);
  });
  click(*dialog.path_button(), dialog.path_button()->GetId());
  EXPECT_EQ(shown_page, import_export_sheet::paths_page_index);
  EXPECT_EQ(options.UseDefaultPathConvert, 1);  // OK stored the sheet's choices
}


// Equation hooks of the workers. "wait until shown": each equation after the
// first waits (half a minute at most) until the mark "shown N" of the one
// before is in the folder the argument names; a wait that ran out leaves the
// mark "timed out". "crash at equation": crashes before the equation the
// argument numbers.
[[maybe_unused]] const bool hooks_registered = [] {
  register_batch_equation_test_hook("wait until shown", [](int32_t equation, const std::string& marks) {
    if (equation < 2) return;
    const fs::path shown = fs::path(marks) / ("shown " + std::to_string(equation - 1));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(shown) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!fs::exists(shown)) std::ofstream(fs::path(marks) / "timed out");
  });
  register_batch_equation_test_hook("crash at equation", [](int32_t equation, const std::string& at) {
    if (std::to_string(equation) == at) crash_without_core();
  });
  return true;
}();

// A folder holding the Word document of three equations, and the dialog
// opened on it with the Word entry and native files chosen.
struct word_run {
  fs::path folder;
  CConvertFileDialog dialog;
  explicit word_run(const std::string& name)
      : folder(fresh_sandbox_folder(name)),
        dialog(nullptr, "Convert", {{"Velmorant file", "*.vqf"}, {"Microsoft Word file", "*.doc;*.docx"}},
               folder.string(), 0, "{DOCNAME}", 1, 1) {
    fs::copy_file(data_dir() / "realworld" / "word" / "lo-cases.docx", folder / "lo-cases.docx");
    dialog.choose_folder(folder.string());
    dialog.choose_type(1);
    dialog.select_all_files();
    dialog.choose_save_as(0);  // Velmorant file(.vqf)
    dialog.choices().log_file_path = (folder / "run.log").string();
  }
  std::string log() const {
    std::ifstream in(folder / "run.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// The dialog's progress moves as a Word document's equations are written, not
// at the document's end: the worker takes each equation only once the dialog
// showed the one before.
TEST_F(BatchDialog, TheProgressMovesWithTheEquationsOfAWordDocument) {
  word_run run("progress");
  const fs::path marks = run.folder / "marks";
  fs::create_directories(marks);
  std::vector<std::string> shown;
  run.dialog.Bind(wxEVT_CONVERT_PROGRESS, [&](wxCommandEvent&) {
    const std::string text = run.dialog.progress_text();
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    for (int n : {1, 2})
      if (text == "0 of 1 files done, " + std::to_string(n) + (n == 1 ? " output" : " outputs") + " written")
        std::ofstream(marks / ("shown " + std::to_string(n)));
  });
  const scoped_batch_worker_test_hook hook("wait until shown", marks.string());
  run_modal(run.dialog, [&] { EXPECT_TRUE(run.dialog.convert()); });
  EXPECT_FALSE(fs::exists(marks / "timed out")) << "an equation was not shown before the next was read";
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown.front(), "0 of 1 files done, 0 outputs written");
  EXPECT_EQ(shown[1], "0 of 1 files done, 1 output written");
  EXPECT_EQ(shown[2], "0 of 1 files done, 2 outputs written");
  EXPECT_EQ(shown.back(), "1 of 1 files done, 3 outputs written");
  EXPECT_EQ(notes->entries().back().text, "1 of 1 files converted");
}

// A run that dies halfway through a Word document keeps the equations it
// wrote before, each whole; the document is reported as failed.
TEST_F(BatchDialog, ARunEndedHalfwayThroughAWordDocumentKeepsWhatItWrote) {
  word_run run("halfway");
  const scoped_batch_worker_test_hook hook("crash at equation", "3");
  run_modal(run.dialog, [&] { EXPECT_TRUE(run.dialog.convert()); });
  for (const char* name : {"lo-cases_1.vqf", "lo-cases_2.vqf"}) {
    ceqn_editor doc;
    EXPECT_TRUE(read_native_document(doc, read_file(run.folder / name), 0)) << name;
  }
  EXPECT_FALSE(fs::exists(run.folder / "lo-cases_3.vqf"));
  EXPECT_EQ(notes->entries().back().text, "0 of 1 files converted");
  const std::string log = run.log();
  EXPECT_NE(log.find("      To: " + (run.folder / "lo-cases_2.vqf").string() + "\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n  Error:Convert error\r\n"), std::string::npos) << log;
}

// Links in the folder: one to a folder (the folder itself) stands for its
// files, which convert once however many names lead to them; one that loops
// is neither file nor folder and is not listed. The copies a run set aside
// ("_Old") are listed, and Select All leaves them, so that a second run of
// the same folder converts what the first one did, no more.
TEST_F(BatchDialog, EachFileConvertsOnceAndASecondRunLeavesTheCopiesSetAside) {
  const fs::path folder = fresh_sandbox_folder("links");
  ceqn_editor doc;
  std::ofstream(folder / "a.vqf", std::ios::binary) << write_native_document(doc);
  fs::create_directory_symlink(".", folder / "again");
  fs::create_directory_symlink(".", folder / "once more");
  fs::create_symlink("loop.vqf", folder / "loop.vqf");
  const auto convert_all = [&](bool with_folders) {
    CConvertFileDialog dialog(nullptr, "Convert",
                              {{"Velmorant file", "*.vqf"}, {"Microsoft Word file", "*.doc;*.docx"}},
                              folder.string(), 0, "{DOCNAME}", 1, 0);
    dialog.choose_folder(folder.string());
    dialog.choose_type(0);
    dialog.choose_save_as(0);  // Same Format, into the same folder: the source is set aside
    std::vector<std::string> listed = dialog.listed_names();
    if (with_folders) {
      // Every entry, as a user who selects them all with the mouse.
      wxListBox* list = dialog.file_list();
      for (unsigned i = 0; i < list->GetCount(); ++i) list->SetSelection(static_cast<int>(i));
      wxCommandEvent e(wxEVT_LISTBOX, list->GetId());
      e.SetEventObject(list);
      list->ProcessWindowEvent(e);
    } else {
      dialog.select_all_files();
    }
    wxArrayInt selected;
    dialog.file_list()->GetSelections(selected);
    run_modal(dialog, [&] { EXPECT_TRUE(dialog.convert()); });
    return std::pair(listed, selected.size());
  };
  const auto [first_listed, first_selected] = convert_all(true);
  EXPECT_EQ(first_listed, (std::vector<std::string>{"again", "once more", "a.vqf"}));
  EXPECT_EQ(first_selected, 3u);
  EXPECT_EQ(notes->entries().back().text, "1 of 1 files converted");
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"a.vqf", "a_Old.vqf", "again", "loop.vqf", "once more"}));
  notes->clear();
  const auto [second_listed, second_selected] = convert_all(false);
  EXPECT_EQ(second_listed, (std::vector<std::string>{"again", "once more", "a.vqf", "a_Old.vqf"}));
  EXPECT_EQ(second_selected, 1u);
  EXPECT_EQ(notes->entries().back().text, "1 of 1 files converted");
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{"a.vqf", "a_Old.vqf", "a_Old1.vqf", "again", "loop.vqf", "once more"}));
}

}  // namespace
}  // namespace vq::test
