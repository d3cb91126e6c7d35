// The table of writers and readers, atomic file replacement, and the readers of this
// layer (native files, EPS and PDF data blocks).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/core/io/document_formats.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

using vq::test::read_file;

void spit(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::size_t files_in(const fs::path& dir) {
  return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class DocumentFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    reset_document_formats();
    dir_ = vq::test::sandbox_dir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    reset_document_formats();
    vq::test::reset_fake_services();
  }
  fs::path dir_;
};

TEST_F(DocumentFormats, KindsWithoutAWriterOrReaderAreNotAvailable) {
  document_formats& formats = get_document_formats();
  EXPECT_NE(formats.writer(save_type::native), nullptr);
  EXPECT_EQ(formats.writer(save_type::none), nullptr);
  EXPECT_EQ(formats.writer(static_cast<save_type>(17)), nullptr);
  ceqn_editor doc;
  const fs::path target = dir_ / "x.tmp";
  formats.set_writer(save_type::eps, nullptr);
  const io_result r = formats.write(save_type::eps, doc, target);
  EXPECT_EQ(r.status, io_status::not_available);
  EXPECT_EQ(r.message, "Saving as EPS is not available.");
  EXPECT_FALSE(fs::exists(target));
  std::string text = "stale";
  formats.set_reader(import_kind::speech, nullptr);
  const io_result rr = formats.read(import_kind::speech, target, 1, text);
  EXPECT_EQ(rr.status, io_status::not_available);
  EXPECT_EQ(rr.message, "Opening Speech Text files is not available.");
  EXPECT_EQ(text, "");
}

TEST_F(DocumentFormats, RegisteredWriterAndReaderAreReached) {
  document_formats& formats = get_document_formats();
  int calls = 0;
  formats.set_writer(save_type::svg, [&](ceqn_editor&, const fs::path& file) {
    ++calls;
    return write_file_bytes(file, "<svg/>") ? io_result::ok("warned") : io_result::failed();
  });
  ceqn_editor doc;
  const io_result r = formats.write(save_type::svg, doc, dir_ / "a.svg");
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.message, "warned");
  EXPECT_EQ(calls, 1);
  reset_document_formats();
  get_document_formats().write(save_type::svg, doc, dir_ / "b.svg");
  EXPECT_EQ(calls, 1);  // built-ins only again: the test's writer is gone
}

TEST_F(DocumentFormats, AtomicReplaceKeepsTheOldBytesOnFailure) {
  const fs::path target = dir_ / "eq.vqf";
  spit(target, "old bytes");
  EXPECT_FALSE(replace_file_atomically(target, [](const fs::path& temp) {
    write_file_bytes(temp, "half");
    return false;
  }));
  EXPECT_EQ(read_file(target), "old bytes");
  EXPECT_EQ(files_in(dir_), 1u);  // no temporary file left behind
  EXPECT_TRUE(replace_file_atomically(target, std::string_view("new bytes")));
  EXPECT_EQ(read_file(target), "new bytes");
  EXPECT_EQ(files_in(dir_), 1u);
  // A folder that does not exist: nothing is made.
  EXPECT_FALSE(replace_file_atomically(dir_ / "no" / "eq.vqf", std::string_view("x")));
}

TEST_F(DocumentFormats, ReadFileBytesRefusesWhatItCannotTakeWhole) {
  spit(dir_ / "five", "12345");
  EXPECT_EQ(read_file_bytes(dir_ / "five", 5).value_or("?"), "12345");
  EXPECT_FALSE(read_file_bytes(dir_ / "five", 4).has_value());
  EXPECT_FALSE(read_file_bytes(dir_ / "missing", 100).has_value());
  EXPECT_FALSE(read_file_bytes(dir_, 100).has_value());  // a folder
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(read_file_bytes(dir_ / "pipe", 100).has_value());  // no writer: answered at once
}

