#include "app/core/io/CDataObjectTranslator.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/settings/conversion_settings.h"
#include "core/services/import_export_options.h"
#include "import/mtef/mtef_import.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/data_object.h"

namespace {

namespace fmt = vq::platform::clipboard_format;

constexpr size_t k_descriptor_fixed = 52;

// The user type names recognised, and how many code units of each are compared.
constexpr std::u16string_view k_own_object = u"Velmorant Equation";
constexpr std::u16string_view k_mathtype_object = u"MathType 6.0 Equation";
constexpr std::u16string_view k_equation3_object = u"Microsoft \u6570\u5F0F 3.";

// MTEF header signatures (version, platform, product, product version), in
// the order tried; the product byte may also be 1.
constexpr std::array<std::array<uint8_t, 4>, 8> k_mtef_signatures = {{
    {5, 1, 0, 6}, {5, 0, 0, 6}, {5, 1, 0, 5}, {5, 0, 0, 5}, {5, 1, 0, 4}, {5, 0, 0, 4}, {3, 1, 1, 3}, {3, 0, 1, 3},
}};

// The first `name.size()` code units of the descriptor's type name equal `name`.
bool names(const std::vector<uint8_t>& descriptor, std::u16string_view name) {
  if (descriptor.size() < k_descriptor_fixed + 2 * name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const size_t at = k_descriptor_fixed + 2 * i;
    if (char16_t(descriptor[at] | (descriptor[at + 1] << 8)) != name[i]) return false;
  }
  return true;
}

size_t find(std::span<const uint8_t> bytes, std::string_view what, size_t from) {
  if (from > bytes.size()) return std::string_view::npos;
  const auto at = std::search(bytes.begin() + long(from), bytes.end(), what.begin(), what.end());
  return at == bytes.end() ? std::string_view::npos : size_t(at - bytes.begin());
}

bool matches(std::span<const uint8_t> bytes, size_t at, const std::array<uint8_t, 4>& sig) {
  return bytes[at] == sig[0] && bytes[at + 1] == sig[1] && (bytes[at + 2] == sig[2] || bytes[at + 2] == 1) &&
         bytes[at + 3] == sig[3];
}

}  // namespace

bool CDataObjectTranslator::Translate(const vq::platform::data_object* data, std::string* out, std::string* refusal) {
  if (data == nullptr || out == nullptr) return false;
  std::vector<uint8_t> descriptor;
  if (!data->get_data(fmt::object_descriptor, descriptor)) return false;
  std::vector<uint8_t> embedded;
  if (names(descriptor, k_own_object)) {
    return data->get_data(fmt::embedded_object, embedded) && FindNativeText(embedded, out);
  }
  if (names(descriptor, k_mathtype_object) || names(descriptor, k_equation3_object)) {
    if (!data->get_data(fmt::embedded_object, embedded) && !data->get_data(fmt::embed_source, embedded)) return false;
    return ConvertMtef(embedded, out, refusal) || FindNativeText(embedded, out);
  }
  return false;
}

bool CDataObjectTranslator::FindNativeText(std::span<const uint8_t> bytes, std::string* out) {
  const size_t start = find(bytes, "\\INFORMATION", 0);
  if (start == std::string_view::npos) return false;
  const size_t content = find(bytes, "\\CONTENT", start + 12);
  if (content == std::string_view::npos) return false;
  int64_t depth = 0;
  bool opened = false;
  for (size_t i = content + 8; i < bytes.size(); ++i) {
    if (bytes[i] == '{') {
      ++depth;
      opened = true;
      continue;
    }
    // The group ends at a closing brace, never at an opening one that only
    // makes up for an earlier stray close.
    if (bytes[i] == '}' && --depth == 0 && opened) {
      out->assign(reinterpret_cast<const char*>(bytes.data() + start), i + 1 - start);
      return true;
    }
  }
  return false;
}

bool CDataObjectTranslator::ConvertMtef(std::span<const uint8_t> bytes, std::string* out, std::string* refusal) {
  if (bytes.size() < 4) return false;
  size_t start = std::string_view::npos;
  for (const auto& sig : k_mtef_signatures) {
    for (size_t at = 0; at + 4 <= bytes.size() && start == std::string_view::npos; ++at)
      if (matches(bytes, at, sig)) start = at;
    if (start != std::string_view::npos) break;
  }
  if (start == std::string_view::npos) return false;
  // Inside a compound file the MTEF stream may continue in another sector:
  // the directory entry named "Equation" gives its size (low 16 bits at +120),
  // and its data is taken from 512 bytes past the entry.
  static constexpr char16_t k_entry_name[] = u"Equation";
  std::string entry;
  for (size_t i = 0; i < 8; ++i) entry += {char(k_entry_name[i] & 0xFF), char(k_entry_name[i] >> 8)};
  std::vector<uint8_t> mtef;
  const size_t entry_at = find(bytes, entry, start);
  if (entry_at == std::string_view::npos) {
    mtef.assign(bytes.begin() + long(start), bytes.end());
  } else {
    mtef.assign(bytes.begin() + long(start), bytes.begin() + long(entry_at));
    if (entry_at + 122 <= bytes.size() && entry_at + 512 < bytes.size()) {
      const size_t length = size_t(bytes[entry_at + 120] | (bytes[entry_at + 121] << 8));
      const size_t from = entry_at + 512;
      const size_t to = std::min(bytes.size(), from + length);
      mtef.insert(mtef.end(), bytes.begin() + long(from), bytes.begin() + long(to));
    }
  }
  ImportSettings settings;
  settings.First = int16_t(get_import_export_options().CompactFormat);
  settings.MathIndex = 1;
  std::string text;
  if (!convert_mtef_to_vqf(mtef.data(), int32_t(mtef.size()), text, settings) || text.empty()) {
    // The converter's MathType reader may be missing: the direct reader then.
    text.clear();
    if (!import_mtef(mtef.data(), int64_t(mtef.size()), 0, text) || text.empty()) {
      if (refusal) *refusal = mtef_refusal_text();
      return false;
    }
  }
  *out = std::move(text);
  return true;
}
