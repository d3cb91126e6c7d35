#pragma once
// The dialogs of the document's format and template commands, as small dialogs
// of the toolkit: a choice among the alignments, a number for sizes and heights.
#include "app/document_host.h"

class wxWindow;
class template_commands;

class wx_document_dialogs : public document_dialogs {
 public:
  wx_document_dialogs(wxWindow* parent, template_commands& templates) : parent_(parent), templates_(templates) {}
  std::optional<float> other_size() override;
  std::optional<std::int32_t> size_unit(std::int32_t current) override;
  void define_style_sheet(std::int32_t page) override;
  std::optional<std::int32_t> fence_alignment(std::int32_t current) override;
  std::optional<std::int32_t> template_alignment(std::int32_t current) override;
  std::int32_t largeop_alignment(std::int32_t current) override;
  std::optional<std::pair<std::int32_t, std::int32_t>> script_alignment(std::int32_t size_class, std::int32_t alignment,
                                                                      std::int32_t second) override;
  void adjust_fence_height(std::int32_t level, ceq* fence) override;
  std::optional<std::pair<std::int32_t, std::int32_t>> fence_types() override;
  ceq* matrix(ceq* old_matrix) override;
  void line_spacing() override;

 private:
  wxWindow* parent_;
  template_commands& templates_;
};
