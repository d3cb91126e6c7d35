// The shared template body reader and writer: header forms, slots, errors.
#include <gtest/gtest.h>

#include <string>

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/template_native.h"
#include "tests/native/native_fixture.h"

namespace {

// Both slots accept a box, but the second sits one level deeper: SlotsTakeTheirLevelsAndKinds
// expects level 0 for the first child and 1 for the second.
constexpr template_slot k_two_boxes[] = {
    {template_slot_kind::box, 0, template_slot_level::same},
    {template_slot_kind::box, 1, template_slot_level::script},
};

class TemplateNative : public NativeTest {
 protected:
  // Reads a body after a header given as its argument texts.
  ceq_ptr read_body(const std::string& body, ceqn_args args, template_header header) {
    // The body is copied into a member, so the characters handed to the reader outlive this call.
    text = body;
    reader.begin(text);
    return ceq_ptr(template_native::read(reader, args, 0, 6, header, k_two_boxes));
  }
  // Needs a node with info set; a bare header leaves info null, so that case is checked without
  // this helper.
  int32_t align_of(const ceq_ptr& n) { return static_cast<cinfo_align*>(n->info)->align; }
  std::string text;
  ceqn_import_mgr reader;
};

TEST_F(TemplateNative, HeaderForms) {
  const std::string body = "{\\B{\\C(a)}\\B{\\C(b)}}";
  // With opt the second argument becomes the alignment only when exactly two are given: "6", "2"
  // yields 2, while one or three arguments yield 0.
  EXPECT_EQ(align_of(read_body(body, {"6", "2"}, template_header::opt)), 2);
  EXPECT_EQ(align_of(read_body(body, {"6"}, template_header::opt)), 0);
  EXPECT_EQ(align_of(read_body(body, {"6", "2", "9"}, template_header::opt)), 0);
  EXPECT_EQ(align_of(read_body(body, {"11", "1", "7"}, template_header::code)), 1);
  EXPECT_EQ(align_of(read_body(body, {"35"}, template_header::operand_code)), 0);
  EXPECT_EQ(read_body(body, {"6"}, template_header::bare)->info, nullptr);
  // A code header needs more than its first argument, whereas operand_code accepts "35" alone.
  EXPECT_EQ(error_code_of([&] { read_body(body, {"11"}, template_header::code); }), vq_err_malformed_text);
  EXPECT_EQ(error_code_of([&] { read_body(body, {"6", "x"}, template_header::opt); }), vq_err_malformed_text);
}

TEST_F(TemplateNative, SlotsTakeTheirLevelsAndKinds) {
  ceq_ptr node = read_body("{\\B{\\C(a)}\\M(0,0){\\B{}}}", {"6"}, template_header::opt);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->child->kind, ceq_kind_box);
  EXPECT_EQ(node->child->level, 0);
  EXPECT_EQ(node->child->next->kind, ceq_kind_multibox);
  EXPECT_EQ(node->child->next->level, 1);
}

TEST_F(TemplateNative, MalformedBodiesAreRefused) {
  // In order: no opening brace, one slot instead of two, no closing brace, then a character run
  // and a \V item where the second box belongs.
  for (const char* body : {"\\B{}\\B{}}", "{\\B{}}", "{\\B{}\\B{}", "{\\B{}\\C(x)}", "{\\B{}\\V(3)}"}) {
    EXPECT_NE(error_code_of([&] { read_body(body, {"6"}, template_header::opt); }), 0u) << body;
  }
}

TEST_F(TemplateNative, WriterHeaderForms) {
  ceqn doc;
  ceq_ptr node = read_body("{\\B{}\\B{}}", {"6", "1"}, template_header::opt);
  auto written = [&](template_header h) {
    mystring out;
    template_native::write(doc, out, node.get(), h);
    return std::string(out.data(), out.length());
  };
  EXPECT_EQ(written(template_header::opt), "(6,1){\\B{}\\B{}}");
  // Zeroing the alignment on the same node shows the difference between forms: opt drops a zero,
  // code still writes it.
  static_cast<cinfo_align*>(node->info)->align = 0;
  EXPECT_EQ(written(template_header::opt).substr(0, 4), "(6){");
  EXPECT_EQ(written(template_header::code).substr(0, 6), "(6,0){");
  EXPECT_EQ(written(template_header::bare).substr(0, 4), "(6){");
}

}  // namespace
