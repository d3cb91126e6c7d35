// File > Convert: the menu command opens the batch convert dialog with the
// Convert type list and the options' naming choices, the run converts inside
// the dialog, and the choices go back into the options.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "app/command_ids.h"
#include "app/core/io/open_dispatch.h"
#include "app/dialogs/batch/CConvertFileDialog.h"
#include "app/dialogs/batch/kept_batch_workers.h"
#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_fork_server.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "app/wx_commands.h"
#include "core/services/import_export_options.h"
#include "tests/gui/gui_app.h"
#include "tests/support/declared_markup.h"
#include "tests/support/process_stat.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

CConvertFileDialog* open_convert_dialog() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* d = dynamic_cast<CConvertFileDialog*>(w); d && d->IsModal()) return d;
  }
  return nullptr;
}

// Chooses every Velmorant file of `folder`, the target at `save_as` and new
// file names, and converts.
void convert_to_new_names(CConvertFileDialog* dialog, const fs::path& folder, int save_as) {
  dialog->choose_folder(folder.string());
  dialog->choose_type(1);  // Velmorant files
  dialog->select_all_files();
  dialog->choose_save_as(save_as);
  auto* new_name = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByLabel("Save as New file name", dialog));
  ASSERT_NE(new_name, nullptr);
  new_name->SetValue(true);
  EXPECT_TRUE(dialog->convert());
}

TEST(ConvertCommand, TheMenuCommandRunsTheBatchDialog) {
  const fs::path folder = sandbox_dir() / "convert-command";
  fs::remove_all(folder);
  fs::create_directories(folder / "sub");
  fs::copy_file(startup_file(), folder / "eq.vqf");
  import_export_options& o = get_import_export_options();
  o.ConvertFileSaveAsType = 0;
  o.ConvertFileReadType = 0;
  o.ConvertFileMacroFormat = "{DOCNAME}-{#}";
  o.ConvertFileNextNumber = 5;
  o.ConvertFileSaveLog = 0;
  notes().clear();

  std::vector<std::string> types, targets;
  bool ran = false;
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    ran = true;
    EXPECT_EQ(dialog->GetTitle(), "Convert files and folders");
    EXPECT_EQ(dialog->choices().name_template, "{DOCNAME}-{#}");
    EXPECT_EQ(dialog->choices().counter, 5);
    targets = dialog->save_as_texts();
    convert_to_new_names(dialog, folder, 8);  // PNG
  });
  ASSERT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  ASSERT_TRUE(ran) << "no batch dialog was opened";
  ASSERT_GE(targets.size(), 16u);
  EXPECT_EQ(targets[0], "Same Format");
  EXPECT_EQ(targets[8], "PNG");
  EXPECT_TRUE(fs::exists(folder / "eq-5.png"));
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "1 of 1 files converted");
  // The naming choices are kept for the next run.
  EXPECT_EQ(o.ConvertFileSaveAsType, target_png);
  EXPECT_EQ(o.ConvertFileNamingMode, 1);
  EXPECT_EQ(o.ConvertFileNextNumber, 6);
  EXPECT_EQ(o.ConvertFileMacroFormat, "{DOCNAME}-{#}");
}

// An entry of the dialog's list selected as a click selects it.
void select_listed(CConvertFileDialog* dialog, const std::string& name) {
  wxListBox* list = dialog->file_list();
  const int index = list->FindString(wxString::FromUTF8(name), true);
  ASSERT_NE(index, wxNOT_FOUND) << name;
  list->SetSelection(wxNOT_FOUND);
  list->SetSelection(index);
  wxCommandEvent e(wxEVT_LISTBOX, list->GetId());
  e.SetEventObject(list);
  e.SetInt(index);
  list->ProcessWindowEvent(e);
}

