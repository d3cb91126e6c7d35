// The MathType reader's frame: the carriers of MTEF (text form, PICT,
// metafiles, raw bytes), the version switch, the native output and the
// errors of each step.
#include <gtest/gtest.h>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/readers/mathtype_fixture.h"

namespace {

using namespace readers_test;

// The equation "x" in version 5 and version 3.
bytes x5() { return cat({v5::header(), v5::line({v5::ch(3, 'x')})}); }
bytes x3() { return cat({v3_header(), v3::line({v3::ch16(3, 'x')})}); }

std::string as_text(const bytes& data) { return std::string(data.begin(), data.end()); }
bytes as_bytes(const std::string& text) { return bytes(text.begin(), text.end()); }

// What the carrier step takes out of the bytes: the data, or the error text.
std::string extracted(const bytes& carrier, int32_t* kind = nullptr) {
  CMlMathType reader(windows());
  const std::vector<uint8_t> exact(carrier);
  if (!reader.ExtractMTEF(exact.data(), static_cast<int32_t>(exact.size()))) return error_text();
  if (kind != nullptr) *kind = reader.GetContainerKind();
  return as_text(reader.GetData());
}

// The data padded with zero bytes to whole groups of three, as the text form decodes it.
std::string padded(const bytes& data) {
  std::string text = as_text(data);
  text.resize((data.size() + 2) / 3 * 3, '\0');
  return text;
}

TEST_F(ReaderTest, MathTypeTextForm) {
  const std::string code = mtef_text_form(x5());
  int32_t kind = 0;
  // The header line's rest is not decoded; code lines may be cut anywhere.
  EXPECT_EQ(extracted(as_bytes("%!PS\r\n%MathType!MTEF!2!1!+-\r\n%" + code.substr(0, 5) + "\r\n%" + code.substr(5) +
                               "!\r\n%%EOF\r\n"),
                      &kind),
            padded(x5()));
  EXPECT_EQ(kind, CMlMathType::k_text_form);
  // LF-only lines; a header whose neighbours of "MTEF" differ keeps "!", equal
  // neighbours name the terminator (MathType's marker anywhere tells the form).
  EXPECT_EQ(extracted(as_bytes("version MTEF5\n" + code + "!\nMathType!MTEF!\n")), padded(x5()));
  EXPECT_EQ(extracted(as_bytes("x$MTEF$y\n" + code + "$!\nMathType!MTEF!\n")), padded(x5()));
  // Five code characters are two groups: six bytes, the missing values 0.
  EXPECT_EQ(extracted(as_bytes("MathType!MTEF!\nbaaaa!")), std::string("\x01\0\0\0\0\0", 6));
  // No terminator, or a terminator before any code character.
  EXPECT_EQ(extracted(as_bytes("MathType!MTEF!\n" + code + "\n")), "error 14 at CMlMathType::ReadEncoded");
  EXPECT_EQ(extracted(as_bytes("MathType!MTEF!\n!" + code)), "error 14 at CMlMathType::ExtractMTData");
}

TEST_F(ReaderTest, MathTypeAnnotationForm) {
  std::string code = mtef_text_form(x3());
  for (char& c : code) {
    if (c == '-') c = '=';
  }
  const std::string line = "<annotation encoding='MathType-MTEF'>MathType@MTEF@5@5@+=" + code + "@AB@</annotation>";
  EXPECT_EQ(extracted(as_bytes("<math>\n" + line + "\n</math>")), padded(x3()));
  EXPECT_EQ(mtef(as_bytes("<math>\n" + line + "\n</math>")), mtef(x3()));
}

TEST_F(ReaderTest, MathTypePicture) {
  int32_t kind = 0;
  // Flag 0 takes the data without its checksum; flag 1 checks it.
  EXPECT_EQ(extracted(pict_with(x5(), 0, 7), &kind), as_text(x5()));
  EXPECT_EQ(kind, CMlMathType::k_pict);
  EXPECT_EQ(extracted(pict_with(x5(), 1)), as_text(x5()));
  EXPECT_EQ(extracted(pict_with(x5(), 1, 1)), "error 14 at CMlMathType::ReadPICT");
  // Without the file header the first word is the file's length (the tag is still looked for from 512 on).
  bytes bare = pict_with(x5(), 0, 0, 700);
  bare[512] = bare[513] = 0x22;
  bare[0] = static_cast<uint8_t>(bare.size() >> 8);
  bare[1] = static_cast<uint8_t>(bare.size() & 0xFF);
  EXPECT_EQ(extracted(bare, &kind), as_text(x5()));
  EXPECT_EQ(kind, CMlMathType::k_pict);
  // No tag, a length beyond the file, a length of 0.
  bytes untagged = pict_with(x5(), 0);
  untagged[600] = 'X';
  EXPECT_EQ(extracted(untagged), "error 14 at CMlMathType::ReadPICT");
  bytes cut = pict_with(x5(), 0);
  cut.resize(cut.size() - 1);
  cut[512] = static_cast<uint8_t>((cut.size() - 512) >> 8);
  cut[513] = static_cast<uint8_t>((cut.size() - 512) & 0xFF);
  EXPECT_EQ(extracted(cut), "error 14 at CMlMathType::ReadPICT");
  EXPECT_EQ(extracted(pict_with({}, 0)), "error 14 at CMlMathType::ExtractMTData");
  EXPECT_EQ(mtef(pict_with(x5(), 1)), mtef(x5()));
}

TEST_F(ReaderTest, MathTypeMetafile) {
  int32_t kind = 0;
  EXPECT_EQ(extracted(metafile_with(x3(), true), &kind), as_text(x3()));
  EXPECT_EQ(kind, CMlMathType::k_placeable_metafile);
  EXPECT_EQ(extracted(metafile_with(x3(), false), &kind), as_text(x3()));
  EXPECT_EQ(kind, CMlMathType::k_plain_metafile);
  EXPECT_EQ(extracted(metafile_with(x5(), false, true)), as_text(x5()));
  EXPECT_EQ(mtef(metafile_with(x5(), true)), mtef(x5()));

  // A length beyond its record; a record of fewer than three words; no escape record.
  bytes long_length = metafile_with(x3(), false);
  const size_t length_at = 18 + 8 + 6 + 4 + 10;
  ASSERT_EQ(long_length[length_at], x3().size());
  long_length[length_at] = 0xF0;
  EXPECT_EQ(extracted(long_length), "error 14 at CMlMathType::ReadWMF");
  bytes short_record = metafile_with(x3(), false);
  short_record[18] = 2;
  EXPECT_EQ(extracted(short_record), "error 14 at CMlMathType::ReadWMF");
  bytes no_escape = metafile_with(x3(), false);
  no_escape[18 + 8 + 4] = 0;
  EXPECT_EQ(extracted(no_escape), "error 14 at CMlMathType::ReadWMF");
}

TEST_F(ReaderTest, MathTypeRawDataAndVersions) {
  int32_t kind = 0;
  EXPECT_EQ(extracted(x5(), &kind), as_text(x5()));
  EXPECT_EQ(kind, CMlMathType::k_raw_mtef);
  bytes unknown_head = x5();
  unknown_head[3] = 7;
  EXPECT_EQ(extracted(unknown_head), "error 13 at CMlMathType::ExtractMTData");
  EXPECT_EQ(extracted({5, 1, 0}), "error 13 at CMlMathType::ExtractMTData");
  EXPECT_EQ(mtef({}), "error 13 at CMlMathType::ExtractMTData");

  // Any version byte can come in a carrier: 1 to 4 and 101 read version 3, 5 and 6 version 5.
  EXPECT_EQ(mtef(x3()), R"(\B{\C[,,,,,,,4,0,](x)})");
  for (uint8_t version : {1, 2, 3, 4, 101}) {
    bytes data = x3();
    data[0] = version;
    EXPECT_EQ(mtef(as_bytes("MathType!MTEF!\n" + mtef_text_form(data) + "!")), mtef(x3())) << int(version);
  }
  for (uint8_t version : {5, 6}) {
    bytes data = x5();
    data[0] = version;
    EXPECT_EQ(mtef(pict_with(data, 0)), mtef(x5())) << int(version);
  }
  for (uint8_t version : {0, 7, 100, 200}) {
    bytes data = x5();
    data[0] = version;
    EXPECT_EQ(mtef(pict_with(data, 0)),
              "error 16 at CMlMathType::Read_mt version : " + std::to_string(static_cast<int8_t>(version)));
  }
}

TEST_F(ReaderTest, MathTypeOutputAndEntryPoint) {
  EXPECT_TRUE(conversion_available(conversion_direction::mtef_to_vqf));
  std::string native;
  ASSERT_TRUE(convert_mtef_to_vqf(x5().data(), static_cast<int32_t>(x5().size()), native, windows()));
  EXPECT_NE(native.find("\\INFORMATION"), std::string::npos);
  EXPECT_NE(native.find("\\SETTING"), std::string::npos);
  EXPECT_EQ(content_of(native), R"(\B{\C[,,,,,,,4,0,](x)})");

  // The entry point clears earlier reports; a tree without content writes nothing.
  report_warning("old", "warning");
  native = "untouched";
  const bytes nothing = cat({v5::header(), v5::null_line});
  EXPECT_FALSE(convert_mtef_to_vqf(nothing.data(), static_cast<int32_t>(nothing.size()), native, windows()));
  EXPECT_EQ(error_text(), "error 15 at CMlMathType::OutputVqf");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(native, "untouched");
  // A creator version the header cannot name; a caller's length that cannot be.
  EXPECT_EQ(mtef(x5(), windows(100)), "error 7 at CMlMathType::Read_mt SetVersionNumber");
  EXPECT_FALSE(convert_mtef_to_vqf(nullptr, 4, native, windows()));
  EXPECT_EQ(error_text(), "error 13 at CMlMathType::ExtractMTEF");
  EXPECT_FALSE(convert_mtef_to_vqf(x5().data(), -1, native, windows()));
  EXPECT_EQ(native, "untouched");
}

}  // namespace