TEST_F(DocumentFormats, NativeFileRoundTripAndClipPrefix) {
  ceqn_editor doc;
  const fs::path file = dir_ / "eq.vqf";
  ASSERT_TRUE(write_native_file(doc, file).succeeded());
  std::string text;
  ASSERT_TRUE(read_native_file(file, 1, text).succeeded());
  EXPECT_EQ(text, read_file(file));
  EXPECT_NE(text.find("\\INFORMATION"), std::string::npos);
  // A clip file carries four leading bytes; the extension is compared case-insensitively.
  spit(dir_ / "c.VQC", "\x01\x02\x03\x04" + text);
  ASSERT_TRUE(read_native_file(dir_ / "c.VQC", 1, text).succeeded());
  EXPECT_EQ(text, read_file(file));
  // Only the final extension counts: a folder named "x.vqc" is no clip.
  fs::create_directories(dir_ / "x.vqc");
  spit(dir_ / "x.vqc" / "eq.vqf", "abcdef");
  ASSERT_TRUE(read_native_file(dir_ / "x.vqc" / "eq.vqf", 1, text).succeeded());
  EXPECT_EQ(text, "abcdef");
}

// Any bytes travel through the data block; they need not be a valid equation here.
std::string native_sample() { return std::string("\\INFORMATION{}") + std::string(1000, ' '); }

TEST_F(DocumentFormats, EpsDataBlockPlainAndDos) {
  const std::string native = native_sample();
  std::string digits;
  ASSERT_TRUE(pack_native_text(native, digits));
  std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\r";
  write_eps_data_block(digits, eps);
  eps += std::string(200 * 1024, '%') + "\r%%EOF\r";  // a long body after the header block
  spit(dir_ / "a.eps", eps);
  std::string text;
  ASSERT_TRUE(read_eps_native_data(dir_ / "a.eps", 1, text).succeeded());
  EXPECT_EQ(text, native);

  // DOS EPS: 32-byte header with the offset and length of the PostScript section.
  std::string dos(32, '\0');
  const std::uint32_t fields[] = {0xC6D3D0C5u, 32 + 16, std::uint32_t(eps.size())};
  for (int f = 0; f < 3; ++f) {
    for (int b = 0; b < 4; ++b) dos[std::size_t(f * 4 + b)] = char((fields[f] >> (8 * b)) & 0xFF);
  }
  dos += std::string(16, 'T') + eps;
  spit(dir_ / "d.eps", dos);
  ASSERT_TRUE(read_eps_native_data(dir_ / "d.eps", 1, text).succeeded());
  EXPECT_EQ(text, native);
  // A header that points past the end is refused, never read out of bounds.
  dos[8] = char(0xFF);
  dos[9] = char(0xFF);
  dos[10] = char(0xFF);
  spit(dir_ / "bad.eps", dos);
  EXPECT_FALSE(read_eps_native_data(dir_ / "bad.eps", 1, text).succeeded());
  spit(dir_ / "none.eps", "%!PS\rshowpage\r");
  EXPECT_FALSE(read_eps_native_data(dir_ / "none.eps", 1, text).succeeded());
}

TEST_F(DocumentFormats, PdfOfAnyAcceptedSizeReopens) {
  const std::string native = native_sample();
  std::string digits;
  ASSERT_TRUE(pack_native_text(native, digits));
  std::string block;
  write_eps_data_block(digits, block);
  struct row {
    std::size_t total;
    bool accepted;
  };
  // 300 KB is over the block reader's own limit; the tail search finds it all the same.
  const row rows[] = {{300 * 1024, true}, {2048000, true}, {2048001, false}};
  for (const row& r : rows) {
    std::string pdf = "%PDF-1.4\n" + std::string(r.total - block.size() - 16, 'x');
    pdf += "\n%%EOF\n" + block;
    ASSERT_EQ(pdf.size(), r.total);
    spit(dir_ / "p.pdf", pdf);
    std::string text;
    EXPECT_EQ(read_pdf_native_data(dir_ / "p.pdf", 1, text).succeeded(), r.accepted) << r.total;
    if (r.accepted) EXPECT_EQ(text, native);
  }
  spit(dir_ / "small.pdf", std::string(99, 'x'));
  std::string text;
  EXPECT_FALSE(read_pdf_native_data(dir_ / "small.pdf", 1, text).succeeded());
}

}  // namespace
