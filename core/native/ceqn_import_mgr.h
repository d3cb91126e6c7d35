#pragma once
// Reader of the native equation text: collects the settings of a text into
// its own working tables and builds the equation tree through the element,
// template and glyph behaviour objects.
//
// Element readers call the token helpers below; every helper throws vq_error
// (2 malformed text, 4 end of data, 5 malformed number). The two entry points
// catch every code: `read` then returns null and leaves no partial tree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/equation_limits.h"
#include "core/model/ceqn_element.h"
#include "core/model/ceq_attrib.h"
#include "core/native/native_lexer.h"

class ceq;
class mybufferinputstream;
class row_auto_styler;

struct ceqn_document_settings;

// Largest values an attribute may carry: they index the size, style and gap tables.
inline constexpr int32_t k_max_size_level = 10;
inline constexpr int32_t k_max_style = 37;
inline constexpr int32_t k_max_spacing_class = 10;

class ceqn_import_mgr {
 public:
  ceqn_import_mgr();
  // Reads settings into `target` (which should hold the built-in defaults)
  // instead of a table of its own.
  explicit ceqn_import_mgr(ceqn_document_settings& target);
  virtual ~ceqn_import_mgr();
  ceqn_import_mgr(const ceqn_import_mgr&) = delete;
  ceqn_import_mgr& operator=(const ceqn_import_mgr&) = delete;

  // Whole text: the root node (owned by the caller) or null on any error.
  // `level` is the root's size level. A text past the node budget or the nesting
  // limit is refused too, and its reason noted (note_input_refusal).
  ceq* read(mybufferinputstream* stream, int32_t level);
  ceq* read(std::string_view text, int32_t level);
  // Information and setting blocks only; errors are swallowed and the tables
  // keep what was read before them. False when something was refused.
  bool read_settings(mybufferinputstream* stream);
  bool read_settings(std::string_view text);

  // The settings read (starting from the built-in defaults).
  ceqn_document_settings& settings() {
    if (defaults_pending_) load_pending_defaults();
    holds_kept_head_ = 0;  // it may be changed through this
    return *settings_;
  }
  const ceqn_document_settings& settings() const {
    if (defaults_pending_) load_pending_defaults();
    return *settings_;
  }

  // Reads elements straight from a text (element tests and tools): the token
  // helpers and read_element then work on it. The text must outlive the reads.
  void begin(std::string_view text) { attach(text); }

  // --- Token level, for the element readers ---------------------------------
  size_t skip_blanks() { return lex_.skip_blanks(); }
  int peek() const { return lex_.peek(); }  // -1 at the end of the data
  uint8_t get() { return lex_.get(); }
  bool next_is(char c) { return lex_.next_is(c); }
  void expect(char c) { lex_.expect(c); }
  void read_keyword(std::string& out) { lex_.read_keyword(out); }
  std::string_view read_keyword() { return lex_.read_keyword(); }
  size_t read_arguments(char open, char close, ceqn_args& out) {
    return lex_.read_arguments(open, close, out);
  }
  bool read_plain_argument(char open, char close, std::string_view& out) {
    return lex_.read_plain_argument(open, close, out);
  }
  // Reads a "(...)" list of integers: the first `max` arguments into `out`
  // as parse_int reads them (throwing 5 for one that is no number); returns
  // how many arguments the list holds.
  size_t read_int_arguments(int32_t* out, size_t max);
  void skip_group(char open, char close) { lex_.skip_group(open, close); }
  void skip_element_args() { lex_.skip_element_args(); }
  size_t position() const { return lex_.position(); }

  // Reads the attribute block when the next byte is "[" (else all fields 0).
  // Fields outside `accepted_mask` stay 0 and not present. A level outside
  // 0..10, a style outside 0..37 or a spacing class outside 0..10 throws 2.
  void read_attributes(ceq_attrib& out, uint32_t accepted_mask) {
    // Most elements carry no block: that answer needs no call.
    out.clear();
    if (lex_.next_is('[')) read_attribute_block(out, accepted_mask);
  }

  // --- Element level ----------------------------------------------------------
  // One element at the given level: a node (possibly the first of a list of
  // siblings), or null for a token that makes no node (skipped unknown
  // keywords). Nesting deeper than k_max_depth throws vq_err_too_deep.
  ceq* read_element(int32_t level);
  // The loop step every body reader uses: skips blanks; when the next byte is
  // "}" takes it and returns false; otherwise reads one element into `out`
  // (null when the token made no node) and returns true. Testing for "}"
  // before every element keeps a body's closing brace in its place.
  bool read_next_element(int32_t level, ceq*& out) {
    out = nullptr;
    lex_.skip_blanks();
    if (lex_.peek() == '}') {
      lex_.get();
      return false;
    }
    out = read_element(level);
    return true;
  }
  // After "\T" and "\V": the template or glyph with its attribute block applied.
  // A template whose class is unknown or not built has its brace body skipped
  // and gives null. An unsupported glyph becomes the unknown glyph, which
  // keeps the arguments read and writes them back; the first one of a text
  // shows a message.
  ceq* read_template(int32_t level);
  ceq* read_variable(int32_t level);

