#pragma once
// The state of one EPS run: the document, the options (colour mode among
// them), the marks of the procedure groups the body used, the padded box of
// the background and the two font lists. One object per export, never
// process-wide; the SVG export borrows it for the item tree.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/myrect.h"
#include "export/eps/eps_options.h"

class ceqn;
class cepsf_fontname;
struct eps_tree_facts;

// Procedure groups of the procedure set, in the order they are written.
enum class eps_proc : uint8_t {
  color_support,
  fonts,
  ellipse,
  show,
  glyph_show,
  line,
  sqr,
  angle,
  oval,
  rrect,
  rRrect,
  slash,
  rsqr,
  circle,
  ovalfill,
  rrectfill,
  rRrectfill,
  count
};

// A face whose PostScript name had to be composed.
struct epsf_fontname_t {
  std::string face;
  std::string composed;
  int32_t flags = 0;  // 1 bold, 2 italic
};

class eps_context {
 public:
  // The registry answers PostScript names; null: the process-wide registry.
  eps_context(ceqn& document, eps_options options, cepsf_fontname* registry = nullptr);

  void mark(eps_proc p) { marks_[static_cast<size_t>(p)] = true; }
  bool marked(eps_proc p) const { return marks_[static_cast<size_t>(p)]; }
  // Every mark cleared but the font group's, which is always written.
  void reset_marks();

  // The PostScript name of a face with these flags: the registry's, else a
  // composed one (remembered for the warning); the result joins the
  // document font list. Registry lookups are cached for the run.
  std::string font_name(const std::string& face, int32_t flags);
  // "Face -Bold; Other -Italic -BoldItalic": the composed faces for the
  // warning, sorted by face.
  std::string list_composed_font_names() const;
  void clear_font_lists();

  ceqn& doc;
  eps_options options;
  myrect padded_box;
  // The colours in use and the nudged nodes, when the item collection
  // gathered them; null: the header walks the tree for them.
  const eps_tree_facts* facts = nullptr;
  std::vector<std::string> document_fonts;     // "%%DocumentFonts:", first use order
  std::vector<epsf_fontname_t> composed_fonts;  // for the warning

 private:
  cepsf_fontname& registry_;
  struct cached_name {
    std::string face;
    int32_t flags;
    bool found;
    std::string name;
  };
  std::vector<cached_name> cache_;
  std::array<bool, static_cast<size_t>(eps_proc::count)> marks_{};
};
