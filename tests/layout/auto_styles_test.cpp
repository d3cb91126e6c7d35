// Automatic styles and function-name recognition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_char.h"
#include "core/services/user_settings.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using auto_styles = layout_test;

std::string name_of(int32_t index) {
  const mystring& n = ceqn_table::get_function(index).name;
  return std::string(n.data(), n.length());
}

TEST(function_prefix, LongestNameWins) {
  struct prefix_case {
    const char* text;
    const char* name;  // nullptr: no match
  };
  // clang-format off
  const prefix_case cases[] = {
      {"sinh", "sinh"}, {"sine", "sin"}, {"sin", "sin"}, {"limsup", "limsup"},
      {"liminf", "liminf"}, {"limx", "lim"}, {"lnx", "ln"}, {"Im", "Im"},
      {"Imx", nullptr},  // a capital name before a small letter is refused
      {"ImX", "Im"}, {"tanh", "tanh"}, {"xsin", nullptr}, {"", nullptr}, {"s", nullptr},
      {"varlimsup", "varlimsup"},
  };
  // clang-format on
  for (const prefix_case& c : cases) {
    SCOPED_TRACE(c.text);
    const function_match m = match_function_prefix(c.text);
    ASSERT_EQ(m.found, c.name != nullptr);
    if (!c.name) continue;
    EXPECT_EQ(name_of(m.index), c.name);
    EXPECT_EQ(m.length, static_cast<int32_t>(std::string(c.name).size()));
  }
}

// Styles of a restyled row: one letter per character, 'F' function (1),
// 'V' variable (2), 'N' number (6), 'M' math (0), 'T' text (7), 'O' operator (10).
std::string style_letters(const ceq* box) {
  std::string out;
  for (const ceq* c = box->child; c; c = c->next) {
    switch (c->style) {
      case 0: out += 'M'; break;
      case 1: out += 'F'; break;
      case 2: out += 'V'; break;
      case 6: out += 'N'; break;
      case 7: out += 'T'; break;
      case 10: out += 'O'; break;
      default: out += '?'; break;
    }
  }
  return out;
}

TEST_F(auto_styles, RowsAndSwitches) {
  struct style_case {
    const char* text;
    int32_t function, variable, number;  // the three switches
    const char* styles;
  };
  // clang-format off
  const style_case cases[] = {
      {"sinx",    1, 1, 1, "FFFV"},
      {"sinhx",   1, 1, 1, "FFFFV"},
      {"limsup",  1, 1, 1, "FFFFFF"},
      {"Imz",     1, 1, 1, "VVV"},
      {"x2-y<z",  1, 1, 1, "VNTVOV"},
      {"sinx",    0, 1, 1, "VVVV"},
      {"sin2",    1, 0, 0, "FFFM"},
      {"ab12",    1, 0, 1, "MMNN"},
      {"abcdefghijklmsin", 1, 1, 1, "VVVVVVVVVVVVVFFF"},
  };
  // clang-format on
  for (const style_case& c : cases) {
    SCOPED_TRACE(c.text);
    user_settings& s = get_user_settings();
    s.AutoStyle_Function = c.function;
    s.AutoStyle_Variable = c.variable;
    s.AutoStyle_Number = c.number;
    ceq* box = make_row(c.text);
    EXPECT_EQ(style_letters(box), c.styles);
  }
}

TEST_F(auto_styles, FunctionIndexAndExplicitStylesKept) {
  ceq* box = make_row("sinx");
  const auto* s = static_cast<cinfo_char*>(box->child->info);
  const auto* x = static_cast<cinfo_char*>(box->child->next->next->next->info);
  EXPECT_EQ(s->function_index, 40);
  EXPECT_EQ(x->function_index, -1);

  // A bold letter (face flag set explicitly) keeps its style and breaks the name.
  ceq* i = box->child->next;
  i->flags |= ceq_flag_face_flags;
  i->style = 2;
  box->child->style = 0;
  apply_auto_styles(box);
  EXPECT_EQ(i->style, 2);
  EXPECT_EQ(box->child->style, 2);  // "s" alone is no name
}

