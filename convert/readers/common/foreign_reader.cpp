#include "convert/readers/common/foreign_reader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/settings/read_records.h"
#include "convert/tree/tables/conversion_table_records.h"
#include "core/base/block_pool_allocator.h"
#include "platform/locale_name.h"

foreign_reader::foreign_reader(const ImportSettings& settings) : settings_(settings) {}

namespace {

// The settings records of the last reader of this thread that ended: a read
// copies the defaults into their buffers instead of making some sixty strings
// and lists anew. Handed over whole, never swapped member by member.
thread_local std::unique_ptr<CMlPreference> t_spare_records;

// What the start of a read makes of its platform, creator version and locale
// alone, kept from the last start of the thread: the version record, the East
// Asian font and the character-style table. A run of conversions asks for the
// same every time.
struct start_memo {
  bool kept = false;
  int platform = 0;
  int creator_version = 0;
  std::string locale;
  CMlInformation information;
  std::string default_font;
  std::array<CMlAttribute, 11> style_attributes;
};

thread_local start_memo t_start;

}  // namespace

foreign_reader::~foreign_reader() {
  // The scope puts back the previous current record before ours goes away.
  preference_scope_.reset();
  if (preference_) t_spare_records = std::move(preference_);
}

std::string environment_locale_name() { return vq::platform::system_locale_name(); }

bool foreign_reader::StartRead(const std::string& location) {
  renew_read_records(preference_scope_, information_, preference_, root_);

  std::string locale = environment_locale_name();
  const bool kept = t_start.kept && t_start.platform == settings_.Platform &&
                    t_start.creator_version == settings_.CreatorVersion && t_start.locale == locale;
  if (kept) {
    *information_ = t_start.information;
  } else if (!information_->SetVersion(settings_.Platform, settings_.CreatorVersion)) {
    report_error(7, location);
    return false;
  }
  // What LoadDefaults gives the fresh record, in the spare's buffers.
  if (t_spare_records) preference_ = std::move(t_spare_records);
  *preference_ = CMlPreference::Defaults(settings_.Platform, settings_.CreatorVersion);
  if (kept) {
    default_font_ = t_start.default_font;
    style_attributes_ = t_start.style_attributes;
  } else {
    default_font_ = settings_.Platform == 0 ? get_default_font_windows(locale) : get_default_font_mac(locale);
    double size = 0;
    std::string unit;
    if (!preference_->GetFontSize(0, size, unit)) return false;
    uint32_t color = 0;
    if (!preference_->GetColor(0, color, settings_.Platform)) return false;
    FillStyleTable(size, unit, color);
    t_start = {true, settings_.Platform, settings_.CreatorVersion, std::move(locale), *information_, default_font_,
               style_attributes_};
  }

  conversion_state& state = get_conversion_state();
  state.unknown_symbol_color = 0xFF0000;
  state.current_max_symbol_number = information_->GetMaxSymbolNumber();
  preference_scope_ = std::make_unique<current_preference_scope>(preference_.get());
  return true;
}

void foreign_reader::FillStyleTable(double size, const std::string& unit, uint32_t color) {
  for (int index = 0; index < 11; ++index) {
    CMlAttribute& entry = style_attributes_[index];
    CMlPreference::Style style;
    if (!preference_->GetStyle(index, style)) {
      entry.mode = 0;
      continue;
    }
    entry.mode = 1;
    entry.nudge_x = entry.nudge_y = 0;
    entry.color = color;
    entry.color_index = 0;
    entry.size = size;
    entry.size_unit = unit;
    // The built-in records already hold the converter's bits (2 bold, 4 italic).
    entry.style = style.flags;
    entry.font_name = style.font_name;
    entry.font_index = -1;
    entry.variant = -1;
  }
}

bool foreign_reader::JoinVqf(std::string& out, bool allow_empty) {
  if (!root_) return false;
  if (root_->GetChildCount() == 0) {
    if (!allow_empty) return false;
    root_->AddChild(new CMlBox());
  }
  // The content first: a symbol the creator version lacks adds its colour to
  // the settings, which must then hold it.
  std::string content;
  content.reserve(1024);
  root_->WriteVqf(settings_, content);
  const std::string information = information_->GenerateVqf(settings_);
  const std::string preference = preference_->GenerateVqf(settings_);
  // One buffer for the whole text: the settings alone run to thousands of bytes.
  out.clear();
  out.reserve(information.size() + preference.size() + content.size());
  out += information;
  out += preference;
  out += content;
  return true;
}

