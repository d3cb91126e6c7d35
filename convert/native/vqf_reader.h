#pragma once
// The native-text reader core shared by the four reader classes (CMlVqf,
// CMlVqfLtx, CMlVqfAsciiMath, CMlVqfMathSpeech): it reads the header and
// settings of a native text and builds the conversion tree of its content.
// A policy row says where the classes differ. Every fault is reported once
// (report_error with "<class>::<method>") and ends the read with false.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/native/vqf_reader_policy.h"
#include "core/base/equation_limits.h"
#include "convert/tree/nodes/CMlAttribute.h"

class CMlBase;
class CMlInformation;
class CMlPreference;
class CMlTemplate;
class CMlTopEquation;
class current_preference_scope;

class vqf_reader {
 public:
  struct CommandInfo {
    std::string name;        // "\" and the letters, or exactly "&", "#", "|"
    std::string attributes;  // inside [ ]
    std::string arguments;   // inside ( )
    std::string body;        // inside { }
  };
  struct MatrixLine {
    int32_t index;
    int32_t first;
    int32_t last;
  };

  virtual ~vqf_reader();
  vqf_reader(const vqf_reader&) = delete;
  vqf_reader& operator=(const vqf_reader&) = delete;

  // Reads a whole native text; each call starts from empty records.
  bool ReadVqf(const std::string& native_text);

  CMlTopEquation* GetRoot() const { return root_.get(); }
  CMlInformation* GetInformation() const { return information_.get(); }
  CMlPreference* GetPreference() const { return preference_.get(); }
  int GetPlatform() const { return platform_; }
  int GetVersion() const { return version_; }
  const CMlAttribute& StyleAttribute(int index) const { return style_attributes_[index]; }
  const std::list<MatrixLine>& HorizontalLines() const { return horizontal_lines_; }
  const std::list<MatrixLine>& VerticalLines() const { return vertical_lines_; }

  // --- Scanning -----------------------------------------------------------
  // One bracketed group at the position (kind 1 "()", 2 "{}", other "[]"),
  // after blanks; empty and the position unchanged when none opens there. A
  // bracket after an odd run of backslashes is escaped.
  static std::string GetGroup(int kind, const std::string& text, size_t& position);
  // The same group as a view into the text.
  static std::string_view GetGroupView(int kind, std::string_view text, size_t& position);
  static void SkipGroup(int kind, const std::string& text, size_t& position);
  static std::string GetName(const std::string& text, size_t& position);
  static void SkipName(const std::string& text, size_t& position);
  // Items split at commas that are not escaped (an odd run of backslashes).
  static std::vector<std::string> SplitArguments(const std::string& text);
  // The same items as views into the text, at most `capacity` of them; gives
  // their number.
  static size_t SplitArguments(std::string_view text, std::string_view* items, size_t capacity);
  // The command texts of a content text, in order.
  static std::vector<std::string> SplitCommands(const std::string& text);
  bool GetCommandInfo(const std::string& command, CommandInfo& info);
  // Integer and real items: blanks, a sign, digits (fraction and exponent for
  // reals); anything after is ignored, no digits give 0.
  static int32_t ReadInt(std::string_view item);
  static double ReadReal(std::string_view item);

  // --- Content ------------------------------------------------------------
  bool ReadAttribute(const std::string& text, CMlAttribute& attribute);
  bool ReadContent(const std::string& text, CMlTemplate* parent);
  bool ReadSlot(int kind, const std::string& template_attributes, const std::string& text, CMlTemplate* parent);
  bool ReadBox(const std::string& body, CMlTemplate* parent);
  bool ReadAlign(CMlTemplate* parent);
  bool HasHorizontalLine(int32_t a, int32_t b) const;
  bool HasVerticalLine(int32_t a, int32_t b) const;
  void ClearMatrixLines();
  // Puts an enclosing matrix's line records back after a nested matrix.
  void RestoreMatrixLines(std::list<MatrixLine>& horizontal, std::list<MatrixLine>& vertical);

