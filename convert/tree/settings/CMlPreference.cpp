/*
 * Holds the style, size, colour, font and option records of an equation, fills them with defaults
 * for a platform and version, and answers lookups on them. Lookups return the first record with
 * the wanted index, so the order of records matters. Methods that change the records also raise a
 * revision counter. The LaTeX document size is derived from size record 0 in a separate step and
 * selects the point table for every LaTeX size command. The native setting block is written from
 * some of the records and kept per thread for reuse.
 */
#include "convert/tree/settings/CMlPreference.h"

#include <cmath>
#include <string_view>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlLineString.h"
#include "convert/tree/settings/conversion_settings.h"
#include "platform/number_format.h"

namespace {

// clang-format off
const char* const k_latex_size_commands[10] = {
    "\\tiny", "\\scriptsize", "\\footnotesize", "\\small", "\\normalsize",
    "\\large", "\\Large", "\\LARGE", "\\huge", "\\Huge",
};
// Points of each size command, by LaTeX document size.
constexpr int32_t k_thresholds_10[10] = {5, 7, 8, 9, 10, 12, 14, 17, 20, 25};
constexpr int32_t k_thresholds_11[10] = {6, 8, 9, 10, 11, 12, 14, 17, 20, 25};
// The last two commands share 25 points, so a size of 25 is written as "\Huge", while "\huge" is
// still read as 25.
constexpr int32_t k_thresholds_12[10] = {6, 8, 10, 11, 12, 14, 17, 20, 25, 25};

// The position in the three tables below is the record index. Old Windows versions use just the
// first eight styles.
const char* const k_default_style_fonts[11] = {
    "VQTimes", "VQTimes", "VQTimes", "VQa Greek", "VQa Greek", "VQTimes",
    "VQTimes", "Times New Roman", "Courier New", "Times New Roman", "VQTimes",
};
constexpr int32_t k_default_style_bits[11] = {0, 0, 4, 4, 0, 2, 0, 0, 0, 0, 0};
constexpr double k_default_sizes[11] = {12, 50, 35, 145, 70, 125, 75, 50, 145, 70, 22};
constexpr int32_t k_default_gaps[12][11] = {
    {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0}, {7, 0, 1, 8, 3, 7, 0, 0, 7, 7, 7}, {1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1},
    {8, 8, 1, 0, 1, 8, 0, 1, 8, 8, 8}, {3, 3, 1, 8, 0, 3, 0, 0, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {7, 7, 1, 8, 3, 7, 0, 0, 7, 7, 7}, {7, 7, 1, 8, 7, 7, 0, 7, 7, 7, 7}, {7, 7, 1, 8, 3, 7, 0, 0, 7, 7, 7},
    {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0}, {0, 7, 1, 8, 3, 7, 0, 0, 7, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr double k_radical_windows[5] = {0.05, 0.6, 0.15, 0.23, 0.085};
constexpr double k_radical_mac[5] = {0.05, 0.59, 0.17, 0.27, 0.05};
constexpr int32_t k_parameters[2][14] = {
    {5, 28, 120, 80, 80, 45, 120, 80, 0, 40, 120, 0, 80, 35},
    {5, 28, 120, 80, 40, 35, 0, 0, 120, 40, 0, 80, 40, 45},
};
// Indexed by the unit number of a size record: 1 is a percentage and 2 is points. GetFontSize
// refuses units outside 1-6 before reading it.
const char* const k_unit_texts[7] = {"pt", "%", "pt", "q", "mm", "inch", "pc"};
// clang-format on

CMlPreference::Color black_record() {
  CMlPreference::Color c;
  c.index = 0;
  c.name = "Normal Text";
  return c;
}

// A colour component (0-1 on Windows, 0-65535 on Mac) as the nearest byte,
// held inside 0-255 whatever the stored value.
uint32_t component_byte(double value, int platform) {
  double scaled = platform == 0 ? value * 255.0 : value / 65535.0 * 255.0;
  // Written as a negation so that a NaN, which fails every comparison, also gives 0 instead of
  // reaching the cast.
  if (!(scaled > 0)) return 0;
  if (scaled >= 255) return 255;
  // A byte stored as 16 bits (0xee as 61166 of 65535) comes back a hair under
  // itself, which truncation took one lower.
  return static_cast<uint32_t>(scaled + 0.5);
}

bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

namespace {

// The limit of 372 is the one below which CMlInformation writes the version text in three parts.
bool is_old_windows(int platform, int creator_version) { return platform == 0 && creator_version < 372; }

}  // namespace

// Slot 0 holds newer Windows, slot 1 old Windows and slot 2 any other platform, for which the
// version makes no difference. Callers share these objects and copy from them.
const CMlPreference& CMlPreference::Defaults(int platform, int creator_version) {
  // The records of each kind are built once.
  static const CMlPreference k_defaults[3] = {default_records(0, false), default_records(0, true),
                                              default_records(1, false)};
  return k_defaults[platform == 0 ? (is_old_windows(platform, creator_version) ? 1 : 0) : 2];
}

void CMlPreference::LoadDefaults(int platform, int creator_version) {
  // Every foreign-format read starts from the defaults, copied into an empty preference.
  ++revision_.value;
  // When records are already present the defaults are appended behind them, and since lookups take
  // the first match, the existing ones win: a size 0 of 14 points stays in effect over the default
  // 12.
  if (holds_no_records()) {
    // The assignment replaces the whole object, so the document size is carried across it by hand.
    // It is not recomputed from the new size 0; that takes a call of SetLatexDocumentSize.
    const int32_t kept_size = latex_document_size_;
    *this = Defaults(platform, creator_version);
    latex_document_size_ = kept_size;
    return;
  }
  AppendDefaults(platform, is_old_windows(platform, creator_version));
}

// Every list of records has to be tested here. One left out would be lost when LoadDefaults
// assigns the defaults over an object taken for empty. The document size is not a record and does
// not count.
bool CMlPreference::holds_no_records() const {
  return set_names_.empty() && styles_.empty() && sizes_.empty() && spacings_.empty() && gap_rows_.empty() &&
         radical_.empty() && vq_fonts_.empty() && fonts_.empty() && parameter_records_.empty() && colors_.empty() &&
         background_colors_.empty() && sum_options_.empty() && integral_options_.empty() &&
         show_baseline_options_.empty();
}

CMlPreference CMlPreference::default_records(int platform, bool old_windows) {
  CMlPreference p;
  p.AppendDefaults(platform, old_windows);
  return p;
}

// Old Windows versions get fewer records: eight styles, five sizes, and no set name, gap rows,
// parameters or sum, integral and baseline options.
void CMlPreference::AppendDefaults(int platform, bool old_windows) {
  if (!old_windows) set_names_.push_back(platform == 0 ? "User Setting" : "Default Setting");
  int style_count = old_windows ? 8 : 11;
  for (int i = 0; i < style_count; ++i) styles_.push_back({i, k_default_style_fonts[i], k_default_style_bits[i]});
  if (old_windows) {
    sizes_.push_back({0, 2, 10.5});
    const double percents[4] = {50, 35, 145, 70};
    for (int i = 0; i < 4; ++i) sizes_.push_back({i + 1, 1, percents[i]});
  } else {
    // Size 0 is the base size in points (unit 2); the others are percentages (unit 1).
    for (int i = 0; i < 11; ++i) sizes_.push_back({i, i == 0 ? 2 : 1, k_default_sizes[i]});
    for (int row = 0; row < 12; ++row) {
      // Each gap row starts with its own number, so it holds twelve values and the gap for column
      // c stands at position c + 1.
      std::vector<int32_t> gap{row};
      gap.insert(gap.end(), std::begin(k_default_gaps[row]), std::end(k_default_gaps[row]));
      gap_rows_.push_back(gap);
    }
    for (const auto& p : k_parameters) parameter_records_.emplace_back(std::begin(p), std::end(p));
  }
  const double* radical = platform == 0 ? k_radical_windows : k_radical_mac;
  radical_.assign(radical, radical + 5);
  colors_.push_back(black_record());
  background_colors_.push_back(0);
  if (!old_windows) {
    sum_options_.push_back(2);
    integral_options_.push_back(1);
    show_baseline_options_.push_back(0);
  }
}

bool CMlPreference::GetStyle(int32_t index, Style& out) const {
  for (const Style& s : styles_) {
    // The comma expression copies the record and then returns true. Without a match, out keeps
    // what the caller had in it.
    if (s.index == index) return out = s, true;
  }
  return false;
}

bool CMlPreference::GetSize(int32_t index, Size& out) const {
  for (const Size& s : sizes_) {
    if (s.index == index) return out = s, true;
  }
  return false;
}

// The two failures differ: a missing record reports error 3 and leaves both outputs alone, while
// an unknown unit reports nothing, still sets the size and gives "pt".
bool CMlPreference::GetFontSize(int32_t index, double& size, std::string& unit) const {
  Size record;
  if (!GetSize(index, record)) {
    report_error(3, "CMlPreference::GetFontSize");
    return false;
  }
  size = record.size;
  if (record.unit < 1 || record.unit > 6) {
    unit = "pt";
    return false;
  }
  unit = k_unit_texts[record.unit];
  return true;
}

bool CMlPreference::GetColorRecord(int32_t index, Color& out) const {
  for (const Color& c : colors_) {
    if (c.index == index) return out = c, true;
  }
  return false;
}

bool CMlPreference::HasColorIndex(int32_t index) const {
  Color unused;
  return GetColorRecord(index, unused);
}

bool CMlPreference::HasFontIndex(int32_t index) const {
  for (const Font& f : fonts_) {
    if (f.index == index) return true;
  }
  return false;
}

// An unknown index takes the record of black_record, so the result is true for any index. The
// value is packed as 0xRRGGBB: on Windows the components 1, 0.5 and 0 give 0xFF8000. The platform
// must be the one the components were stored for, as it decides their scale.
bool CMlPreference::GetColor(int32_t index, uint32_t& rgb, int platform) const {
  Color c;
  if (!GetColorRecord(index, c)) c = black_record();
  rgb = (component_byte(c.red, platform) << 16) | (component_byte(c.green, platform) << 8) |
        component_byte(c.blue, platform);
  return true;
}

int32_t CMlPreference::FindOrAddColor(uint32_t rgb, int add, int platform) {
  return FindOrAddColorFrom(rgb, add, platform, 0);
}

// Records with index 0 or 1 are passed over, so a fill whose colour is held only there gets a
// record of its own, numbered from 128.
int32_t CMlPreference::FindOrAddFillColor(uint32_t rgb, int platform) {
  return FindOrAddColorFrom(rgb, 1, platform, 2);
}

int32_t CMlPreference::FindOrAddColorFrom(uint32_t rgb, int add, int platform, int32_t lowest) {
  double scale = platform == 0 ? 1.0 : 65535.0;
  double r = ((rgb >> 16) & 0xFF) / 255.0 * scale;
  double g = ((rgb >> 8) & 0xFF) / 255.0 * scale;
  double b = (rgb & 0xFF) / 255.0 * scale;
  for (const Color& c : colors_) {
    // The components are compared exactly. This finds colours stored by the same calculation for
    // the same platform; a value that differs in its last bits counts as another colour.
    if (c.index >= lowest && c.red == r && c.green == g && c.blue == b) return c.index;
  }
  // Only 1 adds a record; for any other value -1 says that the colour is not there. The revision
  // is raised after this point, so a mere search leaves it unchanged.
  if (add != 1) return -1;
  ++revision_.value;
  // New colours take the first free number from 128 up, and the number also goes into the name, as
  // in "Color 128".
  int32_t index = 128;
  while (HasColorIndex(index)) ++index;
  colors_.push_back({index, vq::platform::format_printf("Color %d", index), r, g, b, 1.0});
  return index;
}

int32_t CMlPreference::FindOrAddFont(const std::string& name, int add) {
  for (const Font& f : fonts_) {
    if (f.name == name) return f.index;
  }
  if (add != 1) return -1;
  ++revision_.value;
  // Fonts are numbered from 0 and gaps are filled: with 0 and 2 in use, the next font gets 1.
  int32_t index = 0;
  while (HasFontIndex(index)) ++index;
  fonts_.push_back({index, name});
  return index;
}

void CMlPreference::SetTextStyleFont(int, int) {
  ++revision_.value;
  for (Style& s : styles_) {
    // Changes styles that exist and adds none. Of the default styles this touches number 7 alone.
    if (s.index == 7 || s.index == 17 || s.index == 27) s.font_name = "Times New Roman";
  }
}

void CMlPreference::SetLatexDocumentSize() {
  ++revision_.value;
  Size size0;
  if (!GetSize(0, size0)) {
    latex_document_size_ = 11;
    return;
  }
  double r = std::floor(size0.size + 0.5);
  latex_document_size_ = r <= 10 ? 10 : r == 11 ? 11 : 12;
}

const int32_t* CMlPreference::LatexThresholds() const {
  if (latex_document_size_ == 10) return k_thresholds_10;
  if (latex_document_size_ == 11) return k_thresholds_11;
  return k_thresholds_12;
}

// Takes the largest command whose points do not exceed the rounded size. In a 10 point document
// 11.4 rounds to 11 and gives "\normalsize", as "\large" starts at 12. Sizes below the first entry
// give "\tiny".
std::string CMlPreference::GetLatexSizeCommand(double size) const {
  double r = std::floor(size + 0.5);
  const int32_t* t = LatexThresholds();
  const char* command = k_latex_size_commands[0];
  for (int i = 0; i < 10; ++i) {
    if (t[i] <= r) command = k_latex_size_commands[i];
  }
  return command;
}

std::string CMlPreference::GetScriptStyleCommand(double size) const {
  double r = std::floor(size + 0.5);
  const int32_t* t = LatexThresholds();
  // n counts the table entries not above the size. In a 10 point document 6 gives 1 and
  // "\scriptscriptstyle", 8 gives 3 and "\scriptstyle", and 9 gives 4, which needs no command.
  int n = 0;
  while (n < 10 && t[n] <= r) ++n;
  if (n <= 1) return "\\scriptscriptstyle";
  if (n <= 3) return "\\scriptstyle";
  return {};
}

// Returns the number of characters the command takes, for the caller to skip, and sets size to its
// points in the current document size. With no command at the position it returns 0 and leaves
// size alone.
int CMlPreference::ParseLatexSizeCommand(const std::string& text, size_t position, double& size) const {
  // Every size command is a control word: most texts are none at once.
  if (position >= text.size() || text[position] != '\\') return 0;
  const int32_t* t = LatexThresholds();
  for (int i = 0; i < 10; ++i) {
    const std::string_view command = k_latex_size_commands[i];
    if (text.compare(position, command.size(), command) != 0) continue;
    size_t end = position + command.size();
    // The name must end here, or a longer command such as "\largeskip" would be read as "\large"
    // with text after it.
    if (end < text.size() && is_letter_or_digit(text[end])) continue;
    size = t[i];
    return static_cast<int>(command.size());
  }
  return 0;
}

std::string CMlPreference::GenerateVqf(const ImportSettings& settings) const {
  // Most reads write the default block: the last block written is kept with
  // the records it came from, and written again only when they differ.
  struct written_block {
    // Starts at a value that is neither 0 nor 1, so the first call for either platform writes the
    // block.
    int16_t platform = -1;
    std::vector<std::string> set_names;
    std::vector<Color> colors;
    std::vector<int32_t> background_colors, sum_options, integral_options, show_baseline_options;
    std::string text;
  };
  thread_local written_block last;
  // Compares exactly what WriteSettingBlock uses. Styles, sizes and fonts are absent because they
  // are not written; a record newly added to the block must also be compared and stored here, or a
  // change to it would return the old text.
  if (last.platform == settings.Platform && last.set_names == set_names_ && last.colors == colors_ &&
      last.background_colors == background_colors_ && last.sum_options == sum_options_ &&
      last.integral_options == integral_options_ && last.show_baseline_options == show_baseline_options_)
    return last.text;
  last.text = WriteSettingBlock(settings);
  last.platform = settings.Platform;
  last.set_names = set_names_;
  last.colors = colors_;
  last.background_colors = background_colors_;
  last.sum_options = sum_options_;
  last.integral_options = integral_options_;
  last.show_baseline_options = show_baseline_options_;
  return last.text;
}

std::string CMlPreference::WriteSettingBlock(const ImportSettings& settings) const {
  using vq::platform::format_printf;
  // The native reader takes colour components as 16-bit values; Windows
  // records hold fractions, which are scaled up rather than truncated to 0 or 1.
  auto component = [&](double value) {
    // On Windows a byte 0x80 stored as 128/255 is written as 32896. Mac components are already on
    // the 16-bit scale and just lose their fraction.
    double scaled = settings.Platform == 0 ? std::floor(value * 65535.0 + 0.5) : std::trunc(value);
    // Negative values and NaN give 0 here, before the conversion to int.
    if (!(scaled > 0)) return 0;
    return scaled >= 65535 ? 65535 : static_cast<int>(scaled);
  };
  CMlLineString lines("\n");
  lines.AddLine("\\SETTING");
  lines.AddLine("{");
  // A kind without records writes no line, so the block of an old Windows default has no \SSNAME,
  // \SUM, \INT or \SHOWBASE.
  for (const std::string& name : set_names_) lines.AddCommand("\\SSNAME", name);
  for (const Color& c : colors_) {
    lines.AddCommand("\\CLR", format_printf("%d,%s,1,1,%d,%d,%d,0,%.1f", c.index, c.name.c_str(), component(c.red),
                                            component(c.green), component(c.blue), c.fourth));
  }
  for (int32_t v : background_colors_) lines.AddCommand("\\BKCLR", format_printf("%d", v));
  for (int32_t v : sum_options_) lines.AddCommand("\\SUM", format_printf("%d", v));
  for (int32_t v : integral_options_) lines.AddCommand("\\INT", format_printf("%d", v));
  for (int32_t v : show_baseline_options_) lines.AddCommand("\\SHOWBASE", format_printf("%d", v));
  lines.AddLine("}");
  return lines.GetText();
}
