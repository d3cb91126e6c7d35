// Characters in the EPS body: strings and glyph-name arrays, runs joined or
// shown one by one, symbols, font lines and composed font names.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_names.h"
#include "export/eps/eps_text.h"
#include "export/eps/epsf_item.h"
#include "export/fonts/cepsf_fontname.h"
#include "tests/support/fake_services.h"

namespace {

using kind = vq::platform::recording_notifier::kind;

// Gives each test a document, an empty font registry and room for one row of characters. The row
// exists twice, as a node tree under box_ and as linked items in items_ that point into that tree,
// so items must not be used once the tree is deleted.
class eps_text : public ::testing::Test {
 protected:
  void SetUp() override {
    notes_ = vq::test::install_fake_services();
    // At this zoom 32 layout units make one point, so characters 320 units apart appear 10.000
    // apart in the expected text.
    doc_.zoom = 3200;
    registry_.set_folders({});  // no font answers: every name is composed
  }
  void TearDown() override {
    delete_node_tree(box_);
    vq::test::reset_fake_services();
  }

  // A row of plain characters, 320 units apart, each with its own box.
  std::vector<epsf_t>& row(const std::vector<uint16_t>& codes, int32_t subtype = 0) {
    box_ = ceq::create(ceq_kind_box, 0, 0);
    ceq* previous = nullptr;
    // Sized once before the loop: each item stores the address of the next element, and growing
    // the vector later would leave those links dangling.
    items_.assign(codes.size(), epsf_t{});
    for (size_t i = 0; i < codes.size(); ++i) {
      ceq* c = ceq::create(ceq_kind_char, subtype, codes[i]);
      c->info = new cinfo_char;
      c->box.set(static_cast<int32_t>(320 * i), 0, static_cast<int32_t>(320 * i + 300), 480);
      c->extent.set(0, 64, 300, 384);
      c->font.ink.set(0, -32, 300, 320);
      c->parent = box_;
      // Siblings are linked both ways, and only the first character hangs from the box as its
      // child.
      if (previous) {
        previous->next = c;
        c->prev = previous;
      } else {
        box_->child = c;
      }
      previous = c;
      items_[i].node = c;
      items_[i].box = c->box;
      // The last item ends the list with null, which is where the writers stop.
      items_[i].next = i + 1 < codes.size() ? &items_[i + 1] : nullptr;
    }
    return items_;
  }
  // Writes one row from scratch and returns its PostScript. With by_char each character gets its
  // own show line; without it, neighbours may share one.
  std::string plain(const std::vector<uint16_t>& codes, bool by_char) {
    eps_options o;
    o.by_char = by_char;
    eps_context run(doc_, o, &registry_);
    std::string out;
    write_eps_plain_chars(run, out, row(codes).data());
    delete_node_tree(box_);
    // Cleared so that TearDown does not delete the same tree twice, and so that the next call
    // starts from nothing.
    box_ = nullptr;
    return out;
  }

