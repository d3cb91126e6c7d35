#pragma once
// Repairs the MathML that the Office Math stylesheet writes before the MathML
// reader sees it: the text of runs cut into tokens, a function name written
// twice, several runs where one argument is meant (square roots, accents,
// limits and scripts), and "mi" texts that start with two blanks and an
// ampersand.
#include <cstdint>
#include <string>

#include "convert/tree/xml/CMlXMLDocument.h"

class word_import_log;

class mathml_fixups {
 public:
  mathml_fixups(word_import_log& log, int16_t platform_word) : log_(log), platform_(platform_word) {}

  bool parse(const std::string& mathml);  // false: code 10
  // Applies the five passes and writes the result as UTF-8 (no declaration).
  bool run(std::string& out);

 private:
  // The text of each run the stylesheet handed over whole, cut into its tokens.
  void split_runs(CMlXMLNode node);
  void remove_duplicate_function_names(CMlXMLNode node);
  bool contains_function_name(const CMlXMLNode& node) const;
  void group_msqrt_children(CMlXMLNode node);
  void group_underover(CMlXMLNode node);
  void group_scripts(CMlXMLNode node);
  void strip_mi_prefix(CMlXMLNode node);
  // Moves children [first, last) of `element` into a new mrow; returns it.
  CMlXMLNode make_group(CMlXMLNode element, int first, int last);
  bool accent_has_template(const CMlXMLNode& element, bool over) const;

  word_import_log& log_;
  int16_t platform_;
  CMlXMLDocument document_;
  CMlXMLNode root_;
};

bool is_office_function_name(const std::string& text);
