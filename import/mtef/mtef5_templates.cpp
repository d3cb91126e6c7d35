// Version 5 template records: each of the 38 selectors reads its objects
// (slots and characters) and writes the native template its variation asks
// for. Slots become the template's boxes; characters give only their
// attribute blocks to the glyphs that stand for them. A variation without a
// native form takes the nearest form that holds every slot, or leaves the
// main slot's items in the line: what the user typed is never dropped.
#include <array>
#include <string>

#include "import/mtef/mtef5_reader.h"
#include "import/mtef/mtef_containers.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_records.h"

namespace {

constexpr int32_t k_selector_count = 38;
constexpr int32_t k_max_objects = 9;

// The objects a handler has read, R[1] .. R[n] in reading order.
class objects {
 public:
  explicit objects(mtef_reader_state& s) : s_(s) {}
  // Reads the next object; false when it is not an object.
  bool read() {
    if (n_ >= k_max_objects) return false;
    std::string& r = items_[n_++];
    r.clear();
    return read_mtef5_object(s_, r) == 1;
  }
  bool read(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      if (!read()) return false;
    }
    return true;
  }
  // Replaces the last object read by the next one.
  bool read_over() {
    --n_;
    return read();
  }
  std::string slot(int32_t k) const { return mtef_slot_box(items_[k - 1]); }
  // The items of slot k, to stand in the line when no form applies.
  std::string content(int32_t k) const { return mtef_slot_content(items_[k - 1]); }
  const std::string& raw(int32_t k) const { return items_[k - 1]; }
  std::string block(int32_t k) const {
    std::string b;
    extract_attribute_block(items_[k - 1], b);
    return b;
  }
  // "\V" with the attribute block of object k and the glyph.
  std::string glyph(int32_t k, int32_t subtype) const { return "\\V" + block(k) + "(" + std::to_string(subtype) + ")"; }
  int32_t count() const { return n_; }

 private:
  mtef_reader_state& s_;
  std::array<std::string, k_max_objects> items_;
  int32_t n_ = 0;
};

using handler = int32_t (*)(mtef_reader_state& s, std::string& out, int32_t variation);

std::string t(int32_t subtype) { return "\\T(" + std::to_string(subtype) + ")"; }

// ---- Fences: main slot, then the left and right fence characters that the variation has.
struct fence_glyphs {
  int32_t left;
  int32_t right;
};
// clang-format off
constexpr fence_glyphs k_fences[] = {
    {9, 10},   // TM5_ANGLE
    {3, 4},    // TM5_PAREN
    {7, 8},    // TM5_BRACE
    {5, 6},    // TM5_BRACK
    {22, 22},  // TM5_BAR
    {24, 24},  // TM5_DBAR
    {11, 12},  // TM5_FLOOR
    {13, 14},  // TM5_CEILING
    {33, 34},  // TM5_OBRACK
};
// clang-format on

int32_t fence(mtef_reader_state& s, std::string& out, int32_t variation, int32_t selector) {
  objects o(s);
  const bool left = variation & 0x01;
  const bool right = variation & 0x02;
  if (!o.read() || (left && !o.read()) || (right && !o.read())) return -1;
  const fence_glyphs g = k_fences[selector];
  if (left && right)
    out += "\\T(0,0){" + o.slot(1) + o.glyph(2, g.left) + o.glyph(3, g.right) + "}";
  else if (left)
    out += "\\T(1,0){" + o.slot(1) + o.glyph(2, g.left) + "}";
  else if (right)
    out += "\\T(2,0){" + o.slot(1) + o.glyph(2, g.right) + "}";
  else
    out += o.content(1);
  return 1;
}

template <int32_t selector>
int32_t fence_of(mtef_reader_state& s, std::string& out, int32_t variation) {
  return fence(s, out, variation, selector);
}

int32_t interval(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(3)) return -1;
  const int32_t left = variation & 0x0F;
  const int32_t right = (variation & 0xF0) >> 4;
  if (left > 3 || right > 3) {
    out += o.content(1);
    return 1;
  }
  out += "\\T(0,0){" + o.slot(1) + o.glyph(2, 3 + left) + o.glyph(3, 3 + right) + "}";
  return 1;
}

