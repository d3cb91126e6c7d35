#include "platform/wx/scroll_bar_room.h"

#include <glib-object.h>

#include <wx/scrolbar.h>
#include <wx/window.h>

namespace vq::platform {
namespace {

// GTK's scroll bar policies (GtkPolicyType): shown when the content is larger than
// the window, and never shown while the content still scrolls.
constexpr int k_bars_when_needed = 1;
constexpr int k_bars_never_shown = 3;

// The smallest vertical scroll bar of the toolkit's theme: its thickness and length.
wxSize smallest_scroll_bar(wxWindow& parent) {
  static const wxSize smallest = [&parent] {
    auto* probe = new wxScrollBar(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    probe->Hide();
    const wxSize size = probe->GetBestSize();
    probe->Destroy();
    return size;
  }();
  return smallest;
}

}  // namespace

void show_scroll_bars_that_fit(wxWindow& window) {
  // A window with scroll bars is a scrolled window of the toolkit.
  GObject* scrolled = G_OBJECT(window.GetHandle());
  if (!scrolled || !g_object_class_find_property(G_OBJECT_GET_CLASS(scrolled), "vscrollbar-policy")) return;
  const wxSize bar = smallest_scroll_bar(window);
  // Both bars shown: each runs along one side, less the other's thickness.
  const int needed = bar.y + bar.x;
  const wxSize size = window.GetSize();
  const int policy = size.x >= needed && size.y >= needed ? k_bars_when_needed : k_bars_never_shown;
  int now = -1;
  g_object_get(scrolled, "vscrollbar-policy", &now, nullptr);
  if (now != policy) g_object_set(scrolled, "hscrollbar-policy", policy, "vscrollbar-policy", policy, nullptr);
}

}  // namespace vq::platform
