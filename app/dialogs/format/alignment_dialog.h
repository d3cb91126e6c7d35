#pragma once
// The pattern of the alignment dialogs (fence, template, large operator): one radio
// per code, a live "&Preview", "&Factory Setting", "&Make Default" (a profile key)
// and, for fences, "&Use Default"; OK applies the code and Cancel puts the opening
// code back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxRadioButton;

struct alignment_dialog_spec {
  std::string caption;
  std::vector<std::string> choices;  // by code
  std::string default_key;           // "valign", "ralign", "lopalign"
  std::int32_t factory_code = 0;
  std::int32_t default_fallback = 0;  // the key's default
  std::string note;                   // a line under the choices, may be empty
  // The code "&Make Default" writes for the radios' state (-1: write nothing).
  std::function<std::int32_t(std::int32_t checked)> default_to_write;
  bool use_default_button = false;    // "&Use Default": the Fence Alignment dialog only
};

// The three dialogs.
alignment_dialog_spec fence_alignment_spec();
alignment_dialog_spec template_alignment_spec();  // "&Make Default" also sets the in-memory default
alignment_dialog_spec large_operator_alignment_spec();

class alignment_dialog : public wxDialog {
 public:
  // `apply` previews a code on the document (Preview, OK, Cancel).
  alignment_dialog(wxWindow* parent, alignment_dialog_spec spec, std::int32_t code,
                   std::function<void(std::int32_t)> apply);
  std::int32_t code() const { return code_; }
  // The code of the first checked radio, -1 when none is.
  std::int32_t checked() const;
  void select(std::int32_t code);
  wxRadioButton* radio(std::int32_t code) const { return radios_[static_cast<std::size_t>(code)]; }

  void factory_setting();
  void use_default();
  void make_default();
  void preview();

 private:
  alignment_dialog_spec spec_;
  std::function<void(std::int32_t)> apply_;
  std::vector<wxRadioButton*> radios_;
  wxRadioButton* no_choice_ = nullptr;
  std::int32_t code_;
  std::int32_t opened_with_;
};
