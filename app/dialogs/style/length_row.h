#pragma once
// A row of the spacing pages and of the Define Size page: a number field and a unit
// list kept in step with a length_field, whose rules decide what the two show.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/core/dialogs/style/length_field.h"

class CNumEdit;
class wxChoice;
class wxWindow;

class length_row {
 public:
  // `on_focus` runs when the field or the list gains the focus.
  length_row(wxWindow* parent, std::int32_t field_id, std::int32_t list_id, length_field model,
             std::function<void()> on_focus);
  length_row(const length_row&) = delete;
  length_row& operator=(const length_row&) = delete;

  void open(const cunit& stored) { settle(model_.open(stored)); }
  void refill(const cunit& source) { settle(model_.refill(source)); }
  cunit read() const { return model_.read(); }
  // The field's text, as when the user typed it.
  void type(const std::string& text);

  CNumEdit* field() const { return field_; }
  wxChoice* list() const { return list_; }
  const length_field& model() const { return model_; }

 private:
  // The controls show the model; a message the check raised is shown.
  void settle(std::optional<std::int32_t> message);

  length_field model_;
  CNumEdit* field_;
  wxChoice* list_;
};
