/*
 * Holds one colour as the user edits it, in the units of the current model: 0 to 255 for RGB and
 * web, percent for CMYK and grey. Entries store 16-bit components instead, so the entry
 * constructor, to_entry and change_mode translate between the two. Preview, automatic name, note
 * and named choice are derived from the values, and typed edits pass through values_changed to
 * keep preview and name in step. After construction from an entry, initialise must run before the
 * derived values can be used.
 */
#include "ui/colors/color_definition.h"

#include <cstdio>
#include <cstring>

#include "core/model/ceqn_color_math.h"
#include "core/services/layout_numbers.h"
#include "ui/colors/named_colors.h"

namespace {

constexpr double k_full = 65535.0;

// Turns a 16-bit component into a value from 0 to `to`: 32896 on a scale of 255 gives 128.
// component_of goes the other way, 128 of 255 giving 32896.
std::uint32_t scaled(std::uint16_t component, double to) { return static_cast<std::uint32_t>(round_to_int(component / k_full * to)); }
std::uint16_t component_of(std::uint32_t value, double from) {
  return static_cast<std::uint16_t>(round_to_int(value / from * k_full));
}
std::uint32_t colorref(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

// snprintf cuts a text that doesn't fit at 95 characters and still ends it with a zero.
template <class... A>
std::string format(const char* pattern, A... args) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, args...);
  return buffer;
}

}  // namespace

color_definition::color_definition(const color_unit_t& entry) {
  // strnlen stops at the end of the field, so a name that fills it without a closing zero is still
  // read within bounds.
  name_.assign(entry.name, strnlen(entry.name, sizeof entry.name));
  saved_name_ = name_;
  mode_ = entry.model - 1;
  // Entry flags count from 1, with 0 for none: 0 and 1 both open as process (0), and 2 opens as
  // spot (1).
  separation_ = entry.flag == 0 ? 0 : entry.flag - 1;
  // Only the low half of `extra` holds the overprint, read as signed: 0 or less opens as Default,
  // 1 to 3 as 0 to 2.
  const auto overprint = static_cast<std::int16_t>(entry.extra & 0xFFFF);
  overprint_ = overprint <= 0 ? 0 : overprint - 1;
  switch (mode_) {
    case rgb:
    case web:
      for (int i = 0; i < 3; ++i) values_[static_cast<std::size_t>(i)] = scaled(entry.component[i], 255);
      break;
    case cmyk:
      for (int i = 0; i < 4; ++i) values_[static_cast<std::size_t>(i)] = scaled(entry.component[i], 100);
      break;
    case grey:
      // The entry stores lightness while the dialog shows black: component 13107 is 20 %, so the
      // field reads 80.
      values_[0] = 100 - scaled(entry.component[0], 100);
      break;
    default:
      // An unknown model opens as RGB black rather than as no model at all.
      mode_ = rgb;
      break;
  }
}

void color_definition::to_entry(color_unit_t& entry) const {
  entry.model = static_cast<std::uint16_t>(mode_ + 1);
  entry.flag = static_cast<std::uint16_t>(separation_ + 1);
  entry.screen = preview_;
  // The high half of `extra` isn't the overprint and is kept: 0x00050000 with overprint 2 becomes
  // 0x00050003.
  entry.extra = (entry.extra & 0xFFFF0000u) | static_cast<std::uint32_t>(overprint_ + 1);
  std::memset(entry.name, 0, sizeof entry.name);
  // Copies at most one byte less than the field holds, so the cleared last byte closes the name.
  std::memcpy(entry.name, name_.data(), std::min(name_.size(), sizeof entry.name - 1));
  switch (mode_) {
    case rgb:
    case web:
      for (int i = 0; i < 3; ++i) entry.component[i] = component_of(values_[static_cast<std::size_t>(i)], 255);
      break;
    case cmyk:
      for (int i = 0; i < 4; ++i) entry.component[i] = component_of(values_[static_cast<std::size_t>(i)], 100);
      break;
    case grey:
      std::memset(entry.component, 0, sizeof entry.component);
      entry.component[0] = component_of(100 - values_[0], 100);
      // Grey carries no separation, so this overrides the flag set above. separation_ itself is
      // untouched and applies again once another model is chosen.
      entry.flag = 0;
      break;
  }
}

