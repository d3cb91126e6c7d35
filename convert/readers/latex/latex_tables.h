#pragma once
// The LaTeX reader's command tables: size commands, commands with their
// option and argument counts, enclosing pairs, math delimiters, colours.
#include <cstdint>
#include <span>
#include <string>

struct latex_command_row {
  const char* name;
  int options;
  int arguments;
  int code;
};

struct latex_enclose_row {
  const char* opening;
  const char* closing;
  int code;
};

struct latex_delimiter_row {
  const char* opening;
  const char* closing;
  int kind;  // 0 "$$", 1 display, 2 inline, 3 MediaWiki
};

// Another name of a symbol command ("\\land" for "\\wedge").
struct latex_alias_row {
  const char* alias;
  const char* command;
};

// An environment read as one of the reader's own: alignat as align, split as
// aligned, the starred matrices as theirs. `argument` 1: a braced argument
// after the opening ("{2}"), 2: an optional one ("[r]"); both are dropped.
struct latex_environment_row {
  const char* name;
  int code;
  const char* as;  // the opening of the environment it is read as
  int argument;
};

// A command the symbol table does not hold: the character it stands for, by
// code point, or the plain text it is written as (":=" for "\\coloneqq").
struct latex_character_row {
  const char* command;
  int32_t code_point;
  const char* text;
};

// A font command of a package read as one of the reader's own ("\\bm" as
// "\\boldsymbol"); `style_lost` names what the reader's own does not show.
struct latex_font_alias_row {
  const char* alias;
  const char* command;
  const char* style_lost;  // null when nothing is lost
};

struct latex_color_row {
  const char* name;
  uint32_t rgb;
};

std::span<const latex_command_row> latex_size_command_table();
std::span<const latex_command_row> latex_command_table();
std::span<const latex_enclose_row> latex_enclose_table();
std::span<const latex_delimiter_row> latex_delimiter_table();
std::span<const latex_color_row> latex_color_table();
std::span<const latex_alias_row> latex_alias_table();
std::span<const latex_environment_row> latex_environment_table();
std::span<const latex_character_row> latex_character_table();
// The italic capital Greek letters ("\\varGamma") and the upright symbol each slants.
std::span<const latex_alias_row> latex_italic_capital_table();
// Relations after "\\not" and their negated forms.
std::span<const latex_alias_row> latex_negation_table();
const latex_character_row* find_latex_character(const std::string& command);
// The font alias row of a command; null when it is none.
const latex_font_alias_row* find_latex_font_alias(const std::string& command);
// The symbol command a command names: itself, or the one its alias stands for.
const char* latex_symbol_name(const char* command);
