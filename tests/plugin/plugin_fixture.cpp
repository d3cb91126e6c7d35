/*
 * Loads the plug-in library into an in-memory host whose folders lie under a directory made for
 * the one test. SetUp fills in folders and clock before host.Load, because the plug-in reads its
 * preferences from those folders at start-up. A test then arms a script with script_editor,
 * performs an action and calls run_jobs. The script begins when the plug-in launches its editor
 * program, not when it is armed.
 */
#include "tests/plugin/plugin_fixture.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "plugin/host/IDialogs.h"
#include "tests/support/test_env.h"

namespace vq::test {

namespace fs = std::filesystem;

std::string make_eps(const eps_spec& spec) {
  const std::string& e = spec.line_end;
  std::string eps = "%!PS-Adobe-3.0 EPSF-3.0" + e + "%%BoundingBox: " + spec.box + e + "%%Creator: test" + e +
                    "%%Baseline: " + spec.baseline + e + "%%VQFDataBegin" + e;
  // Data is cut into lines of 100 characters: 250 give lines of 100, 100 and 50. Empty data leaves
  // the begin and end markers next to each other.
  for (std::size_t at = 0; at < spec.data.size(); at += 100) eps += "%% " + spec.data.substr(at, 100) + e;
  eps += "%%VQFDataEnd" + e + "%%EndComments" + e + "/VQDEF save def 40 dict begin" + e;
  eps += std::string("/SHOWBSLINE ") + spec.show_baseline + " def" + e + "end VQDEF restore" + e;
  return eps;
}

void PluginTest::SetUp() {
  static std::atomic<int> serial{0};
  root = sandbox_dir() / ("plugin-" + std::to_string(++serial));
  fs::create_directories(root / "Documents");
  fs::create_directories(root / "app");
  fs::create_directories(root / "programs");
  host.files().documents_folder = (root / "Documents").string();
  host.files().application_folder = (root / "app").string();
  host.files().program_files_folder = (root / "programs").string();
  // A fixed time makes generated file names predictable, such as EQ-0303-102030.eps.
  host.clock().SetLocalTime({2026, 3, 3, 10, 20, 30});
  host.tasks().SetYieldCap(5);
  std::string error;
  ASSERT_TRUE(host.Load(library(), &error)) << error;
}

void PluginTest::TearDown() {
  host.Unload();
  // Tests that arm no script leave the editor null.
  if (editor) EXPECT_TRUE(editor->join()) << "the scripted editor did not finish";
}

void PluginTest::script_editor(scripted_editor::script s) {
  editor = std::make_unique<scripted_editor>();
  // The hook keeps its own copy of the script and stays installed until the next script_editor
  // call. It listens before it returns, so the plug-in can connect as soon as its launch call
  // comes back.
  host.shell().hook = [this, s](const std::string&, const std::string& parameters) {
    const int port = port_of_parameters(parameters);
    if (port <= 0 || !editor->listen(port)) return 2;
    editor->start(s);
    return 42;
  };
}

bool PluginTest::run_jobs(std::chrono::milliseconds timeout) {
  return host.RunUntil([&] { return host.tasks().ActiveCount() == 0; }, timeout);
}

void PluginTest::set_editor_path(const std::string& path) {
  perform(0x7D20C);
  ASSERT_TRUE(host.dialogs().IsOpen());
  host.dialogs().Type(0x7D208, path);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);
  // Drops the alerts raised so far, so that alerts() later reports just what the test itself
  // caused.
  host.alerts().Take();
}

MemoryDocument* PluginTest::new_document(const std::string& name) { return host.docs().NewDocument(name); }

UID PluginTest::place_equation(MemoryDocument* doc, const std::string& name, const eps_spec& spec) {
  return doc->AddGraphicFrame(first_page(doc), write_file("work/Report.eqdb/" + name, make_eps(spec)));
}

MemoryDocument* PluginTest::open_document(const std::string& file_name) {
  const fs::path folder = root / "work";
  fs::create_directories(folder);
  return host.docs().OpenDocument((folder / file_name).string());
}

std::string PluginTest::write_file(const std::string& relative, const std::string& bytes) {
  const fs::path path = root / relative;
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed out. Binary mode keeps the carriage returns of an EPS as they are.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string PluginTest::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Taking the alerts empties the host's list, so a second call returns just those raised since the
// first.
std::vector<std::string> PluginTest::alerts() {
  std::vector<std::string> texts;
  for (const RecordedAlert& a : host.alerts().Take()) texts.push_back(a.text);
  return texts;
}

}  // namespace vq::test
