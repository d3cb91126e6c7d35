#pragma once
// Shared set-up of the application-core tests: fake services, an in-memory profile, a
// fresh application context and format table, a folder of the test's own, and a
// recording main window that owns the documents it opens.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/context/app_frame.h"
#include "app/core/context/document_view.h"
#include "app/core/document/CVelmorantDoc.h"
#include "platform/memory_profile_store.h"
#include "platform/recording_notifier.h"

namespace vq::test {

class counting_view : public document_view {
 public:
  void redraw() override { ++redraws; }
  void rescroll() override { ++rescrolls; }
  int redraws = 0;
  int rescrolls = 0;
};

class recording_frame : public app_frame {
 public:
  bool update_format_bars(CVelmorantDoc&) override {
    ++format_bar_updates;
    return true;
  }
  void set_zoom_combo(std::int32_t zoom) override { zooms.push_back(zoom); }
  void set_document_colors(CVelmorantDoc* doc) override { colors_shown = doc; }
  // Each new document gets a view, as a window would give it.
  CVelmorantDoc* open_new_document() override;
  void close_new_document(CVelmorantDoc& doc) override;
  std::vector<CVelmorantDoc*> documents() override;
  std::optional<save_choice> prompt_save_file(CVelmorantDoc&, bool copy,
                                              std::int32_t initial_type) override;
  void add_recent_file(const std::string& path) override { recent.push_back(path); }
  void show_notice(std::string_view text, std::string_view key) override {
    notices.emplace_back(std::string(key), std::string(text));
  }

  // Answers of the Save As dialog, in order; nothing left means Cancel.
  std::deque<save_choice> save_answers;
  std::vector<std::int32_t> save_prompt_types;
  std::vector<bool> save_prompt_copies;
  std::vector<std::unique_ptr<CVelmorantDoc>> owned;
  std::vector<std::unique_ptr<counting_view>> views;
  std::vector<CVelmorantDoc*> extra_documents;  // documents the test made itself
  std::vector<std::int32_t> zooms;
  std::vector<std::string> recent;
  std::vector<std::pair<std::string, std::string>> notices;  // key, text
  CVelmorantDoc* colors_shown = nullptr;
  int format_bar_updates = 0;
  bool refuse_new_documents = false;
};

class AppCoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file in the test's own folder.
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }
  static std::string slurp(const std::filesystem::path& p);
  static void spit(const std::filesystem::path& p, std::string_view bytes);
  // The document's whole native text.
  static std::string native_of(CVelmorantDoc& doc);
  // A document with a view, owned by the frame, as the window layer makes one.
  CVelmorantDoc& new_document();

  std::filesystem::path dir_;
  vq::platform::recording_notifier* notes = nullptr;
  vq::platform::memory_profile_store* profile = nullptr;
  recording_frame frame;
};

// A native text of version 5.7.0 with empty settings and this content.
std::string minimal_native(std::string_view content);
// The whole native text of a document whose equation is a row of these characters.
std::string sample_native(std::string_view letters = "abc");

}  // namespace vq::test