// A folder of the Convert dialog's list is a folder to open and to convert:
// selected, it converts the files of the type it holds (into the folder the
// dialog shows); double-clicked, or selected alone with Return pressed, it
// opens. The next Convert opens where this one was, on the same type and target.
TEST(ConvertCommand, FoldersOfTheListOpenAndConvertAndTheNextRunStartsThere) {
  const fs::path folder = sandbox_dir() / "convert-folders";
  fs::remove_all(folder);
  fs::create_directories(folder / "sub" / "inner");
  fs::copy_file(startup_file(), folder / "top.vqf");
  fs::copy_file(startup_file(), folder / "sub" / "a.vqf");
  fs::copy_file(startup_file(), folder / "sub" / "b.vqf");
  import_export_options& o = get_import_export_options();
  o.ConvertFileSaveAsType = 0;
  o.ConvertFileNamingMode = 0;
  o.ConvertFileReadType = 0;
  o.ConvertFileFolder.clear();
  o.UseDefaultPathConvert = 0;
  notes().clear();
  bool first_ran = false;
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    first_ran = true;
    dialog->choose_folder(folder.string());
    dialog->choose_type(1);  // Velmorant files
    EXPECT_EQ(dialog->listed_names(), (std::vector<std::string>{"sub", "top.vqf"}));
    EXPECT_FALSE(dialog->convert_enabled());
    select_listed(dialog, "sub");
    EXPECT_TRUE(dialog->convert_enabled()) << "a selected folder leaves Convert grey";
    dialog->choose_save_as(8);  // PNG
    EXPECT_TRUE(dialog->convert());
  });
  ASSERT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  ASSERT_TRUE(first_ran);
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "2 of 2 files converted");
  EXPECT_TRUE(fs::exists(folder / "a.png"));
  EXPECT_TRUE(fs::exists(folder / "b.png"));
  EXPECT_FALSE(fs::exists(folder / "top.png"));

  struct seen {
    std::string folder, save_as;
    int type = -1;
    std::vector<std::string> after_double_click, after_return;
    std::string folder_after_return;
  } next;
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    next.folder = dialog->folder();
    next.type = dialog->read_type();
    next.save_as = dialog->save_as_list()->GetStringSelection().utf8_string();
    wxListBox* list = dialog->file_list();
    wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, list->GetId());
    twice.SetEventObject(list);
    twice.SetInt(list->FindString("sub", true));
    list->ProcessWindowEvent(twice);
    next.after_double_click = dialog->listed_names();
    select_listed(dialog, "inner");
    // A key goes where the window manager put the focus: on a busy machine
    // the dialog is shown well before it is given it.
    dialog->Raise();
    pump_until([&] { return dialog->IsActive(); });
    list->SetFocus();
    pump_until([&] { return wxWindow::FindFocus() == list; });
    press(WXK_RETURN);
    pump_until([&] { return dialog->folder() != (folder / "sub").string(); });
    next.folder_after_return = dialog->folder();
    if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  ASSERT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  EXPECT_EQ(next.folder, folder.string());
  EXPECT_EQ(next.type, 1);
  EXPECT_EQ(next.save_as, "PNG");
  EXPECT_EQ(next.after_double_click, (std::vector<std::string>{"inner", "a.vqf", "b.vqf"}));
  EXPECT_EQ(next.folder_after_return, (folder / "sub" / "inner").string());
  // A cancelled dialog keeps nothing.
  EXPECT_EQ(o.ConvertFileFolder, folder.string());
}

// The processes this thread and the fork server started that the system
// still holds, ended or not.
std::set<pid_t> child_processes() {
  std::set<pid_t> pids;
  const pid_t server = batch_fork_server_pid();
  for (const std::string& task : {"self/task/" + std::to_string(::gettid()),
                                 std::to_string(server) + "/task/" + std::to_string(server)}) {
    std::ifstream in("/proc/" + task + "/children");
    for (pid_t pid = 0; in >> pid;) pids.insert(pid);
  }
  return pids;
}


// A fresh folder of the sandbox holding `count` copies of the startup
// equation, named `prefix` + their number.
fs::path folder_for_workers(const std::string& name, const std::string& prefix, size_t count = 8) {
  const fs::path folder = sandbox_dir() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (size_t i = 0; i < count; ++i) fs::copy_file(startup_file(), folder / (prefix + std::to_string(i) + ".vqf"));
  return folder;
}

// Two workers waiting in the editor's pool, as a run that took two leaves
// them (a run that chooses its workers starts as many as pay, which depends
// on the machine). A worker forked while another thread of the tests held the
// sanitizer's allocator lock gets stuck at its start: its run ends it, soon,
// and leaves one worker fewer; another run starts the one missing.
void keep_two_workers(kept_batch_workers& kept) {
  const fs::path folder = folder_for_workers("convert-two-workers", "k", 2);
  batch_settings s;
  s.output_folder = (folder / "out").string() + "/";
  s.target = target_native;
  const auto limit = kept.pool().silence_limit();
  kept.pool().set_silence_limit(std::chrono::seconds(10));
  for (int run = 0; run == 0 || (run < 3 && kept.pool().idle_workers() < 2); ++run) {
    fs::remove_all(folder / "out");
    fs::create_directories(folder / "out");
    CBatchConverter engine(s);
    convert_batch_files(engine, {(folder / "k0.vqf").string(), (folder / "k1.vqf").string()}, false, 2, &kept.pool());
  }
  kept.pool().set_silence_limit(limit);
}

