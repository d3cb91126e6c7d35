#pragma once
// TeX's accents and letters of text ("\\\"{o}", "\\c{c}", "\\L", "\\ss"): the
// characters they make, in text and in math.
#include <string>
#include <string_view>

struct LatexCommand;

struct latex_text_accent {
  const char* command;
  char32_t mark;             // the combining mark
  char32_t spacing;          // the accent alone ("\\\"{}")
  const char* bases;         // the letters Unicode has precomposed with the mark ...
  const char16_t* composed;  // ... and those characters, in the same order
};

// The accent a command stands for; null when it is none.
const latex_text_accent* find_latex_text_accent(std::string_view command);

// The accent over a base text (UTF-8): over its first character, that
// character precomposed where Unicode has it, else followed by the combining
// mark; the rest of the base follows. The accent alone over no base.
std::string latex_accented_text(const latex_text_accent& accent, std::string_view base);

// The accent over the element after it (null: none), a letter, a group of
// letters or a dotless "\\i" or "\\j": the characters in `text`. False when the
// element is anything else, which is read as it stands.
bool latex_accent_over(const latex_text_accent& accent, const LatexCommand* base, std::string& text);

// The letter a command of TeX's other alphabets stands for ("\\o", "\\L",
// "\\ss", "\\ae"); 0 when it is none.
char32_t find_latex_text_letter(std::string_view command);
