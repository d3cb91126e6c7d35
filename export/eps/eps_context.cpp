/*
 * Gathers the state of one EPS run: options with usable callbacks, procedure marks and font names.
 * font_name resolves a face through the registry or composes a name; it fills the document font
 * list and, for composed names only, the list that list_composed_font_names turns into the warning
 * text. Clearing these lists leaves the lookup cache alone, so names resolve as before and are
 * listed again.
 */
#include "export/eps/eps_context.h"

#include <algorithm>
#include <utility>

#include "export/fonts/cepsf_fontname.h"
#include "platform/notifier.h"


// The document and the registry are held by reference, so both must outlive the run.
eps_context::eps_context(ceqn& document, eps_options opts, cepsf_fontname* registry)
    : doc(document), options(std::move(opts)), registry_(registry ? *registry : get_font_registry()) {
  // Empty callbacks are filled in here so that later code can call them without a test.
  if (!options.warn) {
    options.warn = [](const std::string& text) {
      vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
    };
  }
  if (!options.beep) options.beep = [] { vq::platform::get_notifier().beep(); };
  reset_marks();
}

void eps_context::reset_marks() {
  marks_.fill(false);
  mark(eps_proc::fonts);
}

namespace {

// The face without blanks, with the style suffix unless the name already
// says "Bold" or "Italic".
std::string compose_font_name(const std::string& face, int32_t flags) {
  // "Times New Roman" with flags 3 gives "TimesNewRoman-BoldItalic"; "Arial Bold" with flags 2
  // stays "ArialBold".
  std::string name;
  for (char c : face) {
    if (c != ' ') name.push_back(c);
  }
  if (name.find("Bold") == std::string::npos && name.find("Italic") == std::string::npos) {
    if (flags == 3) {
      name += "-BoldItalic";
    } else if (flags == 1) {
      name += "-Bold";
    } else if (flags == 2) {
      name += "-Italic";
    }
  }
  return name;
}

}  // namespace

std::string eps_context::font_name(const std::string& face, int32_t flags) {
  std::string result;
  auto cached = std::find_if(cache_.begin(), cache_.end(),
                             [&](const cached_name& c) { return c.flags == flags && c.face == face; });
  if (cached == cache_.end()) {
    // A failed lookup is cached too, so the registry is asked once per face and flags.
    cached_name entry{face, flags, false, {}};
    entry.found = registry_.find_postscript_name(face, flags, entry.name);
    cache_.push_back(std::move(entry));
    // push_back may move the entries, so the iterator is taken again.
    cached = cache_.end() - 1;
  }
  if (cached->found) {
    result = cached->name;
  } else {
    auto known = std::find_if(composed_fonts.begin(), composed_fonts.end(),
                              [&](const epsf_fontname_t& c) { return c.flags == flags && c.face == face; });
    if (known != composed_fonts.end()) {
      result = known->composed;
    } else {
      result = compose_font_name(face, flags);
      composed_fonts.push_back({face, result, flags});
    }
  }
  if (std::find(document_fonts.begin(), document_fonts.end(), result) == document_fonts.end()) {
    document_fonts.push_back(result);
  }
  return result;
}

std::string eps_context::list_composed_font_names() const {
  std::vector<epsf_fontname_t> sorted = composed_fonts;
  // The stable sort keeps the styles of one face in order of first use.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const epsf_fontname_t& a, const epsf_fontname_t& b) { return a.face < b.face; });
  std::string out;
  const std::string* previous = nullptr;
  for (const epsf_fontname_t& e : sorted) {
    if (!previous || *previous != e.face) {
      if (previous) out += "; ";
      out += e.face;
    }
    previous = &e.face;
    if (e.flags == 2) {
      out += " -Italic";
    } else if (e.flags == 1) {
      out += " -Bold";
    } else if (e.flags == 3) {
      out += " -BoldItalic";
    }
  }
  return out;
}

void eps_context::clear_font_lists() {
  document_fonts.clear();
  composed_fonts.clear();
}
