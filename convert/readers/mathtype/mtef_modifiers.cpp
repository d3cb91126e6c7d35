// Modifier and definition records: sizes, fonts, colours, nudges, rulers and
// the equation preferences. They change the running style of the elements
// that follow them or record definitions that later records name by index.
#include <algorithm>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"

namespace {

enum mtef_modifier : int32_t {
  k_ruler = 7,
  k_font_style_def = 8,  // version 3: FONT
  k_size = 9,
  k_full = 10,
  k_sub = 11,
  k_sub2 = 12,
  k_sym = 13,
  k_subsym = 14,
  k_color = 15,
  k_color_def = 16,
  k_font_def = 17,
  k_eqn_prefs = 18,
  k_encoding_def = 19,
};

constexpr size_t k_name_limit = 256;
constexpr size_t k_v3_font_name_limit = 250;
constexpr int32_t k_points = 2;

// Points per unit of a size record: 1 percent (of the full size), 2 points,
// 3 Q, 4 millimetres, 5 inches, 6 picas; 0 for no unit.
double points_per_unit(int32_t unit, double full) {
  switch (unit) {
    case 1:
      return full / 100;
    case 2:
      return 1;
    case 3:
      return 0.708661;
    case 4:
      return 2.83465;
    case 5:
      return 72;
    case 6:
      return 12;
    default:
      return 0;
  }
}

// Components run from 0 to 1000.
uint32_t color_channel(int32_t component) { return static_cast<uint32_t>(component * 0.255) & 0xFF; }

}  // namespace

int CMlMathType::ReadModifier(int32_t type, CMlAttribute& attribute, bool build) {
  switch (type) {
    case k_ruler:
      ReadRuler();
      return 1;
    case k_font_style_def:
      if (generation_ == 3) return Read_v3_font_def();
      Read_v5_font_style_def(attribute, build);
      return 1;
    case k_size:
      Read_size(attribute);
      return 1;
    case k_full:
    case k_sub:
    case k_sub2:
    case k_sym:
    case k_subsym:
      SetSize(attribute, GetSizeInUnit(type - k_full, k_points, full_size_));
      return 1;
    case k_color:
      return Read_v5_color(attribute, build);
    case k_color_def:
      return Read_v5_color_def();
    case k_font_def:
      return Read_v5_font_def();
    case k_eqn_prefs:
      Read_v5_eqn_prefs();
      return 1;
    case k_encoding_def:
      ReadZeroTerminated(k_name_limit);
      return 1;
    default:
      return 1;
  }
}

void CMlMathType::ReadRuler() {
  // Each tab stop is a type byte and a 16-bit offset, in both generations.
  const int32_t stops = ReadSigned();
  if (stops > 0) SkipBytes(static_cast<int64_t>(stops) * 3);
}

double CMlMathType::GetSizeInUnit(int32_t size_class, int32_t unit, double full) const {
  CMlPreference::Size record;
  if (!GetPreference()->FindSize(size_class, record)) return full;
  const double points = record.size * points_per_unit(record.unit, full);
  const double per_unit = points_per_unit(unit, full);
  if (unit < 1 || unit > 6 || per_unit == 0) return full;
  return points / per_unit;
}

void CMlMathType::SetSize(CMlAttribute& attribute, double points) const {
  attribute.size = points;
  attribute.size_unit = "pt";
}

void CMlMathType::Read_size(CMlAttribute& attribute) {
  const int32_t first = ReadSigned();
  if (first == 101) {
    // An explicit size in 32nds of a point.
    const uint16_t size = ReadWord();
    SetSize(attribute, size / 32);
  } else if (first == 100) {
    // A size class and a signed change in 32nds of a point.
    const int32_t size_class = ReadSigned();
    const auto delta = static_cast<int16_t>(ReadWord());
    SetSize(attribute, GetSizeInUnit(size_class, k_points, full_size_) + delta / 32);
  } else {
    ReadByte();  // a change that is not used
    SetSize(attribute, first == 5 || first == 6 ? first : GetSizeInUnit(first, k_points, full_size_));
  }
}

int CMlMathType::Read_v5_font_def() {
  font_definition definition;
  definition.first = ReadEscapedCount();
  definition.name = ReadZeroTerminated(k_name_limit);
  font_definitions_.push_back(std::move(definition));
  return 1;
}

int CMlMathType::Read_v3_font_def() {
  constexpr int32_t k_variable_face = 3;
  const int32_t face = ReadByte();
  const int32_t typeface = face >= 128 ? face - 128 : face;
  const int32_t style = ReadByte();
  if (typeface == k_variable_face) v3_variable_style_ = style;
  font_definition definition;
  while (definition.name.size() < k_v3_font_name_limit && !AtEnd() && PeekByte(0) != 0) {
    definition.name += static_cast<char>(ReadByte());
  }
  definition.first = ReadByte();  // the name's terminating zero
  font_definitions_.push_back(std::move(definition));
  return 1;
}