namespace {

void reduce_node(CMlBase* node, double full_size, const std::string& full_unit) {
  CMlAttribute& a = node->Attribute();
  if (a.mode == 1 && a.size == full_size && a.size_unit == full_unit) a.size = -1;
  auto* composite = as_template(node);
  if (composite == nullptr) {
    if (a.mode == 1 && a.style == 0 && a.color_index != 0) a.style = 1;
    return;
  }
  // A template whose style says nothing of its own writes no attribute block
  // (only bold reaches its glyphs).
  bool plain_glyphs = a.style == -1 || (a.style & 2) == 0;
  if (a.mode == 1 && a.color_index == 0 && a.size == -1 && a.font_index == -1 && a.nudge_x == 0 &&
      a.nudge_y == 0 && a.variant == -1 && plain_glyphs) {
    a.mode = 0;
  }
  for (int i = 0; i < composite->GetChildCount(); ++i) reduce_node(composite->GetChild(i), full_size, full_unit);
}

}  // namespace

void finish_tree(CMlBase* root, double full_size, const std::string& full_unit, bool default_styles) {
  if (default_styles) root->DefaultFontStyle();
  reduce_node(root, full_size, full_unit);
}

CMlAttribute foreign_reader::TextStyleAttribute(const CMlAttribute& attribute) const {
  constexpr int k_text_style = 7;
  constexpr int32_t k_weight_and_slant = 2 | 4;
  CMlAttribute text = StyleAttribute(k_text_style);
  if (attribute.mode == 1 && attribute.style > 1) {
    text.style = attribute.style & k_weight_and_slant;
    text.mode = 1;
  }
  return text;
}

void foreign_reader::FinishTree(bool default_styles) {
  double size = 0;
  std::string unit;
  preference_->GetFontSize(0, size, unit);
  finish_tree(root_.get(), size, unit, default_styles);
}

int foreign_reader::NativeDepth() const {
  if (!root_) return 0;
  // The root box is the top equation, or its only child when that is a box or
  // a pile of lines (written without a box around it).
  pooled_vector<std::pair<const CMlBase*, int>> todo;
  int deepest = 1;
  const int count = root_->GetChildCount();
  const CMlBase* only = count == 1 ? root_->GetChild(0) : nullptr;
  if (only != nullptr && (only->GetKind() == cml_box || only->GetKind() == cml_multi_line)) {
    todo.emplace_back(only, 1);
  } else {
    for (int i = 0; i < count; ++i) todo.emplace_back(root_->GetChild(i), 2);
  }
  // Without recursion: a tree may come here as deep as its reader allowed.
  while (!todo.empty()) {
    const auto [node, level] = todo.back();
    todo.pop_back();
    deepest = std::max(deepest, level);
    if (const auto* composite = as_template(node)) {
      for (int i = 0; i < composite->GetChildCount(); ++i) todo.emplace_back(composite->GetChild(i), level + 1);
    }
  }
  return deepest;
}

bool foreign_reader::WithinDepthLimit(const char* location) const {
  if (NativeDepth() <= k_max_tree_depth) return true;
  report_refusal(input_refusal::too_deep, location);
  return false;
}

CMlTemplate* foreign_reader::AddLargeOperator(const std::string& name, integral_lookup find_integral,
                                              big_operator_lookup find_big_operator, const CMlAttribute& attribute,
                                              CMlTemplate* parent) const {
  integral_record integral{};
  big_operator_record big{};
  if (find_integral(name, Platform(), Version(), integral)) {
    auto* node = parent->AddChild(
        new CMlIntegral(30, static_cast<uint8_t>(integral.flag), integral.kind, integral.count));
    node->SetAttribute(attribute);
    return node->GetIntegrand();
  }
  if (find_big_operator(name, Platform(), Version(), big)) {
    auto* node = parent->AddChild(new CMlSum(35, big.number));
    node->SetAttribute(attribute);
    return node->GetOperand();
  }
  return nullptr;
}
