#pragma once
// The view of a document: the window in which its equation is shown and
// edited. It is the renderer of the editor (off-screen image, caret and
// selection) and keeps the scroll bars in step with the editor's scroll origin.
// Drawing goes into a backing image of the window (the "view DC"), whose window
// origin is (-3, -3); the window shows that image.
#include <cstdint>
#include <memory>

#include <wx/docview.h>

#include "app/core/context/document_view.h"
#include "editor/ceqn_draw.h"

class CChildFrame;
class CViewCanvas;
class CVelmorantDocument;
class ceqn_editor;
namespace vq::platform {
class dc;
}

class CVelmorantView : public wxView, public document_view {
  wxDECLARE_DYNAMIC_CLASS(CVelmorantView);

 public:
  static constexpr std::int32_t k_margin = 3;

  CVelmorantView();
  ~CVelmorantView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  bool OnClose(bool delete_window) override;
  void OnDraw(wxDC* dc) override;
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;
  wxPrintout* OnCreatePrintout() override;

  CVelmorantDocument* document() const;
  ceqn_editor* editor() const;
  ceqn_draw& renderer() { return renderer_; }
  CViewCanvas* canvas() const { return canvas_; }
  CChildFrame* child_frame() const { return child_; }

  // The backing image of the window with the window origin (-3, -3); null when
  // the window has no size yet.
  vq::platform::dc* GetViewDC();
  // Lays the equation out, scrolls to the caret, sets the scroll bars, renders
  // and copies the image to the window (the caret is left to the caller).
  std::int32_t UpdateLayout();
  // Hide the caret, copy the image, show the caret, and show the window.
  void repaint();
  // Render first, then repaint.
  void render_and_repaint();
  // The document's full refresh: relayout, scroll to the caret, scroll bars,
  // a render of every node and a repaint, and the frame's format bars.
  void refresh();
  // The local refresh of the format commands: relayout, scroll to the caret,
  // render, repaint, scroll sizes and positions.
  void local_refresh();
  // Scroll sizes (equation + 3) and positions (the editor's scroll origin).
  void update_scroll_bars(bool margin = true);
  // The equation's zoom changed elsewhere: full layout, caret, scroll, repaint.
  void zoom_changed();
  // Another view became the active one: "AutoSaveWhenSuspended" may save this
  // view's document or update its container.
  void Suspend();
  // The document's title changed: the notebook page shows it.
  void title_changed();
  void OnChangeFilename() override { title_changed(); }

  // document_view: render, copy with the caret hidden around it; scroll bars.
  void redraw() override;
  void rescroll() override;

 private:
  // No longer the active view; the core document forgets it.
  void forget();
  // Renders the off-screen image with the document's drawing aids.
  void render_image();

  ceqn_draw renderer_;
  CChildFrame* child_ = nullptr;
  CViewCanvas* canvas_ = nullptr;
};