int32_t root(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(2)) return -1;
  // Any variation but the square root keeps its index.
  if (variation == 0)
    out += "\\T(11,0){" + o.slot(1) + "\\V(0)}";
  else
    out += "\\T(12,0){" + o.slot(1) + o.slot(2) + "\\V(0)}";
  return 1;
}

int32_t fraction(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(2)) return -1;
  const bool small = variation & 0x01;
  const bool slash = variation & 0x02;
  const bool baseline = variation & 0x04;
  int32_t subtype = small ? (slash ? 9 : 7) : (slash ? (baseline ? 10 : 8) : 6);
  const int32_t glyph = slash ? 21 : 23;
  out += t(subtype) + "{" + o.slot(2) + o.slot(1) + "\\V(" + std::to_string(glyph) + ")}";
  return 1;
}

int32_t bar(mtef_reader_state& s, std::string& out, int32_t variation, int32_t subtype) {
  objects o(s);
  if (!o.read()) return -1;
  out += t(subtype) + "{" + o.slot(1) + "\\V(" + (variation == 1 ? "25" : "23") + ")}";
  return 1;
}
int32_t under_bar(mtef_reader_state& s, std::string& out, int32_t v) { return bar(s, out, v, 45); }
int32_t over_bar(mtef_reader_state& s, std::string& out, int32_t v) { return bar(s, out, v, 46); }

int32_t arrow(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  const bool twin = variation & 0x03;  // a double arrow or a harpoon: a second arrow character
  if (!o.read(3) || (twin && !o.read())) return -1;
  const bool bottom = variation & 0x08;
  // Without a slot the arrow stands over an empty top slot.
  const bool top = (variation & 0x04) || !bottom;
  const std::string T = o.slot(1), B = o.slot(2);
  if (!twin) {
    // Without a direction the arrow points right.
    const bool l = variation & 0x10, r = variation & 0x20;
    const int32_t g = l && r ? 31 : l ? 29 : 30;
    const std::string a = o.glyph(3, g);
    if (top && bottom)
      out += t(40) + "{" + B + T + a + "}";
    else if (top)
      out += t(42) + "{" + T + a + "}";
    else
      out += t(41) + "{" + B + a + "}";
    return 1;
  }
  const std::string A = o.glyph(3, 30), Z = o.glyph(4, 29), E = "\\B{}";
  const int32_t order = variation & 0x10 ? 1 : variation & 0x20 ? 2 : 0;  // large over small, small over large
  if (top && !bottom) {
    const std::string forms[] = {
        t(43) + "{\\B{" + t(42) + "{" + T + A + "}}" + Z + "}",
        t(40) + "{\\B{" + t(44) + "{" + E + Z + "}}" + T + A + "}",
        t(42) + "{\\B{" + t(43) + "{" + T + A + "}}" + Z + "}",
    };
    out += forms[order];
  } else if (bottom && !top) {
    const std::string forms[] = {
        t(44) + "{\\B{" + t(41) + "{" + B + Z + "}}" + A + "}",
        t(41) + "{\\B{" + t(44) + "{" + B + Z + "}}" + A + "}",
        t(40) + "{" + B + "\\B{" + t(43) + "{" + E + A + "}}" + Z + "}",
    };
    out += forms[order];
  } else {
    const std::string forms[] = {
        t(40) + "{" + B + T + o.glyph(3, 31) + "}",
        t(40) + "{\\B{" + t(44) + "{" + B + Z + "}}" + T + A + "}",
        t(40) + "{" + B + "\\B{" + t(43) + "{" + T + A + "}}" + Z + "}",
    };
    out += forms[order];
  }
  return 1;
}

