/*
 * Lays the document out afresh on entry and exit, restoring layout_zoom last so that no relayout
 * overrides it.
 */
#include "export/eps/eps_zoom.h"

#include "core/model/ceqn.h"

export_zoom_scope::export_zoom_scope(ceqn& doc) : doc_(doc), zoom_(doc.zoom), layout_zoom_(doc.layout_zoom) {
  doc_.zoom = export_zoom;
  doc_.relayout_full(doc_.root);
}

export_zoom_scope::~export_zoom_scope() {
  doc_.zoom = zoom_;
  doc_.relayout_full(doc_.root);
  doc_.layout_zoom = layout_zoom_;
}
