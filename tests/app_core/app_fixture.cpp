/*
 * Stands in for the main window so tests can drive documents without one. SetUp points the
 * application context at the recording frame, which hands out documents, answers save prompts from
 * a queue and keeps what it was asked. Tests put bytes on disk with spit, act on a document, then
 * compare its native text or the file read back by slurp.
 */
#include "tests/app_core/app_fixture.h"

#include <fstream>
#include <sstream>

#include "app/core/context/app_context.h"
#include "app/core/io/document_formats.h"
#include "core/services/font_installed.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "core/native/native_document_io.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace vq::test {

CVelmorantDoc* recording_frame::open_new_document() {
  if (refuse_new_documents) return nullptr;
  // owned and views grow together, so index i in one belongs to index i in the other.
  owned.push_back(std::make_unique<CVelmorantDoc>());
  views.push_back(std::make_unique<counting_view>());
  owned.back()->AddView(views.back().get());
  owned.back()->OnNewDocument();
  return owned.back().get();
}

void recording_frame::close_new_document(CVelmorantDoc& doc) {
  for (std::size_t i = 0; i < owned.size(); ++i) {
    if (owned[i].get() != &doc) continue;
    // The document closes while its view is still alive, and is destroyed before that view. A
    // document not in owned is left alone.
    doc.OnCloseDocument();
    owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(i));
    views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

std::vector<CVelmorantDoc*> recording_frame::documents() {
  std::vector<CVelmorantDoc*> all = extra_documents;
  for (const auto& d : owned) all.push_back(d.get());
  return all;
}

std::optional<save_choice> recording_frame::prompt_save_file(CVelmorantDoc&, bool copy,
                                                             std::int32_t initial_type) {
  save_prompt_types.push_back(initial_type);
  save_prompt_copies.push_back(copy);
  // The request is recorded even when the answer is Cancel.
  if (save_answers.empty()) return std::nullopt;
  save_choice c = save_answers.front();
  save_answers.pop_front();
  return c;
}

void AppCoreTest::SetUp() {
  notes = install_fake_services();
  profile = &static_cast<vq::platform::memory_profile_store&>(
      vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>()));
  reset_user_settings();
  reset_import_export_options();
  reset_installed_fonts();
  reset_document_formats();
  reset_app_context();
  get_app_context().main_frame = &frame;
  dir_ = sandbox_dir() / "app_core" /
         ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Leftovers of an earlier run would otherwise be taken for this test's output.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void AppCoreTest::TearDown() {
  // Documents go first: the frame's own destructor would destroy views before owned, leaving
  // documents with dangling view pointers.
  frame.owned.clear();
  reset_app_context();
  reset_document_formats();
  reset_import_export_options();
  reset_installed_fonts();
  vq::platform::reset_profile();
  reset_fake_services();
}

std::string AppCoreTest::slurp(const std::filesystem::path& p) {
  // Binary mode keeps the lone \r line ends intact; a file that cannot be opened reads as "".
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void AppCoreTest::spit(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string AppCoreTest::native_of(CVelmorantDoc& doc) { return write_native_document(doc); }

CVelmorantDoc& AppCoreTest::new_document() {
  // Needs refuse_new_documents to be false, since the result is dereferenced.
  CVelmorantDoc* doc = frame.open_new_document();
  return *doc;
}

std::string minimal_native(std::string_view content) {
  std::string t = "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r\\CONTENT\r{\r";
  t += content;
  t += "\r}\r";
  return t;
}

std::string sample_native(std::string_view letters) {
  // "ab" becomes \B{\C(a)\C(b)}; letters are not escaped.
  std::string content = "\\B{";
  for (char c : letters) {
    content += "\\C(";
    content.push_back(c);
    content += ")";
  }
  content += "}";
  CVelmorantDoc doc;
  EXPECT_TRUE(read_native_document(doc, minimal_native(content)));
  // Writing the parsed document back gives the writer's own full form, not the minimal text.
  return write_native_document(doc);
}

}  // namespace vq::test
