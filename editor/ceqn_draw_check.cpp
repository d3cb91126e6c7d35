// The renderer's guard (on with the layout check): after a render that
// reused pixels, the same view is drawn again from nothing into a scratch
// image; the two pictures must agree.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/layout_check.h"
#include "platform/dc/cairo_dc.h"

namespace {

// What a drawing walk changes on a node.
struct drawn_state {
  ceq* node;
  // The flags are kept whole, so writing them back also undoes any other bit a walk might set or
  // clear.
  uint32_t flags;
  myrect drawn_box;
  mypoint drawn_nudge;
};

// Visits `node`, its later siblings and, by recursion, their children; a null `node` adds nothing.
// Accents, phantom content and matrix line glyphs hang on the node's info record rather than on
// the child list, so each is reached by its own branch. A new kind of attached node needs a branch
// here too, or its drawn state would stay changed after the check.
void collect(ceq* node, std::vector<drawn_state>& out) {
  for (ceq* n = node; n; n = n->next) {
    out.push_back({n, n->flags, n->drawn_box, n->drawn_nudge});
    if (auto* ci = n->kind == ceq_kind_char ? node_info_as<cinfo_char>(n) : nullptr) {
      for (ceq* a = ci->accents; a; a = a->next_accent) out.push_back({a, a->flags, a->drawn_box, a->drawn_nudge});
    }
    if (auto* ph = (n->kind == ceq_kind_vphantom || n->kind == ceq_kind_hphantom) ? node_info_as<cinfo_phantom>(n)
                                                                                    : nullptr) {
      collect(ph->content, out);
    }
    if (auto* m = n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix ? node_info_as<cinfo_matrix>(n)
                                                                                    : nullptr) {
      for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
        for (ceq* g : {m->get_row_line_glyph(i), m->get_column_line_glyph(i)}) {
          // A line index without a glyph gives null and is passed over.
          if (g) out.push_back({g, g->flags, g->drawn_box, g->drawn_nudge});
        }
      }
    }
    collect(n->child, out);
  }
}

// Anti-aliased edges may differ by a little where ink was kept.
constexpr int k_channel_tolerance = 64;

// Counts the pixels of the common area in which at least one of the first three bytes differs by
// more than the tolerance; the fourth byte is not compared. With a tolerance of 64, 200 against
// 136 passes and 200 against 135 counts. Surfaces without pixel data give 0, the same answer as
// equal pictures.
int64_t differing_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  // Cairo may still hold pending drawing; the flush must come before the data is read directly.
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = std::min(cairo_image_surface_get_width(a), cairo_image_surface_get_width(b));
  const int h = std::min(cairo_image_surface_get_height(a), cairo_image_surface_get_height(b));
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  if (!pa || !pb) return 0;
  const int sa = cairo_image_surface_get_stride(a);
  const int sb = cairo_image_surface_get_stride(b);
  int64_t n = 0;
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by each surface's own stride, which may be larger than four bytes times the
    // width.
    const unsigned char* ra = pa + y * sa;
    const unsigned char* rb = pb + y * sb;
    for (int x = 0; x < w * 4; x += 4) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(ra[x + c] - rb[x + c]) > k_channel_tolerance) {
          ++n;
          // One channel is enough, so a pixel counts once however many of its channels differ.
          break;
        }
      }
    }
  }
  return n;
}

}  // namespace

// Draws the view a second time with every collected node marked as not drawn, then compares the
// two images. The walk works on the live tree and on the members `current_` and `base_`, so all of
// these are put back before the comparison.
void ceqn_draw::check_against_full_redraw(const myrect& k, const myrect& m) {
  auto* reused = dynamic_cast<vq::platform::cairo_dc*>(current_.get());
  // Only Cairo images have pixels to compare; with any other kind of DC the check does nothing.
  if (!reused || !editor_ || !editor_->root) return;
  std::unique_ptr<vq::platform::dc> scratch = factory_(view_.visible.width(), view_.visible.height());
  auto* full = dynamic_cast<vq::platform::cairo_dc*>(scratch.get());
  if (!full) return;
  std::vector<drawn_state> saved;
  collect(editor_->root, saved);
  // Without the drawn flag no collected node counts as unchanged, so the walk has to paint it
  // again instead of reusing pixels.
  for (const drawn_state& s : saved) s.node->flags &= ~uint32_t{ceq_flag_drawn};
  // The drawing methods paint into `current_`, so the scratch image takes its place for the walk.
  // The swap moves ownership only: `reused` and `full` still point to the same two images.
  std::swap(current_, scratch);
  const vq::platform::ipoint keep_base = base_;
  base_ = current_->viewport_origin();
  current_->set_bk_mode(vq::platform::background_mode::transparent);
  clear_changed_area(k, m);
  draw_view(k, m);
  std::swap(current_, scratch);
  base_ = keep_base;
  // The next render decides from these fields what it may reuse, so they must again describe the
  // real image.
  for (const drawn_state& s : saved) {
    s.node->flags = s.flags;
    s.node->drawn_box = s.drawn_box;
    s.node->drawn_nudge = s.drawn_nudge;
  }
  const int64_t differing = differing_pixels(reused->surface(), full->surface());
  if (differing == 0) return;
  // One is added per failed check, not per differing pixel.
  ++layout_check().image_mismatches;
  if (const char* dump = std::getenv("VQ_REDRAW_CHECK_DUMP")) {
    reused->write_png(std::string(dump) + "-reused.png");
    full->write_png(std::string(dump) + "-full.png");
  }
  std::fprintf(stderr, "redraw check: %lld pixels differ from a full redraw\n", static_cast<long long>(differing));
}

void ceqn_draw::check_previous_picture() {
  auto* cur = dynamic_cast<vq::platform::cairo_dc*>(current_.get());
  auto* prev = dynamic_cast<vq::platform::cairo_dc*>(previous_.get());
  if (!cur || !prev) return;
  cairo_surface_t* a = cur->surface();
  cairo_surface_t* b = prev->surface();
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  // An image may be larger than the view; only the visible part is compared.
  const int w = std::min({cairo_image_surface_get_width(a), cairo_image_surface_get_width(b),
                          static_cast<int>(view_.visible.width())});
  const int h = std::min({cairo_image_surface_get_height(a), cairo_image_surface_get_height(b),
                          static_cast<int>(view_.visible.height())});
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  if (!pa || !pb) return;
  const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  int64_t differing = 0;
  for (int y = 0; y < h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(pa + y * sa);
    const auto* rb = reinterpret_cast<const uint32_t*>(pb + y * sb);
    // Compares exactly, without the tolerance above, because this picture is meant to be a plain
    // copy. The mask drops the top byte: 0xFF102030 and 0x00102030 count as equal.
    for (int x = 0; x < w; ++x) differing += ((ra[x] ^ rb[x]) & 0xFFFFFFu) != 0;
  }
  if (differing == 0) return;
  ++layout_check().image_mismatches;
  std::fprintf(stderr, "redraw check: the previous picture differs from the current one in %lld pixels\n",
               static_cast<long long>(differing));
}
