// Embedded equation objects pasted or dropped: the descriptor decides the
// kind; this program's objects give their native text, MathType and
// Equation 3.0 objects their converted MTEF.
#include <gtest/gtest.h>

#include <map>

#include "app/core/io/CDataObjectTranslator.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "platform/clipboard/data_object.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

class fake_data final : public vq::platform::data_object {
 public:
  std::map<std::string, std::vector<uint8_t>, std::less<>> data;
  bool has_format(std::string_view f) const override { return data.find(f) != data.end(); }
  bool get_data(std::string_view f, std::vector<uint8_t>& out) const override {
    const auto it = data.find(f);
    out = it == data.end() ? std::vector<uint8_t>{} : it->second;
    return it != data.end();
  }
  std::vector<std::string> formats() const override {
    std::vector<std::string> out;
    for (const auto& [k, v] : data) out.push_back(k);
    return out;
  }
};

// A descriptor of `size` bytes (at least the name's) naming `name`.
std::vector<uint8_t> descriptor(std::u16string_view name, size_t size = 0) {
  std::vector<uint8_t> out(52, 0);
  for (char16_t c : name) {
    out.push_back(uint8_t(c));
    out.push_back(uint8_t(c >> 8));
  }
  out.resize(std::max(out.size() + 2, size), 0);
  return out;
}

std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

const std::string k_native = "\\INFORMATION{v 1}\\CONTENT{\\box{x{y}}}";

class Translator : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override { vq::test::reset_fake_services(); }
};

TEST_F(Translator, OwnObjectsGiveTheirNativeText) {
  fake_data d;
  d.data["Object Descriptor"] = descriptor(u"Velmorant Equation", 88);
  d.data["Embedded Object"] = bytes_of("ole junk" + k_native + " trailing");
  std::string out;
  ASSERT_TRUE(CDataObjectTranslator::Translate(&d, &out));
  EXPECT_EQ(out, k_native);
  // One byte short of the name: not recognised.
  d.data["Object Descriptor"] = descriptor(u"Velmorant Equation", 88);
  d.data["Object Descriptor"].resize(87);
  out.clear();
  EXPECT_FALSE(CDataObjectTranslator::Translate(&d, &out));
  // Other names, missing data, or no descriptor at all.
  d.data["Object Descriptor"] = descriptor(u"Paintbrush Picture");
  EXPECT_FALSE(CDataObjectTranslator::Translate(&d, &out));
  d.data["Object Descriptor"] = descriptor(u"Velmorant Equation", 88);
  d.data.erase("Embedded Object");
  EXPECT_FALSE(CDataObjectTranslator::Translate(&d, &out));
  d.data.erase("Object Descriptor");
  EXPECT_FALSE(CDataObjectTranslator::Translate(&d, &out));
  EXPECT_FALSE(CDataObjectTranslator::Translate(nullptr, &out));
}

TEST_F(Translator, NativeTextCutOut) {
  struct row {
    const char* data;
    const char* expected;  // null: refused
  };
  const row rows[] = {
      {"a\\INFORMATION{}\\CONTENT{x{y}z}rest", "\\INFORMATION{}\\CONTENT{x{y}z}"},
      {"\\INFORMATION and no content", nullptr},
      {"\\CONTENT{x}\\INFORMATION{}", nullptr},           // content must follow
      {"\\INFORMATION{}\\CONTENT{x{y}", nullptr},         // never closes
      {"\\INFORMATION{}\\CONTENT}{a}", nullptr},        // a close first: the depth never comes back to 0
  };
  for (const row& r : rows) {
    std::string out = "untouched";
    const bool found = CDataObjectTranslator::FindNativeText(bytes_of(r.data), &out);
    EXPECT_EQ(found, r.expected != nullptr) << r.data;
    if (r.expected) EXPECT_EQ(out, r.expected) << r.data;
  }
}

TEST_F(Translator, MathTypeObjectsConvertTheirMtef) {
  std::vector<uint8_t> mtef = vq::test::read_bytes(vq::test::data_dir() / "readers" / "mathtype" / "v5_equation.bin");
  ASSERT_FALSE(mtef.empty());
  std::vector<uint8_t> embedded = bytes_of("OLE header bytes ");
  embedded.insert(embedded.end(), mtef.begin(), mtef.end());
  for (std::u16string_view name : {std::u16string_view(u"MathType 6.0 Equation"),
                                   std::u16string_view(u"Microsoft \u6570\u5F0F 3.0 Object")}) {
    fake_data d;
    d.data["Object Descriptor"] = descriptor(name);
    d.data["Embed Source"] = embedded;
    std::string out;
    ASSERT_TRUE(CDataObjectTranslator::Translate(&d, &out));
    // The converter reads the MTEF.
    std::string converted;
    ASSERT_TRUE(convert_mtef_to_vqf(mtef.data(), static_cast<int32_t>(mtef.size()), converted, ImportSettings{}));
    const size_t content = converted.find("\\CONTENT");
    ASSERT_NE(content, std::string::npos) << converted;
    ASSERT_GE(out.size(), converted.size() - content);
    EXPECT_EQ(out.substr(out.size() - (converted.size() - content)), converted.substr(content)) << out;
  }
  // The English name of Equation 3.0 is not recognised.
  fake_data english;
  english.data["Object Descriptor"] = descriptor(u"Microsoft Equation 3.0");
  english.data["Embed Source"] = embedded;
  std::string out;
  EXPECT_FALSE(CDataObjectTranslator::Translate(&english, &out));
  // No signature anywhere, or data that does not convert: false, out unchanged.
  out = "untouched";
  EXPECT_FALSE(CDataObjectTranslator::ConvertMtef(bytes_of("nothing of the kind"), &out));
  EXPECT_FALSE(CDataObjectTranslator::ConvertMtef(std::vector<uint8_t>{5, 1, 0, 6, 0xFF, 0xFF}, &out));
  EXPECT_EQ(out, "untouched");
  // Version-3 data neither reader takes (a record of type 15 in its line): the direct reader says why.
  std::string why;
  EXPECT_FALSE(
      CDataObjectTranslator::ConvertMtef(std::vector<uint8_t>{3, 1, 1, 3, 0, 0x01, 0x0F, 0x00}, &out, &why));
  EXPECT_NE(why.find("record type 15"), std::string::npos) << why;
  // Data nested past the limit: both readers refuse it, and the reason is the limit in words.
  std::vector<uint8_t> deep = {5, 1, 0, 6, 0, 'K', 0, 0, 0x01, 0x00};
  for (int i = 0; i < 20000; ++i) deep.insert(deep.end(), {0x01, 0x00});
  why.clear();
  EXPECT_FALSE(CDataObjectTranslator::ConvertMtef(deep, &out, &why));
  EXPECT_EQ(why, "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
}

}  // namespace
