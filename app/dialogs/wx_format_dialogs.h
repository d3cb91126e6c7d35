#pragma once
// The dialogs of a document's format and template commands, as the window shows them:
// alignments with preview, fence height and types, matrix, sizes. The Equation
// Preferences sheet stays with the dialogs it had.
#include <memory>

#include "app/document_host.h"

class ceqn_editor;
class editor_port;
class template_commands;
class wxWindow;

class wx_format_dialogs : public document_dialogs {
 public:
  // `others` answers what these dialogs leave to it.
  wx_format_dialogs(wxWindow* parent, template_commands& templates, editor_port& port, ceqn_editor& editor,
                    document_host& host, std::unique_ptr<document_dialogs> others);
  ~wx_format_dialogs() override;
  std::optional<float> other_size() override;
  std::optional<std::int32_t> size_unit(std::int32_t current) override;
  void define_style_sheet(std::int32_t page) override;
  std::optional<std::int32_t> fence_alignment(std::int32_t current) override;
  std::optional<std::int32_t> template_alignment(std::int32_t current) override;
  std::int32_t largeop_alignment(std::int32_t current) override;
  std::optional<std::pair<std::int32_t, std::int32_t>> script_alignment(std::int32_t size_class,
                                                                      std::int32_t alignment,
                                                                      std::int32_t second) override;
  void adjust_fence_height(std::int32_t level, ceq* fence) override;
  std::optional<std::pair<std::int32_t, std::int32_t>> fence_types() override;
  ceq* matrix(ceq* old_matrix) override;
  void line_spacing() override;

 private:
  wxWindow* parent_;
  template_commands& templates_;
  editor_port& port_;
  ceqn_editor& editor_;
  document_host& host_;
  std::unique_ptr<document_dialogs> others_;
  float other_size_ = 12.0f;  // the last size the Other Size dialog gave
};