void color_definition::initialise() {
  if (mode_ == web) {
    const int k = find_named_color((values_[0] << 16) | (values_[1] << 8) | values_[2]);
    named_index_ = k + 1;
  }
  // Changing to the same mode converts the values through an entry and back, which fills in the
  // grey brightness, the preview and the web match.
  change_mode(mode_);
}

void color_definition::change_mode(int new_mode) {
  color_unit_t entry{};
  // The entry must be written before mode_ changes, because to_entry uses mode_ to interpret
  // values_.
  to_entry(entry);
  mode_ = new_mode;
  std::int32_t v[4] = {0, 0, 0, 0};
  switch (mode_) {
    case rgb:
    case web:
      color_to_rgb8(entry, v[0], v[1], v[2]);
      break;
    case cmyk:
      color_to_cmyk_percent(entry, v[0], v[1], v[2], v[3]);
      break;
    case grey:
      color_to_grey_percent(entry, v[0], v[1]);
      break;
  }
  // Fields the new model doesn't use become 0, as v starts out zeroed.
  for (int i = 0; i < 4; ++i) values_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(v[i]);
  note_.clear();
  if (mode_ == web) {
    // The named choice is found afresh from the converted values, since the old index may belong
    // to another colour.
    named_index_ = 0;
    match_named();
  }
  if (auto_naming_) name_ = auto_name();
  preview_ = compute_preview();
}

std::uint32_t color_definition::limit(int field) const {
  if (field == 3) return mode_ == rgb ? 255 : 100;
  return mode_ == rgb || mode_ == web ? 255 : 100;
}

bool color_definition::change_value(int field, std::uint32_t value) {
  // Refusal comes before any write, so the caller can simply show the state again.
  if (field < 0 || field > 3 || value > limit(field)) return false;
  values_[static_cast<std::size_t>(field)] = value;
  // The limit of 100 checked above keeps this unsigned subtraction from wrapping.
  if (field == 0 && mode_ == grey) values_[1] = 100 - values_[0];
  if (mode_ == web && field < 3) match_named();
  values_changed();
  return true;
}

// Finds the named colour for the current web values. Two names may share a value; the note then
// gives both, and the second is selected only if it was the user's last choice. With matches at
// table indexes 4 and 20, the list selects 21 after a choice of 21, otherwise 5.
void color_definition::match_named() {
  note_.clear();
  const std::uint32_t rrggbb = (values_[0] << 16) | (values_[1] << 8) | values_[2];
  const int k = find_named_color(rrggbb);
  if (k < 0) {
    named_index_ = 0;
    return;
  }
  const int d = find_named_color(rrggbb, k);
  if (d >= 0) {
    const auto all = named_colors();
    note_ = "(" + std::string(all[static_cast<std::size_t>(k)].name) + " =\n " +
            std::string(all[static_cast<std::size_t>(d)].name) + ")";
    named_index_ = last_named_choice_ == d + 1 ? d + 1 : k + 1;
    return;
  }
  named_index_ = k + 1;
}

void color_definition::choose_named(int index) {
  const auto all = named_colors();
  // A list without a selection reports -1, which is ignored here.
  if (index < 0 || index > static_cast<int>(all.size())) return;
  named_index_ = last_named_choice_ = index;
  // "Custom color" carries no value of its own, so the present values stay. Named values have red
  // in the high byte, the reverse of the preview: 0xFFA500 gives 255, 165, 0.
  if (index > 0) {
    const std::uint32_t v = all[static_cast<std::size_t>(index - 1)].rrggbb;
    values_[0] = (v >> 16) & 0xFF;
    values_[1] = (v >> 8) & 0xFF;
    values_[2] = v & 0xFF;
  }
  values_changed();
}

