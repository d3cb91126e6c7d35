// render: lays a native equation text out at a zoom and writes a PNG.
//
//   render [--zoom PERCENT] [--margin UNITS] [--slots] [--no-marks] [--dump] INPUT.vqf OUTPUT.png
//
// --no-marks leaves out the marks the screen shows for spaces and alignment
// (as printing and picture export do). --dump prints every node's kind, box,
// extent and baseline (device units).
// The text's own settings (styles, sizes, spacings, fonts) are used; the
// image is the equation's ink and box plus the margin on every side.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "platform/dc/cairo_dc.h"
#include "platform/number_format.h"

namespace {

constexpr int32_t k_max_side = 20000;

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
  lay_out_for_image(doc, o.zoom, o.slots, o.marks);
  if (o.dump) dump_tree(root, 0);

  // The picture holds the root's box and its ink.
  const auto [width, height] = equation_image_size(*root, o.margin);
  const std::unique_ptr<vq::platform::cairo_dc> dc = draw_equation_image(doc, o.margin, k_max_side);
  if (!dc) {
    std::fprintf(stderr, "render: picture of %lld x %lld units refused\n", static_cast<long long>(width),
                 static_cast<long long>(height));
    return 1;
  }
  if (!dc->write_png(o.output)) {
    std::fprintf(stderr, "render: cannot write %s\n", o.output.c_str());
    return 1;
  }
  std::printf("%s: %d x %d, baseline %d\n", o.output.c_str(), dc->width(), dc->height(),
              o.margin - equation_ink_bounds(*root).top + root->box.top + root->baseline);
  return 0;
}