// The workers a Convert run leaves waiting for the next end by themselves
// after a while; the editor then collects them, so that no zombie process of
// its own stays behind until its next run or its exit.
TEST(ConvertCommand, KeptWorkersThatEndAreCollected) {
  if (batch_worker_count(SIZE_MAX) < 2) GTEST_SKIP() << "one core: no workers";
  const fs::path folder = folder_for_workers("convert-kept-workers", "e");
  get_import_export_options().ConvertFileMacroFormat = "{DOCNAME}-out";
  notes().clear();
  kept_batch_workers& kept = app().batch_workers();
  kept.pool().clear();  // workers an earlier test kept are not this run's
  const std::set<pid_t> before = child_processes();
  keep_two_workers(kept);
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    convert_to_new_names(dialog, folder, 0);  // Same Format
  });
  ASSERT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "8 of 8 files converted");
  std::set<pid_t> workers;
  for (pid_t pid : child_processes())
    if (!before.contains(pid)) workers.insert(pid);
  ASSERT_GE(workers.size(), 2u);
  // Forked by the fork server, which runs one thread: never with a lock a thread of the editor held.
  for (pid_t pid : workers) EXPECT_EQ(vq::test::process_parent(pid), batch_fork_server_pid()) << pid;
  EXPECT_TRUE(kept.watching());
  // The workers end as if their wait were over.
  kept.check_every(std::chrono::milliseconds(10));
  for (pid_t pid : workers) ASSERT_EQ(::kill(pid, SIGKILL), 0);
  const auto collected = [&] {
    const std::set<pid_t> now = child_processes();
    for (pid_t pid : workers)
      if (now.contains(pid)) return false;
    return true;
  };
  EXPECT_TRUE(pump_until(collected)) << "an ended worker was left behind";
  // The fork server collects its workers as they end; the editor then lets them go.
  EXPECT_TRUE(pump_until([&] { return !kept.watching(); }));
  EXPECT_EQ(kept.pool().idle_workers(), 0u);
  kept.check_every(std::chrono::minutes(1));
}

// The workers of one Convert run convert the next, though the run changed the
// dialog's choices kept in the options (the counter moves on by a file each
// time the outputs are numbered).
TEST(ConvertCommand, TheNextRunConvertsOnTheWorkersOfTheLast) {
  if (batch_worker_count(SIZE_MAX) < 2) GTEST_SKIP() << "one core: no workers";
  const fs::path folder = folder_for_workers("convert-next-run", "e");
  import_export_options& o = get_import_export_options();
  o.ConvertFileMacroFormat = "{DOCNAME}-{#}";
  o.ConvertFileNextNumber = 1;
  kept_batch_workers& kept = app().batch_workers();
  kept.pool().clear();
  const auto run = [&](const fs::path& source) {
    notes().clear();
    frame().CallAfter([&] {
      if (CConvertFileDialog* dialog = open_convert_dialog()) convert_to_new_names(dialog, source, 0);
    });
    ASSERT_TRUE(send_command(&frame(), cmd::convert));
    pump();
    ASSERT_FALSE(notes().entries().empty());
  };
  keep_two_workers(kept);
  run(folder);
  EXPECT_EQ(notes().entries().back().text, "8 of 8 files converted");
  EXPECT_EQ(o.ConvertFileNextNumber, 9);
  const int32_t started = kept.pool().workers_started();
  // The workers come back to wait once they have sent their last answer.
  ASSERT_TRUE(pump_until([&] { return kept.pool().idle_workers() >= 2u; })) << kept.pool().idle_workers();
  // A second folder, of a file for each waiting worker: they convert it.
  const fs::path second = folder_for_workers("convert-next-run-2", "f", 2);
  run(second);
  EXPECT_EQ(notes().entries().back().text, "2 of 2 files converted");
  EXPECT_TRUE(fs::exists(second / "f0-9.vqf"));
  EXPECT_EQ(kept.pool().workers_started(), started) << "the second run started workers of its own";
}

