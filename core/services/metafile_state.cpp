/*
 * Keeps one process-wide flag that scopes switch on. Each scope remembers the value it found, so
 * an inner scope that ends inside an outer one leaves the flag on.
 */
#include "core/services/metafile_state.h"

#include "platform/dc/dc.h"

namespace {

bool& drawing_metafile() {
  static bool flag = false;
  return flag;
}

}  // namespace

bool is_drawing_metafile() { return drawing_metafile(); }

bool is_drawing_metafile(const vq::platform::dc& dc) {
  return dc.is_drawing_metafile() || drawing_metafile();
}

metafile_drawing_scope::metafile_drawing_scope() : previous_(drawing_metafile()) {
  drawing_metafile() = true;
}

metafile_drawing_scope::~metafile_drawing_scope() { drawing_metafile() = previous_; }

void reset_metafile_state() { drawing_metafile() = false; }
