#pragma once
// The state of the colour definition dialog without its window: name, model
// and the values in that model, separation, overprint, automatic naming, the
// named-colour choice of the web model, and the preview colour. The dialog
// shows these fields and calls the operations on each control's change.
#include <array>
#include <cstdint>
#include <string>

#include "core/model/color_unit_t.h"

class color_definition {
 public:
  enum mode_t : int { rgb = 0, cmyk = 1, grey = 2, web = 3 };

  // An empty definition: RGB 0, 0, 0, process, default overprint.
  color_definition() = default;
  // A definition on an entry (its model, values, separation, overprint, name).
  explicit color_definition(const color_unit_t& entry);

  // The entry the definition describes: model, separation, overprint, screen
  // colour, name and components; id and tint stay as they were.
  void to_entry(color_unit_t& entry) const;

  // The dialog's start: the named colour of the values in web mode, then the
  // derived values of the mode.
  void initialise();
  // Another model: the colour as it was, converted into the new model's values.
  void change_mode(int new_mode);
  // A value typed into field 0..3: refused above the field's limit (the
  // previous value stays; false). The grey brightness and the web name
  // choice follow.
  bool change_value(int field, std::uint32_t value);
  // The named-colour list's choice: 0 "Custom color", 1..147 a named colour.
  void choose_named(int index);
  // A colour from the system's picker (0xBBGGRR).
  void pick(std::uint32_t colorref);
  void set_auto_naming(bool on);
  void set_separation(int index);
  void set_overprint(int index) { overprint_ = index; }
  void set_name(std::string name) { name_ = std::move(name); }

  int mode() const { return mode_; }
  const std::string& name() const { return name_; }
  std::uint32_t value(int field) const { return values_[static_cast<std::size_t>(field)]; }
  int separation() const { return separation_; }
  int overprint() const { return overprint_; }
  bool auto_naming() const { return auto_naming_; }
  int named_index() const { return named_index_; }
  // The duplicate-name note of the web model ("(Aqua =\n Cyan)"), else empty.
  const std::string& note() const { return note_; }
  std::uint32_t preview() const { return preview_; }
  // 255 for RGB and web, 100 for CMYK and grey (field 3: 255 only in RGB).
  std::uint32_t limit(int field) const;
  // The unit text after a field: "%" or, in web mode, "(0x%02X)" of the value.
  std::string unit_text(int field) const;
  // The label before a field ("Red :", "Cyan :", "Black :", "Brightness :"...).
  std::string label(int field) const;
  // How many value fields the mode shows.
  int field_count() const;
  // Separation and overprint can be chosen (not for grey).
  bool separation_enabled() const { return mode_ != grey; }

  // The preview colour of the values (0xBBGGRR).
  std::uint32_t compute_preview() const;
  // The automatic name of the values.
  std::string auto_name() const;

 private:
  void values_changed();
  void match_named();
  int mode_ = rgb;
  std::string name_;
  std::string saved_name_;
  std::array<std::uint32_t, 4> values_{};
  int separation_ = 0;
  int overprint_ = 0;
  bool auto_naming_ = false;
  int named_index_ = 0;
  int last_named_choice_ = 0;
  std::string note_;
  std::uint32_t preview_ = 0;
};
