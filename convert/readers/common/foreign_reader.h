#pragma once
// What the five foreign-format readers (MathML, LaTeX, AsciiMath, speech text,
// MTEF) share: the copy of the import settings, the header, settings and tree
// of one read, the character-style table, and the native text they write.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "convert/tree/nodes/CMlAttribute.h"
#include "convert/tree/settings/conversion_settings.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"

class CMlBase;
class CMlInformation;
class CMlPreference;
class CMlTemplate;
class CMlTopEquation;
class current_preference_scope;
struct big_operator_record;
struct integral_record;

class foreign_reader {
 public:
  // Deepest nesting of composite nodes (boxes included) a read may build: each
  // writes one level of native text, which nests at most k_max_nesting levels.
  static constexpr int k_max_tree_depth = k_max_nesting;
  // Rows and columns of a matrix, each: the editor reads no larger grid.
  static constexpr int k_max_matrix_size = k_max_table_size;

  explicit foreign_reader(const ImportSettings& settings);
  virtual ~foreign_reader();
  foreign_reader(const foreign_reader&) = delete;
  foreign_reader& operator=(const foreign_reader&) = delete;

  const ImportSettings& Settings() const { return settings_; }
  CMlTopEquation* GetRoot() const { return root_.get(); }
  CMlInformation* GetInformation() const { return information_.get(); }
  CMlPreference* GetPreference() const { return preference_.get(); }
  int Platform() const { return settings_.Platform; }
  int Version() const { return settings_.CreatorVersion; }
  const CMlAttribute& StyleAttribute(int index) const { return style_attributes_[index]; }
  // The text style in the weight and slant `attribute` carries (style bits 2
  // bold, 4 italic), for a character kept in the text style: its face, or a
  // face of the machine that holds it, draws it in them.
  CMlAttribute TextStyleAttribute(const CMlAttribute& attribute) const;
  const std::string& DefaultFont() const { return default_font_; }

 protected:
  // Fresh records for a read: the creator version (error 7 at `location` when
  // refused), the built-in settings, the locale's East Asian font, the
  // character-style table and the values the native writers read. False when
  // a step fails (reported).
  bool StartRead(const std::string& location);
  // Header, settings block and content of the tree. A root that holds nothing
  // gives false (out untouched), or an empty equation when `allow_empty`.
  bool JoinVqf(std::string& out, bool allow_empty = false);
  // False, with the refusal for nesting too deep noted at `location`, when
  // the native text the tree writes nests deeper than the editor reads.
  bool WithinDepthLimit(const char* location) const;
  // Levels of nesting of the native text the tree writes, counted as the
  // editor's reader counts them: the root box is level 1, every element (a
  // leaf too) one level below what holds it.
  int NativeDepth() const;
  // finish_tree on the root with the settings' full size.
  void FinishTree(bool default_styles = true);

  // The name's look-ups in the integral and large-operator tables (LaTeX
  // command, AsciiMath name, ...), each (name, platform, version, out row).
  using integral_lookup = bool (*)(const std::string&, int, int, integral_record&);
  using big_operator_lookup = bool (*)(const std::string&, int, int, big_operator_record&);
  // The integral or large operator the name stands for, without limits,
  // appended to the parent with the attribute: its integrand or operand box.
  // Null, and nothing appended, when the name is neither.
  CMlTemplate* AddLargeOperator(const std::string& name, integral_lookup find_integral,
                                big_operator_lookup find_big_operator, const CMlAttribute& attribute,
                                CMlTemplate* parent) const;

 private:
  void FillStyleTable(double size, const std::string& unit, uint32_t color);

  ImportSettings settings_;
  std::unique_ptr<CMlInformation> information_;
  std::unique_ptr<CMlPreference> preference_;
  std::unique_ptr<CMlTopEquation> root_;
  std::unique_ptr<current_preference_scope> preference_scope_;
  std::string default_font_;
  std::array<CMlAttribute, 11> style_attributes_;
};

// The environment's locale name (LC_ALL, LC_CTYPE, then LANG), read without
// touching the process locale, with the Japanese and Korean locales under the
// names of the default-font tables.
std::string environment_locale_name();

// The last pass over a read tree: unset font styles become 0 (when asked); a node's size
// equal to the full size is left unset, so the node follows later changes of
// the full size; a template with nothing of its own writes no attributes; leaves of their own style written plain (0) take the native
// plain style (1), because the native text carries a colour index only beside
// a style other than 0.
void finish_tree(CMlBase* root, double full_size, const std::string& full_unit, bool default_styles = true);
