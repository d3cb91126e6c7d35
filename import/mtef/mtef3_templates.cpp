// Version 3 template records: each selector's slots and the native template
// its variation makes (a table of forms, see mtef_expand for their markers).
#include <array>
#include <string>
#include <string_view>

#include "convert/tree/tables/accent_marks.h"
#include "import/mtef/mtef3_reader.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"

namespace {

// An integral sign made from record `record` with `count` signs (contour or not).
struct integral_sign {
  int32_t record;
  int32_t count;
  int32_t contour;
};

struct form {
  int32_t variation;     // the variation bits under the row's mask
  int32_t records;       // records read before writing (0: no such form)
  const char* text;      // the native text
  integral_sign sign;    // "#8" in the text: the integral sign
};

struct template_row {
  int32_t first_selector;
  int32_t last_selector;
  int32_t mask;
  int32_t symbol;  // "#9" in the text: the large operator of this symbol
  form forms[8];
};

constexpr int32_t k_max_records = 9;
constexpr int32_t k_sign_record = 8;
constexpr int32_t k_operator_record = 9;

// A variation that names no form of its own (3 where 0 to 2 are defined)
// takes the nearest form that holds every slot, or leaves the main slot's
// items in the line: what the user typed is never dropped.
// clang-format off
constexpr template_row k_templates[] = {
    {0, 5, 3, 0, {{0, 3, "\\T(0,0){$1#2#3}", {0, 0, 0}}, {1, 2, "\\T(1,0){$1#2}", {0, 0, 0}}, {2, 2, "\\T(2,0){$1#2}", {0, 0, 0}}, {3, 1, "*1", {0, 0, 0}}}},  // TM_ANGLE .. TM_DBAR
    {6, 12, 0, 0, {{0, 3, "\\T(0,0){$1#2#3}", {0, 0, 0}}}},  // TM_FLOOR .. TM_LPRB
    {13, 13, 1, 0, {{0, 2, "#2\\T(11,0){$1\\V(0)}", {0, 0, 0}}, {1, 2, "\\T(12,0){$1$2\\V(0)}", {0, 0, 0}}}},  // TM_ROOT
    {14, 14, 1, 0, {{0, 2, "\\T(6){$2$1\\V(23)}", {0, 0, 0}}, {1, 2, "\\T(7){$2$1\\V(23)}", {0, 0, 0}}}},  // TM_FRACT
    {15, 15, 3, 0, {{0, 2, "\\T(17){$2}", {0, 0, 0}}, {1, 2, "\\T(16){$1}", {0, 0, 0}}, {2, 2, "\\T(15){$1$2}", {0, 0, 0}}, {3, 2, "\\T(15){$1$2}", {0, 0, 0}}}},  // TM_SCRIPT
    {16, 16, 1, 0, {{0, 1, "\\T(45){$1\\V(23)}", {0, 0, 0}}, {1, 1, "\\T(45){$1\\V(25)}", {0, 0, 0}}}},  // TM_UBAR
    {17, 17, 1, 0, {{0, 1, "\\T(46){$1\\V(23)}", {0, 0, 0}}, {1, 1, "\\T(46){$1\\V(25)}", {0, 0, 0}}}},  // TM_OBAR
    {18, 20, 1, 0, {{0, 2, "\\T(42){$1#2}", {0, 0, 0}}, {1, 2, "\\T(41){$1#2}", {0, 0, 0}}}},  // TM_LARROW .. TM_BARROW
    {21, 21, 7, 0, {{0, 4, "\\T(30){$1#8}", {4, 1, 0}}, {1, 4, "\\T(31){$1$2#8}", {4, 1, 0}}, {2, 4, "\\T(32){$1$2$3#8}", {4, 1, 0}}, {3, 4, "\\T(30){$1#8}", {4, 1, 1}}, {4, 4, "\\T(31){$1$2#8}", {4, 1, 1}}, {5, 4, "\\T(32){$1$2$3#8}", {4, 1, 0}}, {6, 4, "\\T(32){$1$2$3#8}", {4, 1, 0}}, {7, 4, "\\T(32){$1$2$3#8}", {4, 1, 0}}}},  // TM_SINT
    {22, 22, 3, 0, {{0, 5, "\\T(30){$1#8}", {5, 2, 0}}, {1, 5, "\\T(31){$1$2#8}", {5, 2, 0}}, {2, 5, "\\T(30){$1#8}", {5, 2, 1}}, {3, 5, "\\T(31){$1$2#8}", {5, 2, 1}}}},  // TM_DINT
    {23, 23, 3, 0, {{0, 6, "\\T(30){$1#8}", {6, 3, 0}}, {1, 6, "\\T(31){$1$2#8}", {6, 3, 0}}, {2, 6, "\\T(30){$1#8}", {6, 3, 1}}, {3, 6, "\\T(31){$1$2#8}", {6, 3, 1}}}},  // TM_TINT
    {24, 24, 3, 0, {{0, 4, "\\T(34){$1$2$3#8}", {4, 1, 0}}, {1, 4, "\\T(33){$1$2#8}", {4, 1, 0}}, {2, 4, "\\T(33){$1$2#8}", {4, 1, 1}}, {3, 4, "\\T(34){$1$2$3#8}", {4, 1, 0}}}},  // TM_SSINT
    {25, 25, 1, 0, {{0, 5, "\\T(33){$1$2#8}", {5, 2, 1}}, {1, 5, "\\T(33){$1$2#8}", {5, 2, 0}}}},  // TM_DSINT
    {26, 26, 1, 0, {{0, 6, "\\T(33){$1$2#8}", {6, 3, 1}}, {1, 6, "\\T(33){$1$2#8}", {6, 3, 0}}}},  // TM_TSINT
    {27, 27, 0, 0, {{0, 3, "\\T(3){$1$2#3}", {0, 0, 0}}}},  // TM_UHBRACE
    {28, 28, 0, 0, {{0, 3, "\\T(4){$1$2#3}", {0, 0, 0}}}},  // TM_LHBRACE
    {29, 29, 3, 450, {{0, 4, "\\T(38){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}, {2, 4, "\\T(35){$1#9}", {0, 0, 0}}, {3, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}}},  // TM_SUM
    {31, 31, 3, 389, {{0, 4, "\\T(38){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}, {2, 4, "\\T(35){$1#9}", {0, 0, 0}}, {3, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}}},  // TM_PROD
    {33, 33, 3, 145, {{0, 4, "\\T(38){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}, {2, 4, "\\T(35){$1#9}", {0, 0, 0}}, {3, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}}},  // TM_COPROD
    {35, 35, 3, 86, {{0, 4, "\\T(38){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}, {2, 4, "\\T(35){$1#9}", {0, 0, 0}}, {3, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}}},  // TM_UNION
    {37, 37, 3, 84, {{0, 4, "\\T(38){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}, {2, 4, "\\T(35){$1#9}", {0, 0, 0}}, {3, 4, "\\T(39){$1$2$3#9}", {0, 0, 0}}}},  // TM_INTER
    {30, 30, 1, 450, {{0, 4, "\\T(36){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(37){$1$2$3#9}", {0, 0, 0}}}},  // TM_ISUM
    {32, 32, 1, 389, {{0, 4, "\\T(36){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(37){$1$2$3#9}", {0, 0, 0}}}},  // TM_IPROD
    {34, 34, 1, 145, {{0, 4, "\\T(36){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(37){$1$2$3#9}", {0, 0, 0}}}},  // TM_ICOPROD
    {36, 36, 1, 86, {{0, 4, "\\T(36){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(37){$1$2$3#9}", {0, 0, 0}}}},  // TM_IUNION
    {38, 38, 1, 84, {{0, 4, "\\T(36){$1$2#9}", {0, 0, 0}}, {1, 4, "\\T(37){$1$2$3#9}", {0, 0, 0}}}},  // TM_IINTER
    {39, 39, 3, 0, {{0, 3, "\\T(23){$1$3}", {0, 0, 0}}, {1, 3, "\\T(22){$1$2}", {0, 0, 0}}, {2, 3, "\\T(21){$1$2$3}", {0, 0, 0}}, {3, 3, "\\T(21){$1$2$3}", {0, 0, 0}}}},  // TM_LIM
    {40, 40, 1, 0, {{0, 2, "\\T(14){$1$2\\V(32)}", {0, 0, 0}}, {1, 2, "\\T(13){$1\\V(32)}", {0, 0, 0}}}},  // TM_LDIV
    {41, 41, 3, 0, {{0, 2, "\\T(8){$1$2\\V(21)}", {0, 0, 0}}, {1, 2, "\\T(10){$1$2\\V(21)}", {0, 0, 0}}, {2, 2, "\\T(9){$1$2\\V(21)}", {0, 0, 0}}, {3, 2, "\\T(8){$1$2\\V(21)}", {0, 0, 0}}}},  // TM_SLFRACT
    {42, 42, 3, 0, {{0, 4, "\\T(26){$4$3}", {0, 0, 0}}, {1, 4, "\\T(25){$4$2}", {0, 0, 0}}, {2, 4, "\\T(24){$4$2$3}", {0, 0, 0}}, {3, 4, "\\T(24){$4$2$3}", {0, 0, 0}}}},  // TM_INTOP
    {43, 43, 3, 0, {{0, 4, "\\T(29){$4$3}", {0, 0, 0}}, {1, 4, "\\T(28){$4$2}", {0, 0, 0}}, {2, 4, "\\T(27){$4$2$3}", {0, 0, 0}}, {3, 4, "\\T(27){$4$2$3}", {0, 0, 0}}}},  // TM_SUMOP
    {44, 44, 3, 0, {{0, 2, "\\T(20){$2}", {0, 0, 0}}, {1, 2, "\\T(19){$1}", {0, 0, 0}}, {2, 2, "\\T(18){$1$2}", {0, 0, 0}}, {3, 2, "\\T(18){$1$2}", {0, 0, 0}}}},  // TM_LSCRIPT
    {45, 45, 3, 0, {{0, 5, "\\T(0,0){\\B{\\T(5){$1$2#4}}#3#5}", {0, 0, 0}}, {1, 4, "\\T(0,0){$1#3#4}", {0, 0, 0}}, {2, 4, "\\T(0,0){$2#3#4}", {0, 0, 0}}, {3, 2, "\\T(5){$1$2\\V(22)}", {0, 0, 0}}}},  // TM_DIRAC
    {46, 46, 3, 0, {{0, 1, "\\T(43){$1\\V(29)}", {0, 0, 0}}, {1, 1, "\\T(43){$1\\V(30)}", {0, 0, 0}}, {2, 1, "\\T(43){$1\\V(31)}", {0, 0, 0}}, {3, 1, "*1", {0, 0, 0}}}},  // TM_UARROW
    {47, 47, 3, 0, {{0, 1, "\\T(44){$1\\V(29)}", {0, 0, 0}}, {1, 1, "\\T(44){$1\\V(30)}", {0, 0, 0}}, {2, 1, "\\T(44){$1\\V(31)}", {0, 0, 0}}, {3, 1, "*1", {0, 0, 0}}}},  // TM_OARROW
    {48, 48, 0, 0, {{0, 1, "\\T(46){$1\\V(19)}", {0, 0, 0}}}},  // TM_OARC
};
// clang-format on

const template_row* row_of(int32_t selector) {
  for (const template_row& r : k_templates) {
    if (selector >= r.first_selector && selector <= r.last_selector) return &r;
  }
  return nullptr;
}

const form* form_of(const template_row& row, int32_t variation) {
  for (const form& f : row.forms) {
    if (f.records > 0 && f.variation == (variation & row.mask)) return &f;
  }
  return nullptr;
}

// A "#k" inside a template (k below the sign's and the operator's records) is one
// of its glyphs, a fence side, a brace or an arrow: only an expanding character's
// "\V" fills it. ("#2" ahead of the root template is its index, any record.)
bool glyph_records_fit(std::string_view text, const std::array<std::string, k_max_records>& records) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    const char k = text[i + 1];
    if (text[i] == '#' && k >= '1' && k < '0' + k_sign_record && !records[size_t(k - '1')].starts_with("\\V("))
      return false;
  }
  return true;
}

constexpr int32_t k_sumop_selector = 43;

// LibreOffice writes an accent as an over-script (under-script) whose limit is
// the accent's character alone: that is the accent over (under) its base, the
// operator slot and every item after it up to the END. 0 (nothing read) when
// the limit is anything else.
int32_t read_accent_script(mtef_reader_state& s, std::string& out, bool under) {
  const size_t start = s.position;
  // The limit's size records do not reach the base.
  const auto level = s.level;
  const auto size_set = s.size_set;
  const auto lsize = s.lsize;
  const auto dsize = s.dsize;
  auto restore_size = [&] {
    s.level = level;
    s.size_set = size_set;
    s.lsize = lsize;
    s.dsize = dsize;
  };
  std::string unused;
  const int32_t absent_before_limit = under ? 1 : 2;
  for (int32_t i = 0; i < absent_before_limit; ++i) {
    if (read_mtef3_record(s, unused) != 1) return -1;
  }
  const int32_t code = mtef3_lone_character([&s](int32_t i) { return s.mtef_peek(size_t(i)); });
  const accent_mark mark = accent_mark_of(code, under);
  if (mark.kind == accent_mark_kind::none) {
    s.position = start;
    restore_size();
    return 0;
  }
  if (read_mtef3_record(s, unused) != 1 || (under && read_mtef3_record(s, unused) != 1)) return -1;
  restore_size();
  std::string base;
  if (read_mtef3_record(s, base) != 1) return -1;
  int32_t items = 1;
  for (;; ++items) {
    const int32_t kind = s.mtef_peek() & 0x0F;
    if (s.at_end() || kind < 1 || kind > 6) break;  // the END, or attributes ahead of it
    if (read_mtef3_record(s, base) != 1) return -1;
  }
  // Over several items: the line or arrow that stretches, or the wide accent's template.
  const accent_mark drawn = items > 1 ? accent_mark_of(code, under, true) : mark;
  const std::string value = std::to_string(drawn.value);
  const char* box = "\\B{";
  switch (drawn.kind) {
    case accent_mark_kind::accent:
      out += items > 1 ? "\\T(49){" + (box + base) + "}\\A(2," + value + ")}" : "\\A(2," + value + "){" + base + "}";
      break;
    case accent_mark_kind::arrow:
      out += (under ? "\\T(43){" : "\\T(44){") + (box + base) + "}\\V(" + value + ")}";
      break;
    default:
      out += (under ? "\\T(45){" : "\\T(46){") + (box + base) + "}\\V(" + value + ")}";
      break;
  }
  return 1;
}

}  // namespace

int32_t read_mtef3_template_body(mtef_reader_state& s, std::string& out, int32_t selector, int32_t variation,
                                 int32_t option) {
  if (selector == k_sumop_selector && (variation & 3) <= 1) {
    const int32_t accent = read_accent_script(s, out, (variation & 3) == 1);
    if (accent != 0) return accent;
  }
  const template_row* row = row_of(selector);
  const form* f = row ? form_of(*row, variation) : nullptr;
  if (!f) return -1;
  std::array<std::string, k_max_records> records;
  for (int32_t i = 0; i < f->records; ++i) {
    // A record that fails, or the template's END before its last slot.
    if (read_mtef3_record(s, records[i]) != 1) return -1;
  }
  if (!glyph_records_fit(f->text, records)) return -1;
  if (f->sign.count > 0 &&
      !write_integral_sign(records[f->sign.record - 1], f->sign.count, option & 1, f->sign.contour,
                           records[k_sign_record - 1]))
    return -1;
  if (row->symbol > 0) {
    std::string block;
    extract_attribute_block(records[3], block);
    records[k_operator_record - 1] = "\\L" + block + "(" + std::to_string(row->symbol) + ",1)";
  }
  out += mtef_expand(f->text, records.data(), k_max_records);
  return 1;
}