void CMlMathType::Read_v5_font_style_def(CMlAttribute& attribute, bool build) {
  const int32_t index = ReadEscapedCount();
  const int32_t style = ReadByte();
  // Font definitions are numbered from 1 in the order they came.
  if (build && index >= 1 && index <= static_cast<int32_t>(font_definitions_.size())) {
    attribute.font_index = GetPreference()->FindOrAddFont(font_definitions_[static_cast<size_t>(index - 1)].name, 1);
  }
  if (style == 0) {
    attribute.style = 1;
    return;
  }
  int32_t bits = 0;
  for (int32_t bit = 0; bit < 5; ++bit) {
    if (style & (1 << bit)) bits |= 2 << bit;
  }
  attribute.style = bits;
}

int CMlMathType::Read_v5_color_def() {
  const int32_t options = ReadByte();
  uint32_t red = 0, green = 0, blue = 0;
  if (options & 0x01) {
    // Ink takes away light: each channel is what its ink and the black leave.
    const int32_t cyan = ReadWord(), magenta = ReadWord(), yellow = ReadWord(), black = ReadWord();
    auto light = [&](int32_t ink) { return 1000 - std::min(1000, ink + black); };
    red = color_channel(light(cyan));
    green = color_channel(light(magenta));
    blue = color_channel(light(yellow));
  } else {
    red = color_channel(std::min<int32_t>(ReadWord(), 1000));
    green = color_channel(std::min<int32_t>(ReadWord(), 1000));
    blue = color_channel(std::min<int32_t>(ReadWord(), 1000));
  }
  if (options & 0x04) ReadZeroTerminated(k_name_limit);
  // COLOR records name definitions by their order, repeated colours included.
  color_definition definition;
  definition.index = static_cast<int32_t>(color_definitions_.size());
  definition.rgb = red << 16 | green << 8 | blue;
  color_definitions_.push_back(definition);
  return 1;
}

int CMlMathType::Read_v5_color(CMlAttribute& attribute, bool build) {
  const int32_t index = ReadEscapedCount();
  uint32_t rgb = 0;
  if (index == 0) {
    if (!GetPreference()->GetColor(0, rgb, Platform())) {
      report_error(15, "CMlMathType::Read_v5_color");
      return -1;
    }
  } else {
    const color_definition* found = nullptr;
    for (const color_definition& definition : color_definitions_) {
      if (definition.index == index - 1) found = &definition;
    }
    if (found == nullptr) return 1;
    rgb = found->rgb;
  }
  attribute.color = rgb;
  if (build) attribute.color_index = GetPreference()->FindOrAddColor(rgb, 1, Platform());
  return 1;
}

void CMlMathType::Read_v5_eqn_prefs() {
  ReadByte();  // options
  for (int list = 0; list < 2; ++list) {
    // Sizes, then spacings: nibble-coded dimensions, each list byte-aligned.
    const int32_t count = ReadSigned();
    nibble_half_ = false;
    for (int32_t i = 0; i < count && !AtEnd(); ++i) ReadDimension();
    nibble_half_ = false;
  }
  const int32_t styles = ReadSigned();
  for (int32_t i = 0; i < styles && !AtEnd(); ++i) {
    if (ReadByte() != 0) ReadByte();
  }
}

void CMlMathType::ReadDimension() {
  ReadNibble();  // the unit
  // Digits, point and minus sign up to the end nibble 15; the values are not used.
  while (ReadNibble() != 15) {
    if (GetPosition() > GetLength()) return;
  }
}

void CMlMathType::Read_nudge(CMlAttribute& attribute) {
  const int32_t b0 = ReadSigned();
  const int32_t b1 = ReadSigned();
  constexpr int32_t escape = -128;  // the byte 0x80
  int32_t x = 0, y = 0;
  if (b0 == escape && b1 == escape) {
    // 16-bit offsets, high byte first.
    const int32_t x_high = ReadByte();
    const int32_t x_low = ReadByte();
    const int32_t y_high = ReadByte();
    const int32_t y_low = ReadByte();
    x = static_cast<int16_t>(x_high << 8 | x_low);
    y = static_cast<int16_t>(y_high << 8 | y_low);
  } else if (b0 == escape) {
    x = b1 + 128;
    const int32_t b2 = ReadSigned();
    y = b2 == escape ? ReadSigned() + 128 : b2;
  } else if (b1 == escape) {
    x = b0;
    y = ReadSigned() + 128;
  } else {
    x = b0;
    y = b1;
  }
  attribute.nudge_x = x;
  attribute.nudge_y = y;
}
