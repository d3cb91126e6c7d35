#pragma once
// The LaTeX reader's command tables: size commands, commands with their
// option and argument counts, enclosing pairs, math delimiters, colours.
#include <cstdint>
#include <span>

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
// The symbol command a command names: itself, or the one its alias stands for.
const char* latex_symbol_name(const char* command);
