// Which files of a run's list are its sources: not those that the outputs of
// other listed files replace. A folder converted into itself holds the
// outputs of its last run beside their sources; converted again, each such
// output is only the copy of another file's equation.
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_source_formats.h"
#include "core/services/text_helpers.h"

namespace {

namespace fs = std::filesystem;

bool is_word_document(const std::string& file, bool word_entry) {
  return word_entry || reader_of_extension(CBatchConverter::SourceExtension(file)) == source_reader::word;
}

// The Word document's output name in "NAME_7", the equation's number as the
// importer writes it ("_%d", from 1); none for another name.
std::optional<std::string_view> numbered_output_stem(std::string_view stem) {
  const size_t bar = stem.rfind('_');
  if (bar == std::string_view::npos || bar + 1 >= stem.size() || stem[bar + 1] == '0') return std::nullopt;
  for (size_t i = bar + 1; i < stem.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return std::nullopt;
  return stem.substr(0, bar);
}

}  // namespace

std::vector<std::string> CBatchConverter::sources_of_run(const std::vector<std::string>& files, bool word_entry) {
  // Each file's output as the run names it; planning leaves the counter to the run.
  const int32_t counter = s_.counter;
  // A resolved output path: the first two files that write it (a file may be
  // its own output, and is left out only for another's).
  std::unordered_map<std::string, std::pair<size_t, std::optional<size_t>>> output_of;
  std::unordered_map<std::string, size_t> word_named;  // a Word document's output name: the document
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = PlannedName(files[i], word_entry);
    if (name.empty()) continue;  // it fails before it is named: it writes nothing
    if (is_word_document(files[i], word_entry)) {
      word_named.try_emplace(name, i);
      continue;
    }
    std::error_code ec;
    const fs::path output =
        resolved_file_path(s_.output_folder + name + output_extension(fs::path(files[i]).extension().string(), false), ec);
    if (ec) continue;
    const auto [it, added] = output_of.try_emplace(output.string(), i, std::nullopt);
    if (!added && !it->second.second) it->second.second = i;
  }
  s_.counter = counter;
  std::error_code folder_ec;
  const fs::path folder = resolved_file_path(s_.output_folder + "x", folder_ec).parent_path();
  const std::string word_ext = output_extension({}, true);
  // The listed file whose output `file` is; none when it is no other file's output.
  std::vector<std::optional<size_t>> writer(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    const fs::path source = resolved_path(files[i], ec);
    if (ec) continue;
    if (const auto it = output_of.find(source.string()); it != output_of.end()) {
      const auto [first, second] = it->second;
      writer[i] = first != i ? std::optional(first) : second;
      if (writer[i]) continue;
    }
    if (word_named.empty() || source.parent_path() != folder || source.extension().string() != word_ext) continue;
    const std::string stem = source.stem().string();
    if (const std::optional<std::string_view> name = numbered_output_stem(stem)) {
      if (const auto it = word_named.find(std::string(*name)); it != word_named.end() && it->second != i)
        writer[i] = it->second;
    }
  }
  std::vector<std::string> sources;
  for (size_t i = 0; i < files.size(); ++i) {
    // A file is left out for an output only a source of the run writes: one
    // left out itself writes nothing.
    if (!writer[i] || writer[*writer[i]]) {
      sources.push_back(files[i]);
      continue;
    }
    log("\n");
    log_path("    Skip", files[i]);
    log("  Reason: It is the output of " + on_one_line(files[*writer[i]]) + " in this run\n");
  }
  return sources;
}
