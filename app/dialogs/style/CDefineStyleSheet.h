#pragma once
// "Equation Preferences": the Define Style sheet over the active document, with its
// pages Define Spacing, Define Style, Define Size and Define Shape, and six buttons of
// its own: OK commits the pages as one undoable step, Preview shows them in the
// document, Cancel (also Escape and the window's close box) puts the opening settings
// back, Make Default writes them as the default settings file, Use Default and
// Factory Setting refill the pages from that file or the built-in values. Return
// anywhere is OK.
#include <cstdint>
#include <memory>

#include <wx/dialog.h>

#include "app/core/dialogs/style/define_style_session.h"

class CDefineShapePage;
class CDefineSizePage;
class CDefineSpacingPage;
class CDefineStylePage;
class CVelmorantDoc;
class wxNotebook;

class CDefineStyleSheet : public wxDialog {
 public:
  // The page numbers of the notebook.
  enum page : std::int32_t { spacing_page = 0, style_page = 1, size_page = 2, shape_page = 3 };
  // The buttons.
  enum button : int { id_factory = 1, id_make_default = 2, id_use_default = 3, id_ok = 4, id_cancel = 5,
                      id_preview = 6 };

  // `doc` is the active document with a view, or null: the sheet then shows no
  // buttons and changes nothing. A start page other than 1, 2 or 3 is page 0.
  CDefineStyleSheet(wxWindow* parent, CVelmorantDoc* doc, std::int32_t start_page);
  ~CDefineStyleSheet() override;

  void OnFactorySetting();
  void OnMakeDefault();
  void OnUseDefault();
  void OnOkButton();
  void OnCancelButton();
  void OnPreview();
  // What the pages show, as the session reads it (nothing without a document).
  style_sheet_controls ReadControls() const;

  wxNotebook* pages() const { return pages_; }
  CDefineSpacingPage* spacing() const { return spacing_; }
  CDefineStylePage* style() const { return style_; }
  CDefineSizePage* size() const { return size_; }
  CDefineShapePage* shape() const { return shape_; }
  const define_style_session& session() const { return *session_; }

 private:
  void refill(const style_refill& source);
  void add_buttons();
  void OnKey(wxKeyEvent& e);

  std::unique_ptr<define_style_session> session_;
  wxNotebook* pages_ = nullptr;
  CDefineSpacingPage* spacing_ = nullptr;
  CDefineStylePage* style_ = nullptr;
  CDefineSizePage* size_ = nullptr;
  CDefineShapePage* shape_ = nullptr;
};

// The menu commands and the spacing palette's item: the sheet over the active document
// on a page (0 spacing, 1 style, 2 size, 3 shape).
void run_define_style_sheet(wxWindow* parent, std::int32_t start_page);