int32_t integral(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(3)) return -1;
  const int32_t count = variation & 3;
  const bool contour = variation & 0x0C;
  if (contour && !o.read()) return -1;  // the loop's own object: dropped
  const bool lower = variation & 0x10, upper = variation & 0x20, limits = variation & 0x40;
  if (count == 0) {
    // No sign: the operand stays in the line and the limits become its scripts.
    out += o.content(1);
    if (lower || upper) {
      out += t(lower && upper ? 15 : lower ? 16 : 17) + "{" + (lower ? o.slot(2) : "") + (upper ? o.slot(3) : "") +
             "}";
    }
    return 1;
  }
  if (!o.read()) return -1;
  for (int32_t i = 1; i < count; ++i) {
    if (!o.read_over()) return -1;
  }
  std::string sign;
  if (!write_integral_sign(o.raw(o.count()), count, variation & 0x100, contour, sign)) return -1;
  const std::string M = o.slot(1), L = o.slot(2), U = o.slot(3);
  // An upper limit alone takes the form of both, its lower slot empty.
  if (upper)
    out += t(limits ? 34 : 32) + "{" + M + L + U + sign + "}";
  else if (lower)
    out += t(limits ? 33 : 31) + "{" + M + L + sign + "}";
  else
    out += t(30) + "{" + M + sign + "}";
  return 1;
}

int32_t big_operator(mtef_reader_state& s, std::string& out, int32_t variation, int32_t symbol) {
  objects o(s);
  if (!o.read(4)) return -1;
  const std::string op = "\\L" + o.block(4) + "(" + std::to_string(symbol) + ",1)";
  const bool lower = variation & 0x10, upper = variation & 0x20, limits = variation & 0x40;
  // An upper limit alone takes the form of both, its lower slot empty.
  if (upper)
    out += t(limits ? 39 : 37) + "{" + o.slot(1) + o.slot(2) + o.slot(3) + op + "}";
  else if (lower)
    out += t(limits ? 38 : 36) + "{" + o.slot(1) + o.slot(2) + op + "}";
  else
    out += t(35) + "{" + o.slot(1) + op + "}";
  return 1;
}
template <int32_t symbol>
int32_t big_operator_of(mtef_reader_state& s, std::string& out, int32_t v) {
  return big_operator(s, out, v, symbol);
}

// TM5_INTOP and TM5_SUMOP: the operator character is the first slot.
int32_t operator_scripts(mtef_reader_state& s, std::string& out, int32_t variation, int32_t first) {
  objects o(s);
  if (!o.read(4)) return -1;
  const bool lower = variation & 0x10, upper = variation & 0x20;
  if (lower && upper)
    out += t(first) + "{" + o.slot(4) + o.slot(2) + o.slot(3) + "}";
  else if (lower)
    out += t(first + 1) + "{" + o.slot(4) + o.slot(2) + "}";
  else if (upper)
    out += t(first + 2) + "{" + o.slot(4) + o.slot(3) + "}";
  else
    out += o.raw(4);  // no limit: the operator character alone
  return 1;
}
int32_t int_operator(mtef_reader_state& s, std::string& out, int32_t v) { return operator_scripts(s, out, v, 24); }
int32_t sum_operator(mtef_reader_state& s, std::string& out, int32_t v) { return operator_scripts(s, out, v, 27); }

int32_t limit(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(3)) return -1;
  const bool lower = variation & 0x10, upper = variation & 0x20, op = variation & 0x40;
  if (lower && upper)
    out += t(op ? 27 : 21) + "{" + o.slot(1) + o.slot(2) + o.slot(3) + "}";
  else if (upper)
    out += t(op ? 29 : 23) + "{" + o.slot(1) + o.slot(3) + "}";
  else if (lower)
    out += t(op ? 28 : 22) + "{" + o.slot(1) + o.slot(2) + "}";
  else
    out += o.content(1);  // no limit: the function name alone
  return 1;
}

int32_t horizontal_brace(mtef_reader_state& s, std::string& out, int32_t variation, int32_t over, int32_t under) {
  objects o(s);
  if (!o.read(3)) return -1;
  const bool on_top = variation & 0x01;
  out += t(on_top ? 3 : 4) + "{" + o.slot(1) + o.slot(2) + o.glyph(3, on_top ? over : under) + "}";
  return 1;
}
int32_t hbrace(mtef_reader_state& s, std::string& out, int32_t v) { return horizontal_brace(s, out, v, 15, 16); }
int32_t hbrack(mtef_reader_state& s, std::string& out, int32_t v) { return horizontal_brace(s, out, v, 17, 18); }