  vq::platform::recording_notifier* notes_ = nullptr;
  ceqn_editor doc_;
  cepsf_fontname registry_;
  ceq* box_ = nullptr;
  std::vector<epsf_t> items_;
};

TEST_F(eps_text, RunsJoinOnlyWhenAsked) {
  EXPECT_EQ(plain({'x', '+', '1', '=', 'y'}, true),
            "(x) 0.000 11.031 BUZ0sh\r(+) 10.000 11.031 BUZ0sh\r(1) 20.000 11.031 BUZ0sh\r"
            "(=) 30.000 11.031 BUZ0sh\r(y) 40.000 11.031 BUZ0sh\r");
  // A joined run carries only the position of its first character.
  EXPECT_EQ(plain({'x', '+', '1', '=', 'y'}, false), "(x+1=y) 0.000 11.031 BUZ0sh\r");
  // A parenthesis joins a run escaped; it starts none of its own.
  EXPECT_EQ(plain({'a', '(', 'b'}, false), "(a\\(b) 0.000 11.031 BUZ0sh\r");
  // On its own the parenthesis goes out as a glyph name in an array, shown by BUZ0gsh instead of
  // the string operator BUZ0sh.
  EXPECT_EQ(plain({'('}, false), "[/parenleft] 0.000 11.031 BUZ0gsh\r");
}

TEST_F(eps_text, CharactersBeyondAsciiGoByName) {
  // 233 is e acute in Latin-1 and Windows-1252 alike, while 128 is the Euro sign only in
  // Windows-1252, so low codes are read through that code page.
  EXPECT_EQ(plain({233, 128}, true), "[/eacute] 0.000 11.031 BUZ0gsh\r[/Euro] 10.000 11.031 BUZ0gsh\r");
  EXPECT_EQ(plain({233, 128}, false), "[/eacute /Euro] 0.000 11.031 BUZ0gsh\r");
  EXPECT_EQ(plain({0x2212, 0x0131}, true), "[/minus] 0.000 11.031 BUZ0gsh\r[/dotlessi] 10.000 11.031 BUZ0gsh\r");
  // Characters no table names go by their code point, silently.
  EXPECT_EQ(plain({0x03B1, 0x0416}, false), "[/uni03B1 /uni0416] 0.000 11.031 BUZ0gsh\r");
  // The recorder counts from SetUp onwards, so this covers every call above, and the 1 further
  // down belongs to code 129 alone.
  EXPECT_EQ(notes_->count(kind::beep), 0u);
  // A code Windows-1252 leaves undefined is no character: ".notdef" and a beep.
  EXPECT_EQ(plain({129}, true), "[/.notdef] 0.000 11.031 BUZ0gsh\r");
  EXPECT_EQ(notes_->count(kind::beep), 1u);
}

// Checks both directions of the name tables. The way back yields a Unicode code point, not the
// code put in: 128 gives "Euro", and "Euro" gives 0x20AC.
TEST(eps_glyph_names, NamesAndCodePointsRoundTrip) {
  const struct {
    uint32_t code;
    const char* name;
    uint32_t code_point;
  } cases[] = {
      {'A', "A", 'A'},          {233, "eacute", 0xE9},       {128, "Euro", 0x20AC},
      {0xB2, "twosuperior", 0xB2}, {0xD7, "multiply", 0xD7}, {0x160, "Scaron", 0x160},
      {0x2212, "minus", 0x2212}, {0x3B1, "uni03B1", 0x3B1},   {0xFB01, "fi", 0xFB01},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eps_text_glyph_name(c.code), c.name) << c.code;
    EXPECT_EQ(glyph_name_code_point(c.name), c.code_point) << c.name;
  }
  EXPECT_EQ(glyph_name_code_point("space"), 0x20u);  // not the control code 9 of the table
  EXPECT_EQ(eps_text_glyph_name(129), "");
  // A surrogate is no character by itself, so it gets an empty name instead of a "uni" one.
  EXPECT_EQ(eps_text_glyph_name(0xD800), "");
  // Zero means no character: "uni" without digits or with too few, a surrogate, a digit that is
  // not hexadecimal, an unknown name and an empty one.
  for (const char* name : {"uni", "uni12", "uniD800", "uni12G4", "nosuchglyph", ""}) {
    EXPECT_EQ(glyph_name_code_point(name), 0u) << name;
  }
}

TEST_F(eps_text, CodesAboveOneByteNeverBecomeLongOctalEscapes) {
  eps_context run(doc_, eps_options{}, &registry_);
  std::string out;
  // The position is in layout units, so 32 and 64 become 1.000 and 2.000. Code 65 is octal 101 and
  // fits the three digits of a PostScript escape; 0x2212 would need five, so it has to go by name.
  eps_show_char(run, out, 32, 64, 65);
  eps_show_char(run, out, 32, 64, 0x2212);
  eps_show_char(run, out, 32, 64, 0x4E00);
  EXPECT_EQ(out, "(\\101) 1.000 2.000 BUZ0sh\r[/minus] 1.000 2.000 BUZ0gsh\r[/uni4E00] 1.000 2.000 BUZ0gsh\r");
  // Each kind of show line marks its own procedure on the run, and this text used both.
  EXPECT_TRUE(run.marked(eps_proc::show));
  EXPECT_TRUE(run.marked(eps_proc::glyph_show));
}

