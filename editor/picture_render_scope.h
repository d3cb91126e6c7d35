#pragma once
// The document borrowed for one picture (an exported or copied bitmap or
// metafile, the EPS preview): laid out at the picture's zoom with the editing
// aids off (the marks of spaces and other invisible items, the frames of empty
// slots), and given back at its own zoom with both aids as they were.
#include <cstdint>

#include "editor/ceqn_editor.h"

class picture_render_scope {
 public:
  picture_render_scope(ceqn_editor& doc, int32_t zoom)
      : doc_(doc),
        zoom_(doc.zoom),
        layout_zoom_(doc.layout_zoom),
        screen_marks_(doc.screen_marks),
        show_empty_slots_(doc.show_empty_slots) {
    doc_.screen_marks = 0;
    doc_.show_empty_slots = 0;
    doc_.zoom = zoom;
    doc_.relayout_full(doc_.root);
  }
  ~picture_render_scope() {
    doc_.zoom = zoom_;
    doc_.screen_marks = screen_marks_;
    doc_.show_empty_slots = show_empty_slots_;
    doc_.relayout_full(doc_.root);
    doc_.layout_zoom = layout_zoom_;
  }
  picture_render_scope(const picture_render_scope&) = delete;
  picture_render_scope& operator=(const picture_render_scope&) = delete;

 private:
  ceqn_editor& doc_;
  int32_t zoom_;
  int32_t layout_zoom_;
  uint8_t screen_marks_;
  uint8_t show_empty_slots_;
};