  // --- Elements -----------------------------------------------------------
  bool ReadCharacter(const std::string& attributes, const std::string& arguments, int strut, CMlTemplate* parent);
  bool ReadWideCharacter(const std::string& attributes, const std::string& arguments, int strut,
                         CMlTemplate* parent);
  bool ReadSymbol(const std::string& attributes, const std::string& arguments, int strut, CMlTemplate* parent);
  bool ReadUnicode(const std::string& attributes, const std::string& arguments, int strut, CMlTemplate* parent);
  bool ReadSpace(const std::string& arguments, CMlTemplate* parent);
  bool ReadAccent(const std::string& attributes, const std::string& arguments, const std::string& body,
                  CMlTemplate* parent);
  bool ReadMultiBox(const std::string& arguments, const std::string& body, CMlTemplate* parent);

  // --- Templates ----------------------------------------------------------
  bool ReadTemplate(const std::string& arguments, const std::string& attributes, const std::string& body,
                    CMlTemplate* parent);
  // The style of a template node: the attribute block of its last command when
  // that is a "\V", "\I" or "\L" (mode 0 otherwise); nudges of the template's
  // own block where the class reads them.
  bool ReadTemplateAttribute(const std::string& template_attributes, const std::string& last_command,
                             CMlAttribute& attribute);
  bool ReadFence(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadUpperLowerHorizontal(int kind, const std::string& attributes, const std::string& body,
                                CMlTemplate* parent);
  bool ReadMid(const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadFraction(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadRoot(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadScript(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadMultiScript(const std::string& base, const std::string& attributes, const std::string& pre,
                       const std::string& post, CMlTemplate* parent);
  bool ReadSum(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadIntegral(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadLongArrow(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadMatrix(const std::string& attributes, const std::string& body, CMlTemplate* parent, int32_t rows,
                  int32_t columns, int32_t vertical, int32_t horizontal);
  bool SetMatrixLine(int line_kind, const std::string& arguments);
  bool ReadUnderOver(int kind, const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadWide(const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadNegate(const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadTempBox(const std::string& attributes, const std::string& body, CMlTemplate* parent);
  bool ReadAccent2(const std::string& attributes, const std::string& body, CMlTemplate* parent);

  // The largest matrix the editor makes, rows and columns.
  static constexpr int32_t k_max_matrix_size = k_max_table_size;
  // Nesting of content (boxes in templates in boxes ...) a text may have.
  static constexpr int k_max_depth = k_max_nesting;

 protected:
  explicit vqf_reader(const vqf_reader_policy& policy);

  const vqf_reader_policy& policy() const { return policy_; }
  // "<class>::<method>".
  std::string Location(const char* method) const;
  bool Fail(int code, const char* method) const;
  bool ShowsUnsupportedComments() const { return unsupported_comments_; }
  void SetUnsupportedComments(bool on) { unsupported_comments_ = on; }
  // Settings keywords in their short forms ("\st", "\sz", "\sp", "\vf").
  void SetCompactFormat(bool on) { compact_format_ = on; }

 private:
  template <class Visit>
  static void ForEachArgument(std::string_view text, Visit&& visit);
  // Fills the (new, empty) settings record from the "\SETTING" block; the
  // same block as the last one read gives the same records without a parse.
  bool ReadSettingsBlock(std::string_view block);
  bool ParseSettingsBlock(std::string_view block);
  struct settings_memo;
  void SetUpStyleAttributes();
  bool ReadCommand(const CommandInfo& info, const std::string& command, int& strut, CMlTemplate* parent);
  bool ReadUnsupported(const std::string& name, CMlTemplate* parent);
  // The body's commands with the node built from them appended: the common
  // steps of a template reader after the node is made.
  bool StyleAndAppend(CMlTemplate* node, CMlTemplate* parent, const std::string& attributes,
                      const std::vector<std::string>& commands);
  bool ReadSlotCommand(const std::vector<std::string>& commands, size_t index, CMlTemplate* box);
  int32_t CharacterFontStyle(const CMlAttribute& block, int character_class) const;

  const vqf_reader_policy& policy_;
  std::list<MatrixLine> horizontal_lines_;
  std::list<MatrixLine> vertical_lines_;
  std::unique_ptr<CMlInformation> information_;
  std::unique_ptr<CMlPreference> preference_;
  std::unique_ptr<CMlTopEquation> root_;
  // Declared after the records so it is undone before they go.
  std::unique_ptr<current_preference_scope> preference_scope_;
  CMlAttribute style_attributes_[11];
  int platform_ = 0;
  int version_ = 0;
  int depth_ = 0;
  bool unsupported_comments_ = false;
  bool compact_format_ = false;
};
