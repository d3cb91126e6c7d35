/*
 * Keeps a list of clips in step with a folder that holds one file per clip, plus an order file.
 * load builds the list from disk; add, rename and remove change both the list and the clip files,
 * while move and sort touch the list alone. None of them writes the order file, so save_order has
 * to be called for an arrangement to survive the next load. File names are compared in lower case
 * throughout, so two names that differ just in case count as the same file.
 */
#include "ui/palettes/clip_folder.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "core/native/native_clip_file.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "editor/ceqn_editor.h"
#include "platform/codepage.h"
#include "ui/palettes/clip_names.h"
#include "ui/palettes/whole_file.h"

namespace {

// The extension is lowered before the comparison, so files with a capitalised extension are found
// too.
bool has_clip_extension(const std::filesystem::path& file) {
  return lower_ascii(file.extension().string()) == k_clip_extension;
}

std::string clip_name_of(const std::filesystem::path& file) { return lower_ascii(file.stem().string()); }

// The folder's clip files by lower-cased name, in directory order.
std::vector<std::pair<std::string, std::filesystem::path>> clip_files_in(const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::filesystem::path>> out;
  std::error_code ec;
  // The error_code overloads report a missing or unreadable folder through ec instead of throwing;
  // the result is then simply empty.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && has_clip_extension(it->path())) out.emplace_back(clip_name_of(it->path()), it->path());
  }
  return out;
}

// Gives one lower-cased name per line, ready to compare with clip_files_in. Blank lines are
// dropped, and a missing file gives no names, which load treats as no stored order.
std::vector<std::string> read_order_file(const std::filesystem::path& file) {
  std::vector<std::string> names;
  const auto text = read_whole_file(file);
  if (!text) return names;
  std::string line;
  for (char c : *text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    if (!line.empty()) names.push_back(lower_ascii(line));
    line.clear();
  }
  // The last name may lack a closing line break.
  if (!line.empty()) names.push_back(lower_ascii(line));
  return names;
}

// The "\TITLE(...)" of the information block, its escapes undone; empty without one.
std::string information_title(std::string_view text) {
  const std::size_t info = text.find("\\INFORMATION");
  if (info == std::string_view::npos) return {};
  // The search stops at the content, so a "\TITLE(" within the equation itself is not taken for
  // the document's title.
  const std::size_t end = text.find("\\CONTENT", info);
  const std::string_view block = text.substr(info, end == std::string_view::npos ? std::string_view::npos : end - info);
  const std::string_view token = "\\TITLE(";
  const std::size_t at = block.find(token);
  if (at == std::string_view::npos) return {};
  std::string title;
  for (std::size_t i = at + token.size(); i < block.size(); ++i) {
    const char c = block[i];
    if (c == ')') break;
    // A backslash makes the next character literal, so an escaped bracket does not end the title:
    // "a\)b)" gives "a)b".
    if (c == '\\' && i + 1 < block.size()) {
      title += block[++i];
      continue;
    }
    title += c;
  }
  return title;
}

}  // namespace

// Tells two cases apart: nullopt when the text holds no equation, an empty string when it holds
// one without a title. load_clip_file and add rely on this as their check of the text.
std::optional<std::string> clip_folder::title_of(std::string_view native_text) {
  ceqn_editor scratch;
  if (!read_native_document(scratch, native_text) || !scratch.root) return std::nullopt;
  return information_title(native_text);
}

// Looks in the folder first, so "Sum" finds an existing file named "sum". Without a match it
// returns the path a new file would have, so the result need not exist.
std::filesystem::path clip_folder::file_of(std::string_view name) const {
  const std::string wanted = lower_ascii(name);
  for (const auto& [n, path] : clip_files_in(folder_)) {
    if (n == wanted) return path;
  }
  return folder_ / (std::string(name) + std::string(k_clip_extension));
}

// Compares exactly, which suits load: the names it passes and those load_clip_file stores are both
// lower-cased.
bool clip_folder::holds(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(), [&](const clip& c) { return c.name == name; });
}

void clip_folder::load() {
  clips_.clear();
  sort_order_ = 0;
  const auto files = clip_files_in(folder_);
  const std::vector<std::string> listed = read_order_file(folder_ / k_clip_order_file);
  // Listed names come first, in their stored order, and the other files follow in directory order:
  // files a, b, c with c, a listed load as c, a, b. A repeated name is loaded once, and a name
  // without a file is passed over.
  for (const std::string& name : listed) {
    if (holds(name)) continue;
    const auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
    if (file != files.end()) load_clip_file(file->second);
  }
  // Being listed is enough to be skipped here, so a listed file that failed to load is not tried a
  // second time.
  for (const auto& [name, path] : files) {
    if (std::find(listed.begin(), listed.end(), name) == listed.end() && !holds(name)) load_clip_file(path);
  }
}

bool clip_folder::load_clip_file(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  // The size is checked before reading, so a file too large for a 32-bit length is not pulled into
  // memory.
  if (ec || size < k_clip_length_bytes || size >= (std::uint64_t{1} << 32)) return false;
  const auto bytes = read_whole_file(file);
  if (!bytes || bytes->size() < k_clip_length_bytes) return false;
  std::uint32_t n = 0;
  // The length is stored lowest byte first, so the loop runs from byte 3 down to 0: the bytes 10
  // 01 00 00 in hex give 272.
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>((*bytes)[static_cast<std::size_t>(i)]);
  // The stored length must match the rest of the file exactly, which rejects truncated files and
  // files with extra bytes. The sum is taken in 64 bits so that it cannot wrap.
  if (std::uint64_t{n} + k_clip_length_bytes != bytes->size()) return false;
  const std::string_view text = std::string_view(*bytes).substr(k_clip_length_bytes);
  if (!title_of(text)) return false;
  clips_.push_back({clip_name_of(file), std::string(text), file});
  return true;
}