  // An element of the given kind starts (told by the keyword dispatch).
  void element_starts(int32_t kind) {
    if (depth_ == 1) root_kind_ = kind;
  }
  // A line the multi-line box at the root of a whole text has just read: it
  // gets its automatic styles now, while its nodes are still in the cache,
  // instead of in a second walk over the whole tree.
  void root_line_read(ceq* line);

 private:
  struct row_state {
    ceq* box = nullptr;
    ceq* tail = nullptr;
    row_auto_styler* styler = nullptr;
    int32_t depth = -1;        // the depth the box's children are read at
    ceq* run_first = nullptr;  // the run the last child read made in place
    ceq* run_last = nullptr;
    bool run_styled = false;
  };

 public:
  // The box reader's children: a run of characters read as the next child of
  // `box` is made in place, linked after the box's last child as it grows,
  // and tells its last node, so that the box does not walk a long run again
  // to take it in. With a styler (the root row of a whole text) the run's
  // nodes are given to it as they are made. Until the scope ends.
  class row_scope {
   public:
    row_scope(ceqn_import_mgr& reader, ceq* box, row_auto_styler* styler)
        : reader_(reader), saved_(reader.row_) {
      row_.box = box;
      row_.styler = styler;
    }
    ~row_scope() { reader_.row_ = saved_; }
    row_scope(const row_scope&) = delete;
    row_scope& operator=(const row_scope&) = delete;
    // Before each child is read (a nested box has had its own row since):
    // `tail` is the box's last child so far.
    void next_child(ceq* tail) {
      row_.tail = tail;
      row_.depth = reader_.depth_ + 1;
      reader_.row_ = row_;
    }

   private:
    ceqn_import_mgr& reader_;
    row_state row_;
    row_state saved_;
  };
  // The row's box, its last child and styler for an element read at this
  // depth (nulls unless the box reader reads it as its child).
  ceq* row_parent() const { return depth_ == row_.depth ? row_.box : nullptr; }
  ceq* row_tail() const { return depth_ == row_.depth ? row_.tail : nullptr; }
  row_auto_styler* row_styler() const { return depth_ == row_.depth ? row_.styler : nullptr; }
  // A run made in place: its first and last node, and whether the styler
  // was given its nodes.
  void row_run_made(ceq* first, ceq* last, bool styled) {
    row_.run_first = first;
    row_.run_last = last;
    row_.run_styled = styled;
  }
  // The last node of the run starting at `first` when it was made in
  // place, else null; `styled` tells whether the styler has its nodes.
  ceq* row_run_last(const ceq* first, bool& styled) const {
    const bool made_here = first && first == row_.run_first;
    styled = made_here && row_.run_styled;
    return made_here ? row_.run_last : nullptr;
  }
  // Whether the box read now is the root box of a whole text, whose
  // children get their automatic styles once read.
  bool reads_root_row() const;
  // The root row was styled as it was read: no walk over it afterwards.
  void root_row_styled() { root_row_styled_ = true; }

  // Face name of a "\FONT" index, or null when the text did not define it.
  const std::string* font_name(int32_t index) const;

  // Around the reads an editing command performs: no version alert.
  void set_quiet(bool quiet) { quiet_ = quiet; }

  static constexpr int32_t k_max_depth = k_max_nesting;

 private:
  void attach(std::string_view text);
  void load_pending_defaults() const;
  // Reads the information and setting blocks, or takes what reading them made
  // from the last text this thread read that began with the same head.
  void read_head(std::string_view text);
  bool take_kept_head(std::string_view text);
  void keep_head(std::string_view head) const;
  void read_attribute_block(ceq_attrib& out, uint32_t accepted_mask);
  ceq* read_content(int32_t level);

  native_lexer lex_;
  std::unique_ptr<ceqn_document_settings> owned_settings_;
  ceqn_document_settings* settings_;
  // A reused settings record gets the defaults when first asked for: a
  // kept head's settings are copied over it instead.
  mutable bool defaults_pending_ = false;
  // The kept head (by its number) whose settings the record holds unchanged;
  // 0 when none is known to be.
  mutable uint64_t holds_kept_head_ = 0;
  std::unordered_map<int32_t, std::string> fonts_;  // "\FONT" index -> face
  // The head's "\FONT" lines in their order, and whether reading it told the
  // user anything: only a head read without a word is kept.
  std::vector<std::pair<int32_t, std::string>> head_fonts_;
  bool head_told_ = false;
  int32_t depth_ = 0;
  bool quiet_ = false;
  bool unsupported_glyph_told_ = false;  // once per text
  bool reading_whole_text_ = false;     // in read(): root lines are styled as read
  bool root_lines_styled_ = false;
  int32_t root_kind_ = -1;              // kind of the element read at depth 1
  bool root_row_styled_ = false;
  row_state row_;
  friend class native_information_reader;
  friend class native_settings_reader;
  friend class native_element_reader;
};
