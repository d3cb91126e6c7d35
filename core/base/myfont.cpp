/*
 * Changes, copies and measures font records; measure() fills in the metrics that copy_font_to()
 * carries to another record.
 */
#include "core/base/myfont.h"

#include "core/base/font_measure.h"

myfont::myfont(const char* face_name, int32_t flags, float size_pt) : face(face_name), face_flags(flags) {
  set_size(size_pt, false);
}

void myfont::set_size(float value, bool relative) {
  const float next = relative ? size + value : value;
  // At size 12, a relative -15 gives -3 and leaves 12 in place.
  if (next > 0.0f) size = next;
}

void myfont::copy_font_to(myfont& other) const {
  other.face = face;
  other.face_flags = face_flags;
  other.ascent = ascent;
  other.descent = descent;
  other.leading = leading;
  if (size > 0.0f) other.size = size;
}

void myfont::measure(float scale_percent) {
  const vq::platform::font_handle f = make_measuring_font(*this, scale_percent);
  // Without a font the previous metrics stay.
  if (!f) return;
  const vq::platform::text_metrics tm = f->metrics();
  ascent = tm.ascent;
  descent = tm.descent;
  leading = static_cast<float>(tm.external_leading);
}