TEST_F(eps_text, LoneItalicSymbolKeepsATrailingSpace) {
  eps_context run(doc_, eps_options{}, &registry_);
  std::vector<epsf_t>& items = row({187}, 2);  // a symbol id
  // Style 3 (Greek italic) in a face that is not one of the program's Greek faces.
  doc_.get_style(3).name = "Symbol";
  items[0].node->style = 3;
  std::string out;
  write_eps_symbol_chars(run, out, items.data());
  // The \40 is an octal space after the symbol. The pattern leaves the symbol's code and position
  // open, so only the shape of the line is checked.
  EXPECT_TRUE(std::regex_match(out, std::regex("\\(\\\\[0-7]{3}\\\\40\\) [-0-9.]+ [-0-9.]+ BUZ0sh\r"))) << out;
  // The same node in style 0 must lose the space, which ties it to the style and not to the
  // symbol. The writer appends, hence the clear.
  items[0].node->style = 0;
  out.clear();
  write_eps_symbol_chars(run, out, items.data());
  EXPECT_TRUE(std::regex_match(out, std::regex("\\(\\\\[0-7]{3}\\) [-0-9.]+ [-0-9.]+ BUZ0sh\r"))) << out;
}

TEST_F(eps_text, FontLinesOnlyForCharacterKinds) {
  eps_context run(doc_, eps_options{}, &registry_);
  std::vector<epsf_t>& items = row({'a'});
  std::string out;
  select_eps_font(run, out, items[0].node);
  EXPECT_TRUE(std::regex_match(out, std::regex("12\\.000 /VQCenturyNew BUZ0sf\r"))) << out;
  out.clear();
  // A box node has no font of its own, so nothing may be appended for it.
  select_eps_font(run, out, box_);
  EXPECT_EQ(out, "");
}

TEST_F(eps_text, ComposedNames) {
  eps_context run(doc_, eps_options{}, &registry_);
  // Spaces are dropped and the flags become a suffix, unless the face name already holds that
  // style word, as "Already Bold" does.
  EXPECT_EQ(run.font_name("Two Words", 1), "TwoWords-Bold");
  EXPECT_EQ(run.font_name("Two Words", 3), "TwoWords-BoldItalic");
  EXPECT_EQ(run.font_name("Already Bold", 1), "AlreadyBold");
  EXPECT_EQ(run.font_name("Mono Italic", 2), "MonoItalic");
  EXPECT_EQ(run.font_name("Two Words", 1), "TwoWords-Bold");  // remembered, listed once
  EXPECT_EQ(run.document_fonts,
            (std::vector<std::string>{"TwoWords-Bold", "TwoWords-BoldItalic", "AlreadyBold", "MonoItalic"}));
  // Unlike document_fonts, which keeps the order of first use, this list is sorted by face name
  // and gathers the suffixes of each face. It shows -Bold for "Already Bold" too, though the
  // composed name got no suffix.
  EXPECT_EQ(run.list_composed_font_names(), "Already Bold -Bold; Mono Italic -Italic; Two Words -Bold -BoldItalic");
}

TEST_F(eps_text, ComposedNameSuffixFollowsTheFaceFlags) {
  const std::pair<int32_t, const char*> rows[] = {
      {0, "TwoWords"}, {1, "TwoWords-Bold"}, {2, "TwoWords-Italic"}, {3, "TwoWords-BoldItalic"}};
  eps_context run(doc_, eps_options{}, &registry_);
  // Bit 1 is bold and bit 2 italic, so 3 gives both in one suffix.
  for (const auto& [flags, name] : rows) EXPECT_EQ(run.font_name("Two Words", flags), name) << flags;
  EXPECT_EQ(run.document_fonts,
            (std::vector<std::string>{"TwoWords", "TwoWords-Bold", "TwoWords-Italic", "TwoWords-BoldItalic"}));
  // The plain face has no suffix to show here, though it is listed in document_fonts.
  EXPECT_EQ(run.list_composed_font_names(), "Two Words -Bold -Italic -BoldItalic");
}

TEST_F(eps_text, HostileFaceNamesMakeSafePostScriptNames) {
  eps_context run(doc_, eps_options{}, &registry_);
  const std::string literal = eps_font_literal(run, "Bad(Face)/%[x]\xE9\r", 0);
  // Each PostScript delimiter, the percent sign and the carriage return turn into one underscore,
  // so ")/%[" gives four; the byte E9 is kept.
  EXPECT_EQ(literal, "/Bad_Face____x_\xE9_");
  // The limit of 256 includes the leading slash, which leaves 255 characters for the name.
  EXPECT_EQ(eps_font_literal(run, std::string(400, 'F'), 0).size(), 256u);
}

}  // namespace
