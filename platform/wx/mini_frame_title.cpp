#include "platform/wx/mini_frame_title.h"

#include <gtk/gtk.h>

#include <wx/minifram.h>
#include <wx/weakref.h>

namespace vq::platform {
namespace {

gboolean on_button_press(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
  if (count < 2 || !G_VALUE_HOLDS(&values[0], GTK_TYPE_WIDGET) || !G_VALUE_HOLDS(&values[1], GDK_TYPE_EVENT)) {
    return TRUE;
  }
  const auto* event = static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]));
  if (event == nullptr || event->type != GDK_2BUTTON_PRESS) return TRUE;
  auto* widget = GTK_WIDGET(g_value_get_object(&values[0]));
  // The press on the widget's own window, not on a window inside it.
  if (widget == nullptr || gtk_widget_get_window(widget) != event->button.window) return TRUE;
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  for (wxWindow* w : wxTopLevelWindows) {
    auto* frame = dynamic_cast<wxMiniFrame*>(w);
    if (frame != nullptr && frame->GetHandle() == top) {
      static_cast<mini_frame_title_watch*>(data)->title_double_clicked(*frame, event->button.y);
      break;
    }
  }
  return TRUE;  // the hook stays
}

}  // namespace

mini_frame_title_watch::mini_frame_title_watch(std::function<void(wxMiniFrame&)> handler)
    : handler_(std::move(handler)) {
  g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));  // the class holds the signal
  signal_ = g_signal_lookup("button-press-event", GTK_TYPE_WIDGET);
  if (signal_ != 0) hook_ = g_signal_add_emission_hook(signal_, 0, &on_button_press, this, nullptr);
}

mini_frame_title_watch::~mini_frame_title_watch() {
  if (hook_ != 0) g_signal_remove_emission_hook(signal_, hook_);
}

void mini_frame_title_watch::title_double_clicked(wxMiniFrame& frame, double y) {
  if (y < 0 || y >= frame.m_miniEdge + frame.m_miniTitle) return;
  // Not inside the toolkit's signal: what the handler does may destroy the frame.
  wxWeakRef<wxMiniFrame> target(&frame);
  frame.CallAfter([this, target] {
    if (target) handler_(*target);
  });
}

}  // namespace vq::platform
