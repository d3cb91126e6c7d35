/*
 * Looks up the main frame, view and document anew on each call, each step resting on the one
 * before: without a frame there is no view, and without a view no document. dynamic_cast turns an
 * object of an unrelated class into null as well.
 */
#include "app/window_accessors.h"

#include <wx/app.h>
#include <wx/docview.h>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/main_frame_interface.h"

main_frame_interface* get_main_frame() {
  if (!wxTheApp) return nullptr;
  return dynamic_cast<main_frame_interface*>(wxTheApp->GetTopWindow());
}

CVelmorantView* get_active_view() {
  if (!get_main_frame()) return nullptr;
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  return manager ? dynamic_cast<CVelmorantView*>(manager->GetCurrentView()) : nullptr;
}

CVelmorantDocument* get_active_document() {
  CVelmorantView* view = get_active_view();
  return view ? dynamic_cast<CVelmorantDocument*>(view->GetDocument()) : nullptr;
}

void hide_palette_popups(std::int32_t flags) {
  if (main_frame_interface* frame = get_main_frame()) frame->HidePalettePopups(flags);
}