int32_t long_division(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(2)) return -1;
  if (variation & 0x01)
    out += t(14) + "{" + o.slot(1) + o.slot(2) + "\\V(32)}";
  else
    out += t(13) + "{" + o.slot(1) + "\\V(32)}";
  return 1;
}

int32_t scripts(mtef_reader_state& s, std::string& out, int32_t variation, bool sub, bool sup) {
  objects o(s);
  if (!o.read(2)) return -1;
  const bool before = variation & 0x01;
  if (sub && sup)
    out += t(before ? 18 : 15) + "{" + o.slot(1) + o.slot(2) + "}";
  else if (sub)
    out += t(before ? 19 : 16) + "{" + o.slot(1) + "}";
  else
    out += t(before ? 20 : 17) + "{" + o.slot(2) + "}";
  return 1;
}
int32_t sub(mtef_reader_state& s, std::string& out, int32_t v) { return scripts(s, out, v, true, false); }
int32_t sup(mtef_reader_state& s, std::string& out, int32_t v) { return scripts(s, out, v, false, true); }
int32_t subsup(mtef_reader_state& s, std::string& out, int32_t v) { return scripts(s, out, v, true, true); }

int32_t dirac(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  const bool left = variation & 0x01, right = variation & 0x02;
  if (!o.read(2)) return -1;
  const int32_t l = left ? o.count() + 1 : 0;
  if (left && !o.read()) return -1;
  const int32_t v = o.count() + 1;
  if (!o.read()) return -1;
  const int32_t r = right ? o.count() + 1 : 0;
  if (right && !o.read()) return -1;
  if (left && right)
    out += "\\T(0,0){\\B{" + t(5) + "{" + o.slot(1) + o.slot(2) + o.glyph(v, 22) + "}}" + o.glyph(l, 9) +
           o.glyph(r, 10) + "}";
  else if (left)
    out += "\\T(0,0){" + o.slot(1) + o.glyph(l, 9) + o.glyph(v, 22) + "}";
  else if (right)
    out += "\\T(0,0){" + o.slot(2) + o.glyph(v, 22) + o.glyph(r, 10) + "}";
  else
    out += t(5) + "{" + o.slot(1) + o.slot(2) + o.glyph(v, 22) + "}";  // no bracket: the bar between the slots
  return 1;
}

int32_t vector_arrow(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read(2)) return -1;
  const bool l = variation & 0x01, r = variation & 0x02;
  // Without a direction the arrow points right.
  const int32_t g = l && r ? 31 : l ? 29 : 30;
  out += t(variation & 0x04 ? 43 : 44) + "{" + o.slot(1) + o.glyph(2, g) + "}";
  return 1;
}

int32_t accent_form(mtef_reader_state& s, std::string& out, int32_t subtype, const char* element, int32_t number) {
  objects o(s);
  if (!o.read(2)) return -1;
  out += t(subtype) + "{" + o.slot(1) + element + o.block(2) + "(" + std::to_string(number) + ")}";
  return 1;
}
int32_t tilde(mtef_reader_state& s, std::string& out, int32_t) { return accent_form(s, out, 53, "\\VS", 524); }
int32_t hat(mtef_reader_state& s, std::string& out, int32_t) { return accent_form(s, out, 53, "\\VS", 523); }
int32_t arc(mtef_reader_state& s, std::string& out, int32_t) { return accent_form(s, out, 46, "\\V", 19); }
int32_t jstatus(mtef_reader_state& s, std::string& out, int32_t) { return accent_form(s, out, 46, "\\V", 17); }

