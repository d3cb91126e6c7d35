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
#include "core/base/block_pool_allocator.h"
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
    // Views into the command's text, which outlives the record.
    std::string_view text;        // the whole command
    std::string_view name;        // "\" and the letters, or exactly "&", "#", "|"
    std::string_view attributes;  // inside [ ]
    std::string_view arguments;   // inside ( )
    std::string_view body;        // inside { }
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
  bool ReadVqf(std::string_view native_text);

  CMlTopEquation* GetRoot() const { return root_.get(); }
  CMlInformation* GetInformation() const { return information_.get(); }
  CMlPreference* GetPreference() const { return preference_.get(); }
  int GetPlatform() const { return platform_; }
  int GetVersion() const { return version_; }
  const CMlAttribute& StyleAttribute(int index) const { return style_attributes_[index]; }
  const std::list<MatrixLine>& HorizontalLines() const { return horizontal_lines_; }
  const std::list<MatrixLine>& VerticalLines() const { return vertical_lines_; }

  // --- Scanning -----------------------------------------------------------
  // While one lives, the scanners find the groups of its text (and of views
  // into it) through an index of where each bracket closes, made in one pass:
  // a group nested n deep is then not scanned again at each of its n levels.
  class bracket_index_scope {
   public:
    explicit bracket_index_scope(std::string_view text);
    ~bracket_index_scope();
    bracket_index_scope(const bracket_index_scope&) = delete;
    bracket_index_scope& operator=(const bracket_index_scope&) = delete;

    // Where the group that opens at `open` of `text` (a view into the
    // indexed text) ends, as a scan of the view finds it.
    struct group_answer {
      bool known = false;   // false: the index cannot tell (no index, or an escape before the view)
      bool closed = false;  // the view holds its closer; else the group runs to the view's end
      size_t end = 0;       // closed: the position after the closer
    };
    static group_answer group_end(std::string_view text, size_t open);

    // Marks an opener whose closer the whole text does not hold.
    static constexpr uint32_t k_never_closed = UINT32_MAX;

   private:
    std::string_view text_;
    // Per opener: its closer's position + 1, or k_never_closed; 0 for any other byte.
    std::vector<uint32_t> closer_;
    const bracket_index_scope* outer_;
  };

  // One bracketed group at the position (kind 1 "()", 2 "{}", other "[]"),
  // after blanks; empty and the position unchanged when none opens there. A
  // bracket after an odd run of backslashes is escaped.
  static std::string GetGroup(int kind, std::string_view text, size_t& position);
  // The same group as a view into the text.
  static std::string_view GetGroupView(int kind, std::string_view text, size_t& position);
  static void SkipGroup(int kind, std::string_view text, size_t& position);
  static std::string GetName(std::string_view text, size_t& position);
  static void SkipName(std::string_view text, size_t& position);
  // A character is escaped when an odd run of backslashes stands before it.
  static bool IsEscapedAt(std::string_view text, size_t position);
  // Items split at commas that are not escaped (an odd run of backslashes),
  // as views into the text, at most `capacity` of them; gives their number.
  static size_t SplitArguments(std::string_view text, std::string_view* items, size_t capacity);
  // Views into a text (its commands, its items): made and dropped by the
  // dozen in a read, so they come from the thread's block pool.
  using text_views = pooled_vector<std::string_view>;
  // The items as views into the text.
  static text_views SplitArgumentViews(std::string_view text);
  // The first N items, for a reader that looks at no more: no list is made.
  // size() counts at most N; an item past them reads as empty.
  template <size_t N>
  struct leading_arguments {
    explicit leading_arguments(std::string_view text) : count(SplitArguments(text, items, N)) {}
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::string_view operator[](size_t index) const { return index < count ? items[index] : std::string_view(); }
    // The item is there and not empty.
    bool given(size_t index) const { return !(*this)[index].empty(); }

    std::string_view items[N];
    size_t count;
  };
  // The command texts of a content text, in order, as views into it.
  static text_views SplitCommands(std::string_view text);
  // The same commands one by one with their parts, taken in the pass that
  // finds them: a reader that looks into every command scans its groups once.
  class command_cursor {
   public:
    explicit command_cursor(std::string_view text) : text_(text) {}
    // The next command; false past the last.
    bool next(CommandInfo& info);

   private:
    std::string_view text_;
    size_t position_ = 0;
  };
  // The marks that stand as commands of their own: "&" aligns, "#" and "|" are passed over.
  static bool IsMark(std::string_view command) { return command == "&" || command == "#" || command == "|"; }
  bool GetCommandInfo(std::string_view command, CommandInfo& info);
  // Integer and real items: blanks, a sign, digits (fraction and exponent for
  // reals); anything after is ignored, no digits give 0.
  static int32_t ReadInt(std::string_view item);
  static double ReadReal(std::string_view item);

  // --- Content ------------------------------------------------------------
  bool ReadAttribute(std::string_view text, CMlAttribute& attribute);
  bool ReadContent(std::string_view text, CMlTemplate* parent);
  bool ReadSlot(int kind, std::string_view template_attributes, std::string_view text, CMlTemplate* parent);
  bool ReadBox(std::string_view body, CMlTemplate* parent);
  bool ReadAlign(CMlTemplate* parent);
  bool HasHorizontalLine(int32_t a, int32_t b) const;
  bool HasVerticalLine(int32_t a, int32_t b) const;
  void ClearMatrixLines();
  // Puts an enclosing matrix's line records back after a nested matrix.
  void RestoreMatrixLines(std::list<MatrixLine>& horizontal, std::list<MatrixLine>& vertical);

  // --- Elements -----------------------------------------------------------
  bool ReadCharacter(std::string_view attributes, std::string_view arguments, int strut, CMlTemplate* parent);
  bool ReadWideCharacter(std::string_view attributes, std::string_view arguments, int strut,
                         CMlTemplate* parent);
  bool ReadSymbol(std::string_view attributes, std::string_view arguments, int strut, CMlTemplate* parent);
  bool ReadUnicode(std::string_view attributes, std::string_view arguments, int strut, CMlTemplate* parent);
  bool ReadSpace(std::string_view arguments, CMlTemplate* parent);
  bool ReadAccent(std::string_view attributes, std::string_view arguments, std::string_view body,
                  CMlTemplate* parent);
  bool ReadMultiBox(std::string_view arguments, std::string_view body, CMlTemplate* parent);

  // --- Templates ----------------------------------------------------------
  bool ReadTemplate(std::string_view arguments, std::string_view attributes, std::string_view body,
                    CMlTemplate* parent);
  // The style of a template node: the attribute block of its last command when
  // that is a "\V", "\I" or "\L" (mode 0 otherwise); nudges of the template's
  // own block where the class reads them.
  bool ReadTemplateAttribute(std::string_view template_attributes, std::string_view last_command,
                             CMlAttribute& attribute);
  bool ReadFence(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadUpperLowerHorizontal(int kind, std::string_view attributes, std::string_view body,
                                CMlTemplate* parent);
  bool ReadMid(std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadFraction(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadRoot(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadScript(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadMultiScript(std::string_view base, std::string_view attributes, std::string_view pre,
                       std::string_view post, CMlTemplate* parent);
  bool ReadSum(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadIntegral(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadLongArrow(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadMatrix(std::string_view attributes, std::string_view body, CMlTemplate* parent, int32_t rows,
                  int32_t columns, int32_t vertical, int32_t horizontal);
  bool SetMatrixLine(int line_kind, std::string_view arguments);
  bool ReadUnderOver(int kind, std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadWide(std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadNegate(std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadTempBox(std::string_view attributes, std::string_view body, CMlTemplate* parent);
  bool ReadAccent2(std::string_view attributes, std::string_view body, CMlTemplate* parent);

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
  // The information and setting blocks; `head_end` is set past the last
  // group read.
  bool ReadHead(std::string_view text, size_t& head_end);
  struct head_memo;
  struct kept_heads;
  static kept_heads& KeptHeads();
  // Gives the kept head's records, lent to this read, back to its memo; a
  // read that changed them leaves that memo empty.
  void ReturnKeptRecords();
  bool ReadSettingsBlock(std::string_view block);
  bool ParseSettingsBlock(std::string_view block);
  struct settings_memo;
  void SetUpStyleAttributes();
  bool ReadCommand(const CommandInfo& info, std::string_view command, int& strut, CMlTemplate* parent);
  bool ReadUnsupported(std::string_view name, CMlTemplate* parent);
  // The body's commands with the node built from them appended: the common
  // steps of a template reader after the node is made.
  bool StyleAndAppend(CMlTemplate* node, CMlTemplate* parent, std::string_view attributes,
                      const text_views& commands);
  bool ReadSlotCommand(const text_views& commands, size_t index, CMlTemplate* box);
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
  head_memo* lent_head_ = nullptr;  // the kept head whose records preference_ holds, lent
  uint32_t lent_revision_ = 0;
  bool unsupported_comments_ = false;
  bool compact_format_ = false;
};

template <class Visit>
void vqf_reader::ForEachArgument(std::string_view text, Visit&& visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = start;
    while (comma < text.size() && !(text[comma] == ',' && !IsEscapedAt(text, comma))) ++comma;
    visit(text.substr(start, comma - start));
    start = comma + 1;
  }
}