// Converts every file of `folder` listed under the type at `type` into the
// target named `target` through File > Convert, same names and the log on;
// the log's text (appended to by every run).
std::string convert_with_log(const fs::path& folder, int type, const std::string& target) {
  import_export_options& o = get_import_export_options();
  o.ConvertFileNamingMode = 0;
  o.ConvertFileSaveLog = 1;
  notes().clear();
  std::string log_path;
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    dialog->choose_folder(folder.string());
    dialog->choose_type(type);
    dialog->select_all_files();
    const std::vector<std::string> targets = dialog->save_as_texts();
    dialog->choose_save_as(static_cast<int>(std::find(targets.begin(), targets.end(), target) - targets.begin()));
    log_path = dialog->choices().log_file_path;
    EXPECT_TRUE(dialog->convert());
  });
  EXPECT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  EXPECT_FALSE(log_path.empty()) << "no batch dialog was opened";
  std::ifstream in(log_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a log that start with `prefix`, in order.
std::vector<std::string> log_lines(const std::string& log, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

// A folder converted into itself to PNG with Select All, then again with the
// same choices: the second run converts the files the first did and not the
// pictures the first wrote, which its log names; each picture it replaces is
// set aside.
TEST(ConvertCommand, ASecondRunOfAFolderIntoItselfConvertsTheSameFiles) {
  const fs::path folder = sandbox_dir() / "convert-twice";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(startup_file(), folder / "alpha.vqf");
  std::ofstream(folder / "frac.mml") << "<math><mfrac><mi>x</mi><mn>2</mn></mfrac></math>";
  std::ofstream(folder / "broken.mml") << "<math><mfrac><mi>x</mi>";
  get_import_export_options().ConvertFileSaveAsType = 0;
  const std::string before = convert_with_log(folder, 0, "PNG");  // All Readable
  const std::string first = before.substr(before.rfind("Conversion Start."));
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "2 of 3 files converted") << first;
  const std::string after = convert_with_log(folder, 0, "PNG");
  const std::string second = after.substr(before.size());
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "2 of 3 files converted") << second;
  const std::string d = folder.string() + "/";
  const std::vector<std::string> sources = {" Convert: " + d + "alpha.vqf\r", " Convert: " + d + "broken.mml\r",
                                            " Convert: " + d + "frac.mml\r"};
  EXPECT_EQ(log_lines(first, " Convert: "), sources);
  EXPECT_EQ(log_lines(second, " Convert: "), sources) << second;
  EXPECT_NE(second.find("    Skip: " + d + "alpha.png\r\n  Reason: It is the output of " + d + "alpha.vqf in this run\r\n"),
            std::string::npos)
      << second;
  EXPECT_NE(second.find("    Skip: " + d + "frac.png\r\n  Reason: It is the output of " + d + "frac.mml in this run\r\n"),
            std::string::npos)
      << second;
  EXPECT_EQ(log_lines(first, "  Error:").size(), 1u);  // the MathML cut short
  EXPECT_EQ(log_lines(second, "  Error:"), log_lines(first, "  Error:"));
  EXPECT_NE(second.find("\r\n2 of 3 files converted\r\n"), std::string::npos) << second;
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"alpha.png", "alpha.vqf", "alpha_Old.png", "broken.mml", "frac.mml",
                                          "frac.png", "frac_Old.png"}));
}

// Word documents through File > Convert, on the workers a run before kept:
// every equation is written, a document whose equation cannot be written in
// the target is named in the log with why, and no equation file is left
// beside the outputs.
TEST(ConvertCommand, WordDocumentsConvertEachEquationAndTheLogSaysWhyOneFailed) {
  import_export_options& o = get_import_export_options();
  o.ConvertFileSaveAsType = 0;
  o.ConvertFileNamingMode = 0;
  kept_batch_workers& kept = app().batch_workers();
  const bool on_workers = batch_worker_count(SIZE_MAX) >= 2;
  if (on_workers) {
    keep_two_workers(kept);
    ASSERT_GE(kept.pool().idle_workers(), 2u);
  }
  const int32_t started = kept.pool().workers_started();
  const fs::path folder = sandbox_dir() / "convert-word";
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The second equation of the .doc is damaged; the .docx holds three.
  fs::copy_file(data_dir() / "word" / "two_equations.doc", folder / "two_equations.doc");
  fs::copy_file(data_dir() / "realworld" / "word" / "lo-cases.docx", folder / "lo-cases.docx");
  o.ConvertFileSaveAsType = 0;
  const std::string log = convert_with_log(folder, 14, "EPS");  // Microsoft Word file
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "1 of 2 files converted") << log;
  // Documents without pictures leave no picture folder, though pictures are extracted.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"lo-cases.docx", "lo-cases_1.eps", "lo-cases_2.eps", "lo-cases_3.eps",
                                          "two_equations.doc", "two_equations_1.eps"}));
  // Each equation's lines as it is read: its output, then its picture that could not be read.
  const std::string no_picture = "\r\n      This Image file format is not supported\r\n";
  EXPECT_NE(log.find("      To: " + (folder / "two_equations_1.eps").string() + no_picture + "      To: " +
                     (folder / "two_equations_2.eps").string() + no_picture +
                     "  Error:The equation data in the file is damaged.\r\n"),
            std::string::npos)
      << log;
  if (on_workers) EXPECT_EQ(kept.pool().workers_started(), started) << "the Word run started workers of its own";
}

