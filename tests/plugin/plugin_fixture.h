#pragma once
// A test of the plug-in as the host runs it: a fresh in-memory host with its
// own folders loads libVelmorantPlugin.so through GetPlugIn. Edit jobs talk to a
// scripted editor that the host's program start brings up on the job's port.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plugin/host/memory/MemoryHost.h"
#include "tests/plugin/scripted_editor.h"

namespace vq::test {

// An EPS as the editor writes it, with the header lines the plug-in reads.
struct eps_spec {
  std::string box = "-1.000 -1.000 6.688 16.594";
  std::string baseline = "11.375";
  char show_baseline = '0';
  std::string data = "7h0o5P00QESKK";  // the text of the EPS data block
  std::string line_end = "\r";
};
std::string make_eps(const eps_spec& spec = {});

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The build of the plug-in the host loads.
  virtual const char* library() const { return VQ_PLUGIN_LIBRARY; }

  // The next program start answers with this script on the job's port.
  void script_editor(scripted_editor::script s);
  // Runs the host until every edit job ended.
  bool run_jobs(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // Sets the editor program through the preferences dialog.
  void set_editor_path(const std::string& path);
  MemoryDocument* new_document(const std::string& name = "Untitled-1");
  // An equation frame on the document's first page, placed from a file of
  // work/Report.eqdb.
  UID place_equation(MemoryDocument* doc, const std::string& name, const eps_spec& spec = {});
  static UID first_page(MemoryDocument* doc) { return doc->Pages(doc->Spreads()[0])[0]; }
  MemoryDocument* open_document(const std::string& file_name);
  std::string write_file(const std::string& relative, const std::string& bytes);
  std::string read_file(const std::string& path);
  std::vector<std::string> alerts();
  std::string translate(const std::string& key) { return host.strings().Translate(key); }
  void perform(ActionID id) { host.actions().Perform(id); }

  std::filesystem::path root;
  MemoryHost host;
  std::unique_ptr<scripted_editor> editor;
};

}  // namespace vq::test
