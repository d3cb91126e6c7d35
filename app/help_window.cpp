/*
 * Shows the shortcut page in a single frame. show makes the frame on the first call and raises the
 * same one afterwards, through a static pointer that the destructor clears, so a later show builds
 * a new frame with a freshly made page. The parent passed to show matters only when a frame is
 * made.
 */
#include "app/help_window.h"

#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

#include "app/bar_layout.h"
#include "app/floating_bar_bounds.h"
#include "app/help_pages.h"
#include "app/shell_service.h"

namespace {

help_window*& open_window() {
  static help_window* window = nullptr;
  return window;
}

}  // namespace

help_window::help_window(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, "Velmorant Shortcut Keys", wxDefaultPosition, wxSize(640, 560),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT) {
  page_ = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
  page_->SetPage(wxString::FromUTF8(shortcut_keys_page()));
  // The handler does not skip the event, so wxHtmlWindow takes the click as handled and does not
  // load the address into this window itself.
  page_->Bind(wxEVT_HTML_LINK_CLICKED, [](wxHtmlLinkEvent& e) {
    open_web_address(e.GetLinkInfo().GetHref().utf8_string());
  });
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(page_, 1, wxEXPAND);
  SetSizer(sizer);
  // Over the main window's middle, wholly on its screen: placed by the desktop,
  // its foot could stand past the screen's edge.
  if (parent != nullptr) {
    const screen_rect r = fit_over_window(screen_rect_of(GetRect()), screen_rect_of(parent->GetRect()),
                                          screen_rect_of(usable_area_of(*parent)));
    // The rectangle holds edges, so width and height are differences.
    SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

help_window::~help_window() {
  if (open_window() == this) open_window() = nullptr;
}

help_window* help_window::show(wxWindow* parent) {
  help_window*& window = open_window();
  if (window == nullptr) window = new help_window(parent);
  window->Show();
  window->Raise();
  return window;
}

help_window* help_window::shown() { return open_window(); }
