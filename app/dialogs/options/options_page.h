#pragma once
// A page of the Import/Export Options sheet: its controls show a working record
// (load) and write it back on OK (store). Check boxes and lists bound to fields of the
// record are kept in tables, so each page lists only its own controls.
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/panel.h>

#include "core/services/import_export_options.h"

class wxCheckBox;
class wxChoice;
class wxSizer;
class wxStaticBoxSizer;

class options_page : public wxPanel {
 public:
  options_page(wxWindow* parent, import_export_option_values& record) : wxPanel(parent), record_(record) {}
  // Record to controls, then the page's own enabling rules.
  virtual void load();
  // Controls to record.
  virtual void store();

 protected:
  using field32 = std::int32_t import_export_option_values::*;
  using field16 = std::int16_t import_export_option_values::*;
  // A check box for a switch (on when the field is 1) in a group.
  wxCheckBox* check(wxStaticBoxSizer* group, int id, const char* text, field32 field);
  wxCheckBox* check(wxStaticBoxSizer* group, int id, const char* text, field16 field);
  // A drop list whose selection is the field's value (no selection: the field stays).
  wxChoice* list(wxStaticBoxSizer* group, int id, const char* label, const std::vector<const char*>& items,
                 field16 field);
  // A check box shown but never written (the field belongs to another page).
  wxCheckBox* shown_only(wxStaticBoxSizer* group, int id, const char* text, field32 field);
  wxStaticBoxSizer* group(wxSizer* parent, const char* title);
  // Rules run after load and on clicks.
  virtual void enable_controls() {}

  import_export_option_values& record_;

 private:
  struct bound_check {
    wxCheckBox* box;
    std::function<std::int32_t&()> field32;
    std::function<std::int16_t&()> field16;
    bool stored;
  };
  struct bound_list {
    wxChoice* box;
    field16 field;
  };
  std::vector<bound_check> checks_;
  std::vector<bound_list> lists_;
};
