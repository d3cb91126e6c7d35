// render: lays a native equation text out at a zoom and writes a PNG.
//
//   render [--zoom PERCENT] [--margin UNITS] [--slots] [--no-marks] [--dump] INPUT.vqf OUTPUT.png
//
// --no-marks leaves out the marks the screen shows for spaces and alignment
// (as printing and picture export do). --dump prints every node's kind, box,
// extent and baseline (device units).
// The text's own settings (styles, sizes, spacings, fonts) are used; the
// image is the equation's ink and box plus the margin on every side.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "platform/number_format.h"

namespace {

struct options {
  int32_t zoom = 400;
  int32_t margin = 8;
  bool slots = false;
  bool marks = true;
  bool dump = false;
  std::string input;
  std::string output;
};

int usage() {
  std::fputs("usage: render [--zoom PERCENT] [--margin UNITS] [--slots] [--no-marks] [--dump] INPUT.vqf OUTPUT.png\n",
             stderr);
  return 2;
}

bool parse_options(int argc, char** argv, options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if ((a == "--zoom" || a == "--margin") && i + 1 < argc) {
      const auto v = vq::platform::parse_int32(argv[++i]);
      if (!v || *v < 0 || (a == "--zoom" && (*v < 10 || *v > 10000))) return false;
      (a == "--zoom" ? o.zoom : o.margin) = *v;
    } else if (a == "--slots") {
      o.slots = true;
    } else if (a == "--no-marks") {
      o.marks = false;
    } else if (a == "--dump") {
      o.dump = true;
    } else if (o.input.empty()) {
      o.input = a;
    } else if (o.output.empty()) {
      o.output = a;
    } else {
      return false;
    }
  }
  return !o.input.empty() && !o.output.empty();
}

void dump_tree(const ceq* node, int depth) {
  for (; node; node = node->next) {
    const myrect& b = node->box;
    const myrect& e = node->extent;
    std::printf("%*skind %d subtype %d value %d box (%d,%d,%d,%d) extent (%d,%d,%d,%d) baseline %d\n",
                depth * 2, "", node->kind, node->subtype, node->value, b.left, b.top, b.right,
                b.bottom, e.left, e.top, e.right, e.bottom, node->baseline);
    dump_tree(node->child, depth + 1);
  }
}

// Deletes the tree when the document goes.
struct owned_root {
  ceqn_editor& doc;
  ~owned_root() {
    delete_node_tree(doc.root);
    doc.root = nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  options o;
  if (!parse_options(argc, argv, o)) return usage();
  std::ifstream in(o.input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "render: cannot open %s\n", o.input.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  ceqn_editor doc;
  owned_root guard{doc};
  // The text's settings, colours and tree, as opening the file gives them.
  if (!read_native_document(doc, text)) {
    std::fprintf(stderr, "render: %s is not a valid native equation text\n", o.input.c_str());
    return 1;
  }
  ceq* root = doc.root;
  doc.zoom = doc.layout_zoom = o.zoom;
  doc.show_empty_slots = o.slots ? 1 : 0;
  doc.screen_marks = o.marks ? 1 : 0;
  doc.relayout(root);
  if (o.dump) dump_tree(root, 0);

  // The picture holds the root's box and its ink.
  const myrect& b = root->box;
  const myrect& e = root->extent;
  const int32_t left = std::min(b.left, b.left + e.left);
  const int32_t top = std::min(b.top, b.top + e.top);
  const int32_t right = std::max(b.right, b.left + e.right);
  const int32_t bottom = std::max(b.bottom, b.top + e.bottom);
  const int32_t width = right - left + 2 * o.margin;
  const int32_t height = bottom - top + 2 * o.margin;
  if (width <= 0 || height <= 0 || width > 20000 || height > 20000) {
    std::fprintf(stderr, "render: picture of %d x %d units refused\n", width, height);
    return 1;
  }
  vq::platform::cairo_dc dc(width, height);
  // Glyph cells overlap (accents above their character): text must not
  // paint its cell background over what was drawn before.
  dc.set_bk_mode(vq::platform::background_mode::transparent);
  // The plain walk: no reuse, caret or overlays. Nodes whose box lies off the
  // picture still draw when their ink may reach into it.
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  renderer.draw_node_plain(dc, root, {o.margin - left, o.margin - top},
                           myrect(-width, -height, 2 * width, 2 * height));
  if (!dc.write_png(o.output)) {
    std::fprintf(stderr, "render: cannot write %s\n", o.output.c_str());
    return 1;
  }
  std::printf("%s: %d x %d, baseline %d\n", o.output.c_str(), width, height,
              o.margin - top + root->box.top + root->baseline);
  return 0;
}
