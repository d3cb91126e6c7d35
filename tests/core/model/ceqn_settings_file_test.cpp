// A new document reads "DefaultSetting7.5.vqd" through the native reader's
// settings-only entry: settings written by one document reach the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/mystring.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "core/services/user_data_folders.h"

namespace {

std::string text(const mystring& s) { return std::string(s.data() ? s.data() : "", s.length()); }

class SettingsFileRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = get_style_sets_folder();
    ASSERT_FALSE(folder.empty());
    path_ = folder / k_settings_file_name;
    reset_ceqn_settings_reader();  // the native reader
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    reset_ceqn_settings_reader();
  }
  void write_settings_of(ceqn& doc) {
    mystring out;
    ASSERT_TRUE(ceqn_export_mgr::write_header_and_settings(doc, out));
    std::ofstream(path_, std::ios::binary) << text(out);
    forget_settings_file();  // written behind the documents' back
  }
  std::filesystem::path path_;
};

TEST_F(SettingsFileRoundTrip, NewDocumentTakesTheFile) {
  {
    ceqn source;
    source.sizes[0] = cunit(2, 14.0f);
    source.sizes[5] = cunit(1, 110.0f);
    source.get_spacing(fence_gap) = cunit(2, 1.5f);
    source.get_style(2).name.assign_text("VQTimes");
    source.get_font_name(13).assign_text("VQVariableF");
    source.set_sum_variant(4);
    source.set_integral_variant(2);
    source.gap_table[11][10] = option_letter_digit;
    source.gap_table[0][4] = 5;
    write_settings_of(source);
  }
  ceqn doc;
  EXPECT_EQ(doc.sizes[0], cunit(2, 14.0f));
  EXPECT_EQ(doc.sizes[5], cunit(1, 110.0f));
  EXPECT_EQ(doc.get_spacing(fence_gap), cunit(2, 1.5f));
  EXPECT_EQ(text(doc.get_style(2).name), "VQTimes");
  EXPECT_EQ(text(doc.get_font_name(13)), "VQVariableB");
  EXPECT_EQ(doc.sum_variant, 4);
  EXPECT_EQ(doc.integral_variant, 2);
  EXPECT_EQ(doc.get_option_bits(), option_letter_digit);
  EXPECT_EQ(doc.gap_table[0][4], 5);
  EXPECT_EQ(doc.colors.get_count(), 9u);
}

TEST_F(SettingsFileRoundTrip, BrokenFileKeepsDefaultsUnderWhatWasRead) {
  std::ofstream(path_, std::ios::binary) << "\\SETTING\r{\r\\SUM(9)\r\\INT(0)\r\\SIZE(0,1,100)\r\\GARBAGE(";
  forget_settings_file();
  ceqn doc;
  EXPECT_EQ(doc.sum_variant, 2) << "out-of-range sum variant refused";
  EXPECT_EQ(doc.integral_variant, 1) << "out-of-range integral variant refused";
  EXPECT_GT(doc.get_full_size(), 0.0f);
  EXPECT_EQ(text(doc.get_font_name(9)), "VQVariable2");
}

// The file is read once for all new documents, until it changes or is forgotten.
int g_reads = 0;
bool counting_reader(std::string_view content, ceqn_document_settings& out) {
  ++g_reads;
  return read_native_settings(content, out);
}

// The settings file clock, moved on by hand.
std::int64_t g_now_ms = 0;
std::int64_t test_clock() { return g_now_ms; }

struct clock_scope {
  clock_scope() {
    g_now_ms = 5000;
    set_settings_file_clock(&test_clock);
  }
  ~clock_scope() { set_settings_file_clock(nullptr); }
};

TEST_F(SettingsFileRoundTrip, ReadOnceUntilForgotten) {
  const clock_scope clock;
  ceqn source;
  source.sizes[0] = cunit(2, 14.0f);
  write_settings_of(source);
  set_ceqn_settings_reader(&counting_reader);
  g_reads = 0;
  {
    ceqn a, b;
    EXPECT_EQ(a.sizes[0], cunit(2, 14.0f));
    EXPECT_EQ(b.sizes[0], cunit(2, 14.0f));
  }
  EXPECT_EQ(g_reads, 1);
  forget_settings_file();
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 14.0f));
  EXPECT_EQ(g_reads, 2) << "forgotten: read again";
  // Another editor saves new defaults: a document made a second later takes them.
  source.sizes[0] = cunit(2, 106.0f);
  mystring out;
  ASSERT_TRUE(ceqn_export_mgr::write_header_and_settings(source, out));
  std::ofstream(path_, std::ios::binary) << text(out);
  g_now_ms += 1000;
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 106.0f));
  EXPECT_EQ(g_reads, 3);
  std::filesystem::remove(path_);
  g_now_ms += 1000;
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 12.0f)) << "no file: the built-in size";
  EXPECT_EQ(g_reads, 3);
}

// A batch run makes thousands of documents a second: the file is looked at
// (and read again when another editor changed it) at most once a second.
TEST_F(SettingsFileRoundTrip, LookedAtOnceASecond) {
  const clock_scope clock;
  ceqn source;
  source.sizes[0] = cunit(2, 14.0f);
  write_settings_of(source);
  set_ceqn_settings_reader(&counting_reader);
  g_reads = 0;
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 14.0f));
  source.sizes[0] = cunit(2, 106.0f);
  mystring out;
  ASSERT_TRUE(ceqn_export_mgr::write_header_and_settings(source, out));
  // One byte more: the file's size tells the change, whatever the file system's time resolution.
  std::ofstream(path_, std::ios::binary) << text(out) << "\r";
  g_now_ms += 999;
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 14.0f)) << "within the second: not looked at";
  EXPECT_EQ(g_reads, 1);
  g_now_ms += 1;
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 106.0f)) << "a second on: looked at and read";
  EXPECT_EQ(g_reads, 2);
  EXPECT_EQ(ceqn().sizes[0], cunit(2, 106.0f));
  EXPECT_EQ(g_reads, 2);
}

}  // namespace