// One file, one verdict, on either road: what File Open refuses, Convert
// refuses in the same words and writes nothing for; what File Open opens with
// a warning, Convert converts with that warning in its log.
TEST(ConvertCommand, ConvertGivesAFileTheVerdictFileOpenGivesIt) {
  const fs::path folder = sandbox_dir() / "convert-verdicts";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(data_dir() / "open" / "asciimath-broken-utf8.amath", folder / "broken.amath");
  const std::string told =
      "Found a Variable template that is not supported in this version. Please use a newer version.";
  std::ofstream(folder / "newer.vqf", std::ios::binary)
      << "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(a)\\V(69)\\C(b)}\r}\r";
  struct verdict {
    const char* name;
    bool opens;
    std::string said;
  } const verdicts[] = {{"broken.amath", false, "Error while Importing AsciiMath!!\nNot an ascii math data."},
                        {"newer.vqf", true, told}};
  for (const verdict& v : verdicts) {
    SCOPED_TRACE(v.name);
    close_test_documents();
    notes().clear();
    EXPECT_EQ(open_file_from_dialog((folder / v.name).string(), 14), v.opens);
    pump();
    ASSERT_FALSE(notes().entries().empty());
    EXPECT_EQ(notes().entries().front().text, v.said);
  }
  close_test_documents();

  get_import_export_options().UseDefaultPathConvert = 0;
  const std::string log = convert_with_log(folder, 0, "PNG");  // all readable files
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text, "1 of 2 files converted") << log;
  EXPECT_NE(log.find(" Convert: " + (folder / "broken.amath").string() + "\r\n      To: " +
                     (folder / "broken.png").string() +
                     "\r\n  Error:Convert error: Not an ascii math data.\r\n"),
            std::string::npos)
      << log;
  EXPECT_FALSE(fs::exists(folder / "broken.png"));
  EXPECT_NE(log.find(" Convert: " + (folder / "newer.vqf").string() + "\r\n      To: " +
                     (folder / "newer.png").string() +
                     "\r\n  Warning:" + told + "\r\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(fs::exists(folder / "newer.png"));
}

// Markup whose own document type declaration asks for something, through
// File > Convert: a MathML file's own entities are written as their text, and
// the summary names each limit the other files passed.
TEST(ConvertCommand, DeclaredMarkupIsWrittenAsItsTextOrRefusedWithTheLimit) {
  const fs::path folder = sandbox_dir() / "convert-declared";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::vector<declared_markup> texts = declared_markup_texts();
  for (const auto& m : texts) std::ofstream(folder / m.file, std::ios::binary) << m.text;
  import_export_options& o = get_import_export_options();
  o.ConvertFileSaveAsType = 0;
  o.ConvertFileNamingMode = 0;
  o.ConvertFileSaveLog = 0;
  notes().clear();
  bool ran = false;
  frame().CallAfter([&] {
    CConvertFileDialog* dialog = open_convert_dialog();
    if (!dialog) return;
    ran = true;
    dialog->choose_folder(folder.string());
    dialog->choose_type(0);  // All Readable
    dialog->select_all_files();
    dialog->choose_save_as(1);  // Velmorant file
    EXPECT_TRUE(dialog->convert());
  });
  ASSERT_TRUE(send_command(&frame(), cmd::convert));
  pump();
  ASSERT_TRUE(ran) << "no batch dialog was opened";
  ASSERT_FALSE(notes().entries().empty());
  EXPECT_EQ(notes().entries().back().text,
            "2 of 7 files converted\n2 files refused: " + input_refusal_message(input_refusal::too_deep) +
                "\n2 files refused: " + input_refusal_message(input_refusal::too_many_attributes) +
                "\n1 file refused: " + input_refusal_message(input_refusal::declaration_budget));
  for (const auto& m : texts) {
    const fs::path output = folder / fs::path(m.file).replace_extension(".vqf");
    EXPECT_EQ(fs::exists(output), m.refused == input_refusal::none) << m.what;
    if (m.refused != input_refusal::none) continue;
    std::ifstream in(output, std::ios::binary);
    const std::string native = joined_runs(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_NE(native.find(m.content), std::string::npos) << m.what << native;
  }
}

}  // namespace