// Typing n after s and i turns the three into "sin"; the restart point of
// the box is the s.
TEST_F(auto_styles, TypingCompletesAName) {
  ceq* box = make_row("si");
  doc.relayout(box);
  ceq* n = celem_char::make_node(celem_char::plain, 'n');
  append_siblings(box->child, n);
  invalidate_upwards(n);
  EXPECT_EQ(style_letters(box), "FFF");
  EXPECT_EQ(static_cast<cinfo_box*>(box->info)->relayout_from, box->child);
  doc.relayout(box);
  EXPECT_EQ(lefts(box), (std::vector<int32_t>{0, 50, 100}));
}

// Style letters and function indexes of a row, for comparing two rows.
std::string styles_and_names(const ceq* box) {
  std::string out = style_letters(box);
  for (const ceq* c = box->child; c; c = c->next) {
    out += ' ' + std::to_string(static_cast<const cinfo_char*>(c->info)->function_index);
  }
  return out;
}

// Letters with function names among them, runs of one name written again and
// again, and names that hold shorter ones ("varlimsup", "liminf").
std::string letters_with_names(size_t size) {
  static const char* const pieces[] = {"sin", "x", "lim", "sup", "varlimsup", "sinsinsin", "Imz", "ln", "cosh",
                                       "inf", "liminf", "q", "Re", "csccsc", "h", "s"};
  std::string out;
  uint32_t state = 7;
  while (out.size() < size) {
    state = state * 1103515245u + 12345u;
    out += pieces[(state >> 16) % std::size(pieces)];
  }
  return out.substr(0, size);
}

// A letter typed at the end of the box's row, as paste types a text in: no
// layout comes between the letters.
ceq* type_letter(ceq* box, char letter) {
  ceq* c = celem_char::make_node(celem_char::plain, static_cast<uint8_t>(letter));
  if (box->child) {
    append_siblings(box->child, c);
  } else {
    set_children(box, c);
  }
  invalidate_upwards(c);
  return c;
}

// A pasted text typed in letter by letter ends with the styles of the whole run,
// and each letter restyles only the letters near it.
TEST_F(auto_styles, LettersTypedInOneByOneGetTheStylesOfTheWholeRun) {
  for (const size_t size : {size_t{40}, size_t{700}}) {
    const std::string text = letters_with_names(size);
    SCOPED_TRACE(text);
    ceq* box = make_row("");
    size_t furthest = 0;
    auto* info = static_cast<cinfo_box*>(box->info);
    for (const char letter : text) {
      // The row keeps the earliest restart point of the letters before: the
      // letter's own is measured alone.
      info->relayout_from = nullptr;
      ceq* typed = type_letter(box, letter);
      size_t back = 0;
      for (const ceq* c = info->relayout_from; c && c != typed; c = c->next) ++back;
      furthest = std::max(furthest, back);
    }
    const std::string typed = styles_and_names(box);
    EXPECT_EQ(typed, styles_and_names(make_row(text)));
    EXPECT_LE(furthest, 40u);
  }
}

// A letter typed into the middle of a long laid-out run: the name it completes
// is found, and the pass stops soon after it.
TEST_F(auto_styles, ALetterTypedIntoALongRunRestylesOnlyNearIt) {
  const std::string head(500, 'x'), tail = "y" + std::string(1500, 'x');
  const std::string expected = styles_and_names(make_row(head + "sin" + tail));
  ceq* box = make_row(head + "si" + tail);
  doc.relayout(box);
  ceq* n = celem_char::make_node(celem_char::plain, 'n');
  insert_after(children(box)[head.size() + 1], n);
  invalidate_upwards(n);
  EXPECT_EQ(styles_and_names(box), expected);
  size_t marked = 0;
  for (const ceq* c = box->child; c; c = c->next) marked += (c->flags & ceq_flag_needs_layout) != 0;
  EXPECT_LE(marked, 40u);
}

}  // namespace
}  // namespace vq::test
