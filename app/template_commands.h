#pragma once
// The document's template commands: alignment of multi-line boxes and matrix
// rows, fences (alignment, height, type), vertically aligned templates, large
// operators, script boxes, integral height and limit position, matrices, rules
// between lines and line spacing. Nearly all act on the nearest template of the
// right kind around the caret and refuse while a block selection exists.
#include <cstdint>
#include <span>

#include "app/command_table.h"

class ceq;
class ceqn_editor;
class document_host;
class editor_port;

class template_commands {
 public:
  template_commands(editor_port& port, document_host& host) : port_(port), host_(host) {}

  void add_to(command_table& table);

  // Operations the dialogs call to preview or apply their values.
  void ApplyFenceAlignment(std::int32_t alignment);
  void ApplyRootAlignment(std::int32_t alignment);
  void ApplyLargeOpAlignment(std::int32_t alignment);
  void ApplyFenceHeight(std::int32_t level);
  void ApplyHorizontalFenceHeight(std::int32_t level);

  // The template subtype families.
  static std::span<const std::int32_t> fences();
  static std::span<const std::int32_t> typed_fences();
  static std::span<const std::int32_t> vertical_templates();
  static std::span<const std::int32_t> large_operators();
  static std::span<const std::int32_t> script_boxes();
  static std::span<const std::int32_t> integrals_with_glyph();
  static std::span<const std::int32_t> limit_holders();
  static std::span<const std::int32_t> horizontal_fences();

  // The nearest template of a family around the caret (the item before the
  // caret, else the current box, and their ancestors); null when none.
  static ceq* enclosing(const ceqn_editor& ed, std::span<const std::int32_t> family);

 private:
  ceqn_editor& ed() const;
  bool block() const;
  ceq* around(std::span<const std::int32_t> family) const { return enclosing(ed(), family); }
  void add_alignments(command_table& t);
  void add_fences(command_table& t);
  void add_templates(command_table& t);
  void add_matrices(command_table& t);
  void add_lines(command_table& t);
  // Add Line Above / Below: the rule type for a line, or 0 to remove the rule it has.
  std::int32_t rule_type_for(const ceq* line) const;

  editor_port& port_;
  document_host& host_;
};