void color_definition::pick(std::uint32_t c) {
  // The preview keeps the exact picked colour, although CMYK and grey values are rounded to whole
  // percents; the next typed value recomputes it.
  preview_ = c;
  const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  switch (mode_) {
    case rgb:
    case web:
      values_ = {r, g, b, values_[3]};
      break;
    case cmyk: {
      const std::uint16_t rgb16[3] = {component_of(r, 255), component_of(g, 255), component_of(b, 255)};
      std::uint16_t out[4];
      rgb_to_cmyk(rgb16, out);
      for (int i = 0; i < 4; ++i) values_[static_cast<std::size_t>(i)] = scaled(out[i], 100);
      break;
    }
    case grey: {
      // Brightness is a weighted sum of the channels: pure red gives 0.30 * 100 = 30, hence black
      // 70.
      const auto brightness = static_cast<std::uint32_t>(round_to_int((0.30 * r + 0.59 * g + 0.11 * b) / 255.0 * 100.0));
      values_[0] = 100 - brightness;
      values_[1] = brightness;
      break;
    }
  }
}

void color_definition::set_auto_naming(bool on) {
  // Without this return, a repeated "on" would save the generated name over the user's own, and
  // switching off could no longer restore it.
  if (on == auto_naming_) return;
  auto_naming_ = on;
  if (on) {
    saved_name_ = name_;
    name_ = auto_name();
  } else {
    name_ = saved_name_;
  }
}

void color_definition::set_separation(int index) {
  separation_ = index;
  if (auto_naming_) name_ = auto_name();
}

void color_definition::values_changed() {
  preview_ = compute_preview();
  if (auto_naming_) name_ = auto_name();
}

std::uint32_t color_definition::compute_preview() const {
  switch (mode_) {
    case cmyk: {
      std::uint16_t c[4];
      for (int i = 0; i < 4; ++i) c[i] = static_cast<std::uint16_t>(round_to_int(values_[static_cast<std::size_t>(i)] * k_full / 100.0));
      std::uint16_t out[3];
      cmyk_to_rgb(c, out);
      return colorref(scaled(out[0], 255), scaled(out[1], 255), scaled(out[2], 255));
    }
    case grey: {
      // Black 40 leaves 60 % light: 60 * 255 / 100 = 153 for each channel.
      const auto g = static_cast<std::uint32_t>(round_to_int((100.0 - values_[0]) * 255.0 / 100.0));
      return colorref(g, g, g);
    }
    default:
      return colorref(values_[0], values_[1], values_[2]);
  }
}

std::string color_definition::auto_name() const {
  std::string text;
  switch (mode_) {
    case rgb: text = format("R=%d G=%d B=%d", values_[0], values_[1], values_[2]); break;
    case web: text = format("Web #%02X%02X%02X", values_[0], values_[1], values_[2]); break;
    case cmyk: text = format("C=%d M=%d Y=%d K=%d", values_[0], values_[1], values_[2], values_[3]); break;
    // Returns early so that a separation kept from another model never puts "SPOT " before a grey
    // name.
    case grey: return format("Gray=%d", values_[0]);
  }
  return separation_ == 1 ? "SPOT " + text : text;
}

int color_definition::field_count() const {
  switch (mode_) {
    case cmyk: return 4;
    case grey: return 2;
    default: return 3;
  }
}

std::string color_definition::label(int field) const {
  static const char* const rgb_labels[] = {"Red :", "Green :", "Blue :", ""};
  static const char* const cmyk_labels[] = {"Cyan :", "Magenta :", "Yellow :", "Black :"};
  static const char* const grey_labels[] = {"Black :", "Brightness :", "", ""};
  if (field < 0 || field > 3) return {};
  const auto i = static_cast<std::size_t>(field);
  switch (mode_) {
    case cmyk: return cmyk_labels[i];
    case grey: return grey_labels[i];
    default: return rgb_labels[i];
  }
}

std::string color_definition::unit_text(int field) const {
  // Web fields show their value in hexadecimal as the unit: 165 gives "(0xA5)".
  if (mode_ == web) return field < 3 ? format("(0x%02X)", value(field)) : std::string();
  if (mode_ == rgb) return {};
  return mode_ == grey && field > 1 ? std::string() : std::string("%");
}
