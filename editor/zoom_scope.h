#pragma once
// The document laid out at another zoom for one rendering (a picture, a
// preview), and back at its own zoom when the scope ends.
#include <cstdint>

#include "editor/ceqn_editor.h"

class zoom_scope {
 public:
  zoom_scope(ceqn_editor& doc, int32_t zoom) : doc_(doc), zoom_(doc.zoom), layout_zoom_(doc.layout_zoom) {
    doc_.zoom = zoom;
    doc_.relayout_full(doc_.root);
  }
  ~zoom_scope() {
    doc_.zoom = zoom_;
    doc_.relayout_full(doc_.root);
    doc_.layout_zoom = layout_zoom_;
  }
  zoom_scope(const zoom_scope&) = delete;
  zoom_scope& operator=(const zoom_scope&) = delete;

 private:
  ceqn_editor& doc_;
  int32_t zoom_;
  int32_t layout_zoom_;
};
