#pragma once
// The clips of one clip folder, in display order, without a window: each clip
// is a file "<name>.vqc" (a 32-bit little-endian length n, then n bytes of
// native text) and the hidden order file "Clips.lst" lists the names, one per
// LF-ended line. Loading reads the listed clips first, then every other clip
// file; names are lower-cased.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct clip {
  std::string name;
  std::string native_text;
  std::filesystem::path file;  // empty while the clip has no file
};

inline constexpr std::string_view k_clip_order_file = "Clips.lst";
inline constexpr std::string_view k_clip_extension = ".vqc";

class clip_folder {
 public:
  explicit clip_folder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<clip>& clips() const { return clips_; }
  std::int32_t count() const { return static_cast<std::int32_t>(clips_.size()); }
  std::int32_t sort_order() const { return sort_order_; }

  // Replaces the list with the folder's clips; the sort order becomes 0.
  void load();
  // One clip file: refused when missing, not exactly n + 4 bytes long, or
  // when its text holds no equation. Appended under its lower-cased name.
  bool load_clip_file(const std::filesystem::path& file);

  // Adds an equation before the clip at `before` (the end when `before` is
  // out of range). Without a name the base is "clip" in host mode or when
  // launched for embedding, else the equation's title (when that is no valid
  // name, "clip"), followed by "-1", "-2"... the first for which the folder
  // holds no clip file. The clip file is written when it does not exist yet
  // (a clip whose file cannot be written stays without one). The index of the
  // new clip, or nothing when the text holds no equation or the name is no
  // valid name.
  std::optional<std::int32_t> add(std::string_view native_text, std::optional<std::string> name = std::nullopt,
                                  std::int32_t before = -1);
  // Renames the clip and its file; false for an invalid or empty name, a name
  // another file already carries, or a failed rename (the name then stays).
  bool rename(std::int32_t index, std::string_view new_name);
  // Removes the clip and its file (a file that cannot be removed is left).
  bool remove(std::int32_t index);
  // A clip dragged inside the palette and dropped on `target` (the count for
  // the end): it lands before the clip that was there. Its new index.
  std::int32_t move(std::int32_t source, std::int32_t target);
  // Sorts by name, lower-cased: 0 ascending, 1 descending.
  void sort(std::int32_t order);
  // Writes "Clips.lst" afresh with the names in display order.
  bool save_order() const;

  // The clip file for a name: the existing file whose name matches
  // regardless of case (names are kept lower-cased, files keep the case they
  // were written with), else "<name>.vqc".
  std::filesystem::path file_of(std::string_view name) const;

  // The equation's title, or nothing when the text holds no equation.
  static std::optional<std::string> title_of(std::string_view native_text);

 private:
  bool holds(std::string_view name) const;
  std::filesystem::path folder_;
  std::vector<clip> clips_;
  std::int32_t sort_order_ = 0;
};
