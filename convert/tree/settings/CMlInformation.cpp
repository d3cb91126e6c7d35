/*
 * Keeps the platform and creator version a conversion claims, and writes the dated header block
 * from them. Both ways of setting the version store the platform and number first and then look
 * them up in that platform's table, which yields the highest symbol number and the version name.
 * The header uses the version text, so a version must be set before the block is generated. The
 * last block is kept per thread and reused while its inputs are unchanged. Default font lookup by
 * locale is separate and uses no state of the class.
 */
#include "convert/tree/settings/CMlInformation.h"

#include <span>

#include "convert/tree/settings/CMlLineString.h"
#include "convert/tree/settings/conversion_settings.h"
#include "platform/clock_source.h"
#include "platform/number_format.h"

namespace {

// A row applies from its minimum version up to the minimum of the next row.
struct creator_version_row {
  int16_t minimum;
  int16_t max_symbol;
  const char* name;
};

// clang-format off
constexpr creator_version_row k_windows_versions[] = {
    {200, 530, "2, 1, 0"}, {360, 538, "2, 1, 0"}, {370, 538, "2, 1, 0"}, {372, 672, "3, 8, 0"},
    {450, 672, "4, 2, 0"}, {500, 675, "4, 8, 0"}, {710, 715, "5, 4, 0"}, {750, 715, "5, 6, 0"},
    {832, 715, "5, 7, 0"},
};
// Rows must stay in ascending order of minimum, because the lookup keeps the last row that
// applies.
constexpr creator_version_row k_mac_versions[] = {
    {440, 544, "3, 9, 0"}, {450, 642, "3, 9, 0"}, {500, 656, "3, 9, 0"}, {503, 666, "3, 9, 0"},
    {543, 670, "3, 9, 0"}, {551, 672, "3, 9, 0"}, {570, 672, "4, 0, 0"}, {585, 672, "4, 1, 9"},
    {600, 672, "4, 2, 0"}, {610, 672, "4, 3, 0"}, {640, 672, "4, 3, 1"}, {650, 675, "4, 5, 0"},
    {670, 675, "4, 7, 0"}, {700, 675, "5, 0, 0"}, {751, 675, "5, 2, 0"}, {800, 715, "5, 5, 0"},
    {810, 715, "6, 0, 0"}, {820, 715, "6, 1, 0"}, {860, 715, "6, 3, 0"}, {900, 715, "7, 0, 0"},
    {910, 715, "7, 1, 0"}, {930, 715, "7, 2, 0"}, {932, 715, "7, 2, 1"},
};

struct locale_font_row {
  const char* locale;
  const char* font;
};
constexpr locale_font_row k_windows_fonts[] = {
    {"Japanese_Japan.932", "MS UI Gothic"},
    {"Korean_Korea.949", "GulimChe"},
};
// The Japanese face name is stored in code page 932.
constexpr locale_font_row k_mac_fonts[] = {
    {"Japanese_Japan.932", "\x83\x71\x83\x89\x83\x4D\x83\x6D\x8A\x70\x83\x53 Pro W3"},
    {"Korean_Korea.949", "AppleMyungjo"},
};
// clang-format on

std::string font_for(std::span<const locale_font_row> rows, const std::string& locale) {
  // Locale names must match exactly, including case and code page; otherwise the result is empty.
  for (const auto& row : rows) {
    if (locale == row.locale) return row.font;
  }
  return {};
}

}  // namespace

// Reads platform_ and version_, so both must be set before the call. On Windows 842 passes every
// row and ends with that of 832, giving 715 and "5, 7, 0"; 199 passes none, leaving -1, an empty
// name and false.
bool CMlInformation::LookUpVersion() {
  max_symbol_ = -1;
  version_name_.clear();
  std::span<const creator_version_row> table = platform_ == 0 ? std::span<const creator_version_row>(k_windows_versions)
                                                              : std::span<const creator_version_row>(k_mac_versions);
  bool found = false;
  for (const auto& row : table) {
    // There is no early exit on a match: later rows overwrite earlier ones until the closest
    // minimum remains.
    if (row.minimum > version_) continue;
    max_symbol_ = row.max_symbol;
    version_name_ = row.name;
    found = true;
  }
  return found;
}

// Characters other than digits are skipped wherever they stand: "8.42" gives 842 and "7" gives
// 700. An empty text gives 000, for which no row applies. Padding also means that stoi gets three
// digits, which fit the 16-bit version.
bool CMlInformation::ParseVersion(int platform, const std::string& version_text) {
  platform_ = static_cast<uint16_t>(platform);
  version_text_ = version_text;
  std::string digits;
  for (char c : version_text) {
    if (c >= '0' && c <= '9') digits += c;
    if (digits.size() == 3) break;
  }
  while (digits.size() < 3) digits += '0';
  version_ = static_cast<int16_t>(std::stoi(digits));
  return LookUpVersion();
}

bool CMlInformation::SetVersion(int platform, int creator_version) {
  platform_ = static_cast<uint16_t>(platform);
  version_ = static_cast<int16_t>(creator_version);
  // Leading zeros bring the text to at least three characters, which the substr calls below need:
  // substr(2) on a single character would throw.
  std::string d = vq::platform::format_int(creator_version);
  while (d.size() < 3) d.insert(d.begin(), '0');
  if (platform == 0 && creator_version < 372) {
    version_text_ = d.substr(0, 1) + "." + d.substr(1, 1) + "." + d.substr(2);
  } else {
    version_text_ = d.substr(0, 1) + "." + d.substr(1);
  }
  return LookUpVersion();
}

std::string CMlInformation::GenerateVqf(const ImportSettings&) const {
  vq::platform::local_time now = vq::platform::get_clock().now_local();
  // Every read of a second writes the same block: the last one is kept with
  // what it was written from.
  struct written_block {
    uint16_t platform = 0;
    std::string version_text;
    vq::platform::local_time date;
    std::string text;
  };
  thread_local written_block last;
  // The test for an empty text keeps the initial, never written block from counting as a match.
  // Whatever else the block comes to depend on must be compared here too, or an outdated header is
  // returned.
  if (!last.text.empty() && last.platform == platform_ && last.version_text == version_text_ && last.date == now) {
    return last.text;
  }
  CMlLineString lines("\n");
  lines.AddLine("\\INFORMATION");
  lines.AddLine("{");
  lines.AddCommand("\\CREATOR",
                   std::string("Velmorant VQF converter ") + (platform_ == 0 ? "Win" : "Mac") + " v" + version_text_);
  lines.AddCommand("\\DATE", vq::platform::format_printf("%d, %d, %d, %02d:%02d:%02d", now.month, now.day, now.year,
                                                         now.hour, now.minute, now.second));
  if (platform_ == 1) lines.AddCommand("\\WINLOC", "100,100,600,800");
  lines.AddCommand("\\EXPLAIN", "");
  lines.AddLine("}");
  last.text = lines.GetText();
  last.platform = platform_;
  last.version_text = version_text_;
  last.date = now;
  return last.text;
}

std::string get_default_font_windows(const std::string& locale_name) { return font_for(k_windows_fonts, locale_name); }

std::string get_default_font_mac(const std::string& locale_name) { return font_for(k_mac_fonts, locale_name); }
