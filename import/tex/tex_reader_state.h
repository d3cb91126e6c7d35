#pragma once
// The state of one TeX parse: the input text and the lexer's place in it,
// the environment stack of font levels, the "\font" definitions, the parser's
// error counters and the result. One process-wide instance (one parse at a
// time, on the UI thread), behind `get_tex_reader`.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ceq;

// One level of the environment: the font that new nodes take.
struct yyenv_t {
  std::string face;      // empty: no face given
  int32_t face_flags = 0;  // bit 0 bold, bit 1 italic
  float size = 0.0f;     // points; 0: no size given
};

// What the line pass (tex_line_pass.h) would still have to do with a list
// that becomes part of a line.
enum class tex_line_work : uint8_t {
  unknown,     // anything: the whole pass
  none,        // no infix or large operator and no box among its own nodes
  boxes_only,  // boxes to dissolve, but no operator
};

// One parser stack entry's value. For a token it is the lexer's value slot as
// the token was read; for a nonterminal its result.
struct tex_value {
  int32_t symbol = 0;        // the grammar symbol the entry stands for
  ceq* node = nullptr;       // result node (owned while on the stack)
  int32_t number = 0;        // symbol id, count, index, thickness, prime, size; a token for left_word and the like
  bool lines_box = false;    // `node` is the multi-line box of line breaks holding the lines so far
  ceq* last_line = nullptr;  // with `lines_box`: its last line (lines are appended there)
  ceq* first_item = nullptr; // a list of several nodes (a line, a run): its first node (`node` is its last)
  tex_line_work line_work = tex_line_work::unknown;  // of a list of several nodes, when its maker knows
  std::string text;          // the characters of a run or word, whole

  void set_text(const char* bytes, size_t n) { text.assign(bytes, n); }
};

// Style flag bits.
inline constexpr uint16_t tex_style_math = 0x1;  // "\mathstyle" since the last "{"
inline constexpr uint16_t tex_style_size = 0x2;  // a size-style word since the last "{"

class tex_reader_state {
 public:
  tex_reader_state() = default;
  ~tex_reader_state();
  tex_reader_state(const tex_reader_state&) = delete;
  tex_reader_state& operator=(const tex_reader_state&) = delete;

  // For one parse: position, previous token, mode, environment, definitions
  // and result back to the start (the input text stays).
  void init();
  // Releases the per-parse state that is left.
  void cleanup();
  // The parsed equation; the caller owns it afterwards.
  ceq* take_result();

  // Environment: push a level, its top (pushing one when empty), pop.
  yyenv_t& push_level(yyenv_t level);
  yyenv_t& top_level();
  void pop_level();

  std::string input;
  size_t position = 0;
  int32_t previous = 0;  // last token handed out, 0 after init
  bool started = false;
  bool math_mode = false;
  uint16_t style_flags = 0;
  // After a "...withdelims" word: the tokens still to be read as its two
  // delimiters, and whether a thickness follows them ("\abovewithdelims").
  int32_t delimiters_due = 0;
  bool thickness_due = false;
  std::vector<yyenv_t> levels;
  std::map<std::string, std::string> definitions;  // name without backslash -> text
  ceq* result = nullptr;                           // owned until taken
  tex_value slot;                                  // the lexer's value slot

  // Parser counters (read by the entry and by cleanup).
  int32_t error_count = 0;
  int32_t recovery = 0;
  bool drop_lookahead = false;  // an error rule asked to forget the pending token
  bool too_deep = false;        // operators nested beyond the line pass's limit
  bool stack_full = false;      // the text nests past what the parser's stacks hold
  // The root the last reduction of a whole text finished (its reader bits
  // cleared) and the depth it measured on the way, so the tree is not
  // walked again for it.
  const ceq* finished_root = nullptr;
  int32_t finished_depth = 0;
};

tex_reader_state& get_tex_reader();
// Tests: a fresh reader (input empty, no result).
void reset_tex_reader();