int32_t strike(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read()) return -1;
  int32_t g = -1;
  if (variation & 0x01)
    g = 23;
  else if ((variation & 0x06) == 0x06)
    g = 37;
  else if (variation & 0x02)
    g = 21;
  else if (variation & 0x04)
    g = 36;
  if (g < 0)
    out += o.content(1);  // no stroke
  else
    out += t(56) + "{" + o.slot(1) + "\\V(" + std::to_string(g) + ")}";
  return 1;
}

int32_t box(mtef_reader_state& s, std::string& out, int32_t variation) {
  objects o(s);
  if (!o.read()) return -1;
  const bool l = variation & 0x02, r = variation & 0x04, top = variation & 0x08, bottom = variation & 0x10;
  int32_t k = -1;
  if (l && r && top && bottom)
    k = 0;
  else if (l && top)
    k = 1;
  else if (r && top)
    k = 2;
  else if (l && bottom)
    k = 3;
  else if (r && bottom)
    k = 4;
  if (k < 0)
    out += o.content(1);  // sides the box glyph cannot draw: the content alone
  else
    out += t(57) + "{" + o.slot(1) + "\\V(38," + std::to_string(k) + ")}";
  return 1;
}

struct template_handler {
  const char* name;
  handler read;
};

// clang-format off
constexpr template_handler k_handlers[k_selector_count] = {
    {"TM5_ANGLE", &fence_of<0>},      {"TM5_PAREN", &fence_of<1>},       {"TM5_BRACE", &fence_of<2>},
    {"TM5_BRACK", &fence_of<3>},      {"TM5_BAR", &fence_of<4>},         {"TM5_DBAR", &fence_of<5>},
    {"TM5_FLOOR", &fence_of<6>},      {"TM5_CEILING", &fence_of<7>},     {"TM5_OBRACK", &fence_of<8>},
    {"TM5_INTERVAL", &interval},      {"TM5_ROOT", &root},               {"TM5_FRACT", &fraction},
    {"TM5_UBAR", &under_bar},         {"TM5_OBAR", &over_bar},           {"TM5_ARROW", &arrow},
    {"TM5_INTEG", &integral},         {"TM5_SUM", &big_operator_of<450>}, {"TM5_PROD", &big_operator_of<389>},
    {"TM5_COPROD", &big_operator_of<145>}, {"TM5_UNION", &big_operator_of<86>}, {"TM5_INTER", &big_operator_of<84>},
    {"TM5_INTOP", &int_operator},     {"TM5_SUMOP", &sum_operator},      {"TM5_LIM", &limit},
    {"TM5_HBRACE", &hbrace},          {"TM5_HBRACK", &hbrack},           {"TM5_LDIV", &long_division},
    {"TM5_SUB", &sub},                {"TM5_SUP", &sup},                 {"TM5_SUBSUP", &subsup},
    {"TM5_DIRAC", &dirac},            {"TM5_VEC", &vector_arrow},        {"TM5_TILDE", &tilde},
    {"TM5_HAT", &hat},                {"TM5_ARC", &arc},                 {"TM5_JSTATUS", &jstatus},
    {"TM5_STRIKE", &strike},          {"TM5_BOX", &box},
};
// clang-format on

}  // namespace

int32_t read_mtef5_template(mtef_reader_state& s, std::string& out) {
  const int32_t depth = ++s.depth;
  const uint8_t options = s.mtef_read_byte();
  if (options & 0x08) mtef_skip_nudge(s);
  const uint8_t selector = s.mtef_read_byte();
  int32_t variation = s.mtef_read_byte();
  if (variation & 0x80) variation = (variation & 0x7F) + 256 * s.mtef_read_byte();
  s.mtef_read_byte();  // the template's own options
  if (selector >= k_selector_count || s.overrun) return -1;
  // A handler fails only when its objects cannot be read (malformed data, or
  // the template's END before its last object).
  if (k_handlers[selector].read(s, out, variation) != 1) return -1;
  // Objects the form did not take are read and dropped, up to the END that
  // closes the template, so the objects after it are read in step.
  std::string unused;
  if (mtef_read_list(s, unused, depth, &read_mtef5_object) < 0) return -1;
  --s.depth;
  return s.overrun ? -1 : 1;
}
