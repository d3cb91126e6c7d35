#include "platform/wx/mini_frame_title.h"

#include <glib-object.h>

#include <wx/minifram.h>
#include <wx/weakref.h>

namespace vq::platform {
namespace {

// The head of the toolkit's button event (GdkEventButton), as the toolkit lays it out.
struct button_event_head {
  int type;
  void* window;
  gint8 send_event;
  guint32 time;
  double x;
  double y;
};
constexpr int k_double_button_press = 5;  // GDK_2BUTTON_PRESS

// The widget's top-level widget, and whether the event is the widget's own (not one
// of a window inside it).
GObject* top_level_of(GObject* widget) {
  GObject* top = widget;
  g_object_ref(top);
  for (;;) {
    GObject* parent = nullptr;
    g_object_get(top, "parent", &parent, nullptr);
    if (parent == nullptr) return top;
    g_object_unref(top);
    top = parent;
  }
}

bool own_event(GObject* widget, const button_event_head& event) {
  GObject* window = nullptr;
  g_object_get(widget, "window", &window, nullptr);
  const bool own = window != nullptr && static_cast<void*>(window) == event.window;
  if (window != nullptr) g_object_unref(window);
  return own;
}

gboolean on_button_press(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
  if (count < 2 || !G_VALUE_HOLDS_OBJECT(&values[0])) return TRUE;
  const auto* event = static_cast<const button_event_head*>(g_value_get_boxed(&values[1]));
  if (event == nullptr || event->type != k_double_button_press) return TRUE;
  auto* widget = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (widget == nullptr || !own_event(widget, *event)) return TRUE;
  GObject* top = top_level_of(widget);
  for (wxWindow* w : wxTopLevelWindows) {
    auto* frame = dynamic_cast<wxMiniFrame*>(w);
    if (frame != nullptr && static_cast<void*>(frame->GetHandle()) == static_cast<void*>(top)) {
      static_cast<mini_frame_title_watch*>(data)->title_double_clicked(*frame, event->y);
      break;
    }
  }
  g_object_unref(top);
  return TRUE;  // the hook stays
}

}  // namespace

mini_frame_title_watch::mini_frame_title_watch(std::function<void(wxMiniFrame&)> handler)
    : handler_(std::move(handler)) {
  const GType widget_type = g_type_from_name("GtkWidget");
  if (widget_type == 0) return;
  g_type_class_unref(g_type_class_ref(widget_type));  // the class holds the signal
  signal_ = g_signal_lookup("button-press-event", widget_type);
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
