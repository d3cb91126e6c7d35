#pragma once
// The Plain TeX writer: an equation's node tree as TeX text in the system's
// own Plain TeX dialect (what the direct TeX reader reads back), grouped by
// the nodes' explicit attributes.
#include <cstdint>
#include <string>

class ceq;
class ceqn;
class ceqn_editor;
class mystring;

// Roots with an index written "\sqrt[3]{x}" instead of "\root{3}\of{x}":
// process-wide, set by the clipboard writer before each TeX copy and kept.
bool plain_tex_bracket_root();
void set_plain_tex_bracket_root(bool on);

// "$$", the root box, "$$" appended to `out`; nothing for a document without root.
void write_plain_tex(std::string& out, const ceqn& doc);
void write_plain_tex(mystring* out, ceqn_editor* editor);

class plain_tex_writer {
 public:
  // Explicit-attribute bits that form groups, and those whose group is braced.
  static constexpr uint32_t group_bits = 0x1007E;
  static constexpr uint32_t braced_bits = 0x1007A;

  plain_tex_writer(const ceqn& doc, std::string& out, bool bracket_root);

  void write_box(const ceq* box, bool top_level, bool braces);
  void write_multibox(const ceq* box, bool top_level, bool braces);
  // A box child of a template: braced.
  void write_child_box(const ceq* node);
  void write_node(const ceq* node);
  // Writes the siblings from `first` up to `stop` (all when null) grouped by
  // the bits of `group`; returns the first node not written.
  const ceq* write_run_group(const ceq* first, const ceq* stop, uint32_t group, const ceq* reference);
  const ceq* write_function_word(const ceq* first, const ceq* stop);
  void write_char(const ceq* node);
  void write_accent_command(const ceq* accent);
  void write_integral_signs(const ceq* node);
  void write_matrix(const ceq* matrix);
  void write_template(const ceq* node);  // plain_tex_templates.cpp

  const ceqn& doc() const { return doc_; }
  std::string& out() { return out_; }
  bool bracket_root() const { return bracket_root_; }

 private:
  // Writes the attribute words of a box (steps of write_box); true when a
  // brace was opened.
  bool write_box_commands(const ceq* box, bool top_level, bool braces);
  const ceq* write_run(const ceq* first, const ceq* stop, uint32_t group, uint32_t other);
  void write_plain_code(const ceq* node);
  void write_accent_prefix(const ceq* first_accent);
  void write_accent_suffix(const ceq* first_accent);

  const ceqn& doc_;
  std::string& out_;
  bool bracket_root_;
};
