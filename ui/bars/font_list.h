#pragma once
// The font-name box's list: every installed family (from fontconfig), sorted,
// each marked TrueType or other, and on top the six fonts chosen last, newest
// first (each also stays in the full list below).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct font_family {
  std::string name;
  bool truetype = true;
};

class font_list {
 public:
  static constexpr std::size_t k_recent_limit = 6;

  // The families as fontconfig lists them (scalable fonts only; names starting
  // with '@' are skipped), sorted and without repeats.
  static std::vector<font_family> installed_families();

  explicit font_list(std::vector<font_family> families);
  const std::vector<font_family>& families() const { return families_; }
  const std::vector<std::string>& recent() const { return recent_; }
  // The list as the box shows it: the recent fonts, then every family.
  std::vector<std::string> entries() const;
  // A font was chosen: it moves to the top of the recent fonts (the seventh drops off).
  void choose(std::string_view name);
  const font_family* find(std::string_view name) const;

 private:
  std::vector<font_family> families_;
  std::vector<std::string> recent_;
};
