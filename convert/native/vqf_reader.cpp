#include "convert/native/vqf_reader.h"

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"

namespace {

bool ends_with(const std::string& text, const char* suffix) {
  std::string s = suffix;
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// An item of a settings line, or the default when the line is shorter.
const std::string& item_or_empty(const std::vector<std::string>& items, size_t index) {
  static const std::string k_empty;
  return index < items.size() ? items[index] : k_empty;
}

}  // namespace

vqf_reader::vqf_reader(const vqf_reader_policy& policy) : policy_(policy) {}

vqf_reader::~vqf_reader() = default;

std::string vqf_reader::Location(const char* method) const { return std::string(policy_.class_name) + "::" + method; }

bool vqf_reader::Fail(int code, const char* method) const {
  report_error(code, Location(method));
  return false;
}

bool vqf_reader::ReadVqf(const std::string& native_text) {
  text_.clear();
  for (char c : native_text) {
    if (c != '\r' && c != '\n') text_ += c;
  }
  preference_scope_.reset();
  root_.reset();
  preference_.reset();
  information_.reset();
  information_ = std::make_unique<CMlInformation>();
  preference_ = std::make_unique<CMlPreference>();
  root_ = std::make_unique<CMlTopEquation>();
  if (policy_.sets_current_preference) {
    preference_scope_ = std::make_unique<current_preference_scope>(preference_.get());
  }
  ClearMatrixLines();
  depth_ = 0;

  // Creator: "... <platform word> <version text>".
  size_t creator = text_.find("\\CREATOR");
  if (creator == std::string::npos) return Fail(3, "ReadVqf");
  size_t position = creator + 8;
  std::string group = GetGroup(1, text_, position);
  size_t last_blank = group.rfind(' ');
  if (group.empty() || last_blank == std::string::npos || last_blank == 0) return Fail(3, "ReadVqf");
  size_t word_blank = group.rfind(' ', last_blank - 1);
  if (word_blank == std::string::npos) return Fail(3, "ReadVqf");
  std::string word = group.substr(word_blank + 1, last_blank - word_blank - 1);
  if (word == "Win") {
    platform_ = 0;
  } else if (word == "Mac") {
    platform_ = 1;
  } else {
    report_error(7, policy_.version_word_location);
    return false;
  }
  if (!information_->ParseVersion(platform_, group.substr(last_blank + 1))) {
    report_error(7, policy_.version_table_location);
    return false;
  }
  version_ = information_->GetVersion();

  size_t setting = text_.find("\\SETTING");
  if (setting == std::string::npos) return Fail(3, "ReadVqf");
  position = setting + 8;
  std::string settings = GetGroup(2, text_, position);
  if (settings.empty() || !ReadSettingsBlock(settings)) return Fail(3, "ReadVqf");

  size_t content_at = text_.find("\\CONTENT");
  if (content_at == std::string::npos) return Fail(3, "ReadVqf");
  position = content_at + 8;
  std::string content = GetGroup(2, text_, position);
  if (content.empty()) return Fail(3, "ReadVqf");

  if (policy_.derives_latex_size) preference_->SetLatexDocumentSize();
  double full_size = 0;
  std::string full_unit;
  if (!preference_->GetFontSize(0, full_size, full_unit)) {
    // A size with an unknown unit code is reported too, never a silent failure.
    if (CMlError::GetInstance().GetCode() == 0) report_error(3, Location("ReadVqf"));
    return false;
  }
  uint32_t color0 = 0;
  preference_->GetColor(0, color0, platform_);
  SetUpStyleAttributes();

  CMlAttribute& root = root_->Attribute();
  root.mode = 1;
  root.nudge_x = root.nudge_y = 0;
  root.color = color0;
  root.color_index = 0;
  root.size = full_size;
  root.size_unit = policy_.root_size_unit ? full_unit : std::string();
  root.style = 0;
  root.font_index = -1;
  root.variant = -1;

  if (!ReadContent(content, root_.get())) return false;

  double script_size = 0, sub_size = 0;
  std::string script_unit, sub_unit;
  for (int32_t index : {1, 2}) {
    double& size = index == 1 ? script_size : sub_size;
    std::string& unit = index == 1 ? script_unit : sub_unit;
    if (!preference_->GetFontSize(index, size, unit)) {
      if (CMlError::GetInstance().GetCode() == 0) report_error(3, Location("ReadVqf"));
      return false;
    }
  }
  if (policy_.propagates_script_sizes) {
    int32_t level = 1;
    root_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  }
  return true;
}

bool vqf_reader::ReadSettingsBlock(const std::string& block) {
  enum class record { style, size, spacing, vq_font, font, color };
  const struct {
    const char* long_keyword;
    const char* short_keyword;
    record kind;
  } k_keywords[] = {{"\\STYLE", "\\st", record::style},     {"\\SIZE", "\\sz", record::size},
                    {"\\SPACING", "\\sp", record::spacing}, {"\\VQFONTS", "\\vf", record::vq_font},
                    {"\\FONT", "\\FONT", record::font},     {"\\COLOR", "\\COLOR", record::color}};
  for (const auto& k : k_keywords) {
    std::string keyword = compact_format_ ? k.short_keyword : k.long_keyword;
    size_t search = 0;
    for (size_t at = block.find(keyword, search); at != std::string::npos; at = block.find(keyword, search)) {
      size_t position = at + keyword.size();
      std::string group = GetGroup(1, block, position);
      if (group.empty()) return false;
      search = position;
      // Missing items of a short line take their defaults (0 and "").
      std::vector<std::string> items = SplitArguments(group);
      auto text = [&](size_t i) { return item_or_empty(items, i); };
      auto number = [&](size_t i) { return ReadInt(text(i)); };
      auto real = [&](size_t i) { return ReadReal(text(i)); };
      switch (k.kind) {
        case record::style: preference_->AddStyle({number(0), text(1), number(2)}); break;
        case record::size: preference_->AddSize({number(0), number(1), real(2)}); break;
        case record::spacing: {
          CMlPreference::Spacing spacing;
          for (int i = 0; i < 3; ++i) spacing.values[i] = number(static_cast<size_t>(i));
          preference_->AddSpacing(spacing);
          break;
        }
        case record::vq_font: preference_->AddVqFont({number(0), text(1)}); break;
        case record::font: preference_->AddFont({number(0), text(1)}); break;
        case record::color: preference_->AddColor({number(0), text(1), real(2), real(3), real(4), real(5)}); break;
      }
    }
  }
  return true;
}

void vqf_reader::SetUpStyleAttributes() {
  uint32_t color0 = 0;
  preference_->GetColor(0, color0, platform_);
  for (int index = 0; index < 11; ++index) {
    CMlAttribute& a = style_attributes_[index];
    a = CMlAttribute();
    CMlPreference::Style style;
    if (!preference_->GetStyle(index, style)) continue;  // mode 0, the unset values
    a.mode = 1;
    a.color = color0;
    a.font_name = style.font_name;
    int32_t face = 0;
    if (style.flags & 1) face |= 2;
    if (style.flags & 2) face |= 4;
    if (ends_with(style.font_name, " Bold Italic")) face |= 6;
    if (ends_with(style.font_name, " Italic")) face |= 4;
    if (ends_with(style.font_name, " Bold")) face |= 2;
    a.style = face;
  }
}
