#pragma once
// The Define Style sheet without its window: the backup copy of the document's
// settings taken when the sheet opens, the working copy its pages are read into, and
// what each of its six buttons does to the document. The window reads its pages into
// a style_sheet_controls record and refills them from a style_refill.
//
// While the sheet is open the document changes only through Preview, Make Default and
// Cancel, and through three live edits of the pages (gap cells and option bits of the
// TeX rule page, the integral-size option and the full size of the Define Size page).
// OK folds those changes into its undoable action; Cancel puts everything back.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/dialogs/style/shape_values.h"
#include "app/core/dialogs/style/style_sheet_settings.h"

class CVelmorantDoc;

// What the sheet reads from its pages; a page without a window gives nothing.
struct style_sheet_controls {
  // Every row of the spacing pages: (parameter index, length).
  std::vector<std::pair<std::int32_t, cunit>> spacing_rows;
  std::optional<bool> under_over_script_gaps;  // the scripts-after-templates check box: 143
  std::optional<std::int32_t> baseline_position;  // the export page's choice (-1 none): 121
  // The Define Style page: its style copy and the font-set list's position.
  std::optional<std::array<ceqn_style, k_style_count>> styles;
  std::int32_t font_set = -1;
  // The Define Size page, by size index.
  std::optional<std::array<cunit, k_size_count>> sizes;
  // The Define Shape page: list positions and the five spin values.
  struct shape_controls {
    std::int32_t space_position = 0;
    std::int32_t shift_space_position = 7;
    std::int32_t sum_position = 1;
    std::int32_t integral_position = 0;
    arrow_head_values head;
    std::int32_t arrow_preset = 0;
  };
  std::optional<shape_controls> shape;
};

// What Factory Setting and Use Default put into the pages.
struct style_refill {
  std::array<cunit, k_size_count> sizes;
  std::array<ceqn_style, k_style_count> styles;
  std::array<cunit, k_spacing_count> spacings;
  std::int32_t font_set = 0;  // the font-set list's position
  std::int32_t gaps[k_gap_rows][k_gap_columns] = {};
  std::int32_t space_code = 5;
  std::int32_t shift_space_code = 6;
  std::int32_t sum_shape = 2;
  std::int32_t integral_shape = 1;
  ceqn_glyph left_arrowhead;

  std::int32_t option_bits() const { return gaps[k_gap_rows - 1][k_gap_columns - 1]; }
};

class define_style_session {
 public:
  // `doc` is the active document, null when there is none or it has no view: the sheet
  // then changes nothing.
  explicit define_style_session(CVelmorantDoc* doc);

  CVelmorantDoc* document() const { return doc_; }
  const style_sheet_settings& backup() const { return backup_; }
  const style_sheet_settings& working() const { return working_; }
  std::int32_t font_set_choice() const { return font_set_choice_; }

  // The pages into the working copy; the space-bar codes also go to the profile at once.
  void read_controls(const style_sheet_controls& controls);
  // OK: one undoable step for sizes, styles, spacings and gaps; the rest besides it.
  void ok(const style_sheet_controls& controls);
  // The working copy into the document without undo (its gaps are already there).
  void preview(const style_sheet_controls& controls);
  // The backup copy back into the document and the user settings.
  void cancel();
  // The Define Size page's full size, into the document as soon as its field is left:
  // every percent length is taken against it. Ignored once OK or Cancel ended the
  // sheet, so that a field losing the focus as the window goes cannot undo them.
  void live_full_size(const cunit& size);
  // The working copy into the document and the default settings file; false (after a
  // message) when the file could not be written.
  bool make_default(const style_sheet_controls& controls);

  // The built-in defaults.
  static style_refill factory_source();
  // The default settings file of the style-set folder read over the built-in defaults;
  // the built-in defaults when there is no such file; nothing when it cannot be read.
  std::optional<style_refill> default_file_source() const;
  // The settings of a native text over the built-in defaults; the space-bar codes from
  // the profile.
  static style_refill refill_from_settings(std::string_view text);
  // A refill's gap table into the document and the working copy.
  void take_refill_gaps(const style_refill& source);

 private:
  // The shape's and font names' part of OK and Preview, and the space-bar codes.
  void install_untracked(std::int32_t arrow_preset);
  void settings_changed();

  CVelmorantDoc* doc_;
  style_sheet_settings backup_;
  style_sheet_settings working_;
  std::int32_t font_set_choice_ = -1;
  std::int32_t arrow_preset_ = 0;
  // The full size as the sheet last installed it (opening, Preview, Make Default): what
  // the document held before the page's live edits, and what OK's undo step keeps.
  cunit installed_full_size_;
  bool ended_ = false;
};