// Returns the index the clip got, or nullopt when the text holds no equation or the name is not
// valid. Without a name it builds one from the title and the first free number.
std::optional<std::int32_t> clip_folder::add(std::string_view native_text, std::optional<std::string> name,
                                             std::int32_t before) {
  const std::optional<std::string> title = title_of(native_text);
  if (!title) return std::nullopt;
  if (!name) {
    std::string base = is_host_mode() || is_embedding_launch() ? std::string("clip") : *title;
    // Room for the suffix; a cut never splits a UTF-8 character.
    constexpr std::size_t room = k_clip_name_limit - 8;
    base.resize(vq::platform::utf8_prefix(base, room).size());
    // A title that could leave the folder, or that no file may carry, gives the plain base.
    if (!is_valid_clip_name(base + "-1")) base = "clip";
    const auto files = clip_files_in(folder_);
    for (std::int32_t i = 1;; ++i) {
      std::string candidate = base + "-" + std::to_string(i);
      // Compares with the files on disk, not with clips_, so files that failed to load also keep
      // their names: for the title "Sum", an existing "sum-1" leads to "Sum-2".
      const bool taken = std::any_of(files.begin(), files.end(),
                                     [&](const auto& f) { return f.first == lower_ascii(candidate); });
      if (!taken) {
        name = std::move(candidate);
        break;
      }
    }
  }
  if (!is_valid_clip_name(*name)) return std::nullopt;
  // The file path starts empty and stays so when the file cannot be written. The clip is still
  // listed, but rename refuses it and remove leaves the disk alone.
  clip c{*name, std::string(native_text), {}};
  const std::filesystem::path file = file_of(*name);
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    c.file = file;
  } else if (replace_whole_file(file, clip_file_bytes(native_text))) {
    c.file = file;
  }
  // An index outside the list, such as -1, appends.
  const std::int32_t at = before >= 0 && before < count() ? before : count();
  clips_.insert(clips_.begin() + at, std::move(c));
  return at;
}

bool clip_folder::rename(std::int32_t index, std::string_view new_name) {
  if (index < 0 || index >= count() || !is_valid_clip_name(new_name)) return false;
  clip& c = clips_[static_cast<std::size_t>(index)];
  if (c.file.empty()) return false;
  // Built from the new name directly, since file_of would return the existing path with its old
  // capitals when just the case changes.
  const std::filesystem::path target = folder_ / (std::string(new_name) + std::string(k_clip_extension));
  std::error_code ec;
  // Renaming onto another clip's file would lose that clip.
  const bool same_file = lower_ascii(new_name) == lower_ascii(c.file.stem().string());
  if (!same_file && std::filesystem::exists(file_of(new_name), ec)) return false;
  // The disk goes first; when it fails, the clip keeps its old name and path.
  std::filesystem::rename(c.file, target, ec);
  if (ec) return false;
  c.name = std::string(new_name);
  c.file = target;
  return true;
}

bool clip_folder::remove(std::int32_t index) {
  if (index < 0 || index >= count()) return false;
  std::error_code ec;
  if (const auto& file = clips_[static_cast<std::size_t>(index)].file; !file.empty()) std::filesystem::remove(file, ec);
  clips_.erase(clips_.begin() + index);
  return true;
}

// target is a gap between clips, counted before the clip is taken out, and the return value is the
// clip's index afterwards, or -1 for a bad source.
std::int32_t clip_folder::move(std::int32_t source, std::int32_t target) {
  if (source < 0 || source >= count()) return -1;
  target = std::clamp(target, 0, count());
  if (target == source) return source;
  clip moved = std::move(clips_[static_cast<std::size_t>(source)]);
  if (target < source) {
    clips_.erase(clips_.begin() + source);
    clips_.insert(clips_.begin() + target, std::move(moved));
    return target;
  }
  // Inserting behind the source leaves its index valid for the erase. In A B C D, moving 1 to 3
  // gives A, the emptied place, C, B, D and then A C B D, so B ends at 2, one less than target.
  clips_.insert(clips_.begin() + target, std::move(moved));
  clips_.erase(clips_.begin() + source);
  return target - 1;
}

void clip_folder::sort(std::int32_t order) {
  sort_order_ = order;
  // Order 1 sorts from Z to A, other values from A to Z. Names equal apart from case keep their
  // relative places because the sort is stable.
  std::stable_sort(clips_.begin(), clips_.end(), [order](const clip& a, const clip& b) {
    const std::string x = lower_ascii(a.name);
    const std::string y = lower_ascii(b.name);
    return order == 1 ? x > y : x < y;
  });
}

// Writes one name per line, the form read_order_file takes apart; the case kept here is lowered
// again on reading.
bool clip_folder::save_order() const {
  std::string text;
  for (const clip& c : clips_) text += c.name + "\n";
  return replace_whole_file(folder_ / k_clip_order_file, text);
}
