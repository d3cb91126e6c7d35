/*
 * Turns one document into a complete EPS text in a single pass. The export zoom scope is opened
 * first, so the boxes collected into the item tree are measured in the export layout, and its
 * destructor restores the document on each later return. The body is written to its own string,
 * because writing it fills the run state that the header then reads, and the parts are joined
 * afterwards.
 */
#include "export/eps/eps_writer.h"

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_collector.h"
#include "export/eps/eps_color.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_header.h"
#include "export/eps/eps_procset.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/eps_zoom.h"
#include "export/eps/epsf_item.h"


bool write_eps(ceqn* doc, std::string& out, std::string* body_out, const eps_options& options,
               cepsf_fontname* registry) {
  out.clear();
  if (!doc || !doc->root) return false;
  eps_context run(*doc, options, registry);
  export_zoom_scope zoom(*doc);

  eps_item_tree items;
  eps_tree_facts facts;
  eps_collector collector(*doc, items, &facts);
  // A failed collection leaves the output empty, as it was cleared at the start.
  if (!collector.collect(doc->root, {doc->root->box.left, doc->root->box.top})) return false;
  run.facts = &facts;

  // The body first: the header lists the fonts it used.
  std::string body;
  write_eps_body(run, items, body);
  write_eps_header(run, out);
  // Colour ids 0 and 1 give no background rectangle.
  const bool background = doc->background_color > 1;
  write_eps_procedures(run, background, out);
  std::string drawing;
  if (background) {
    drawing += "gsave\r";
    write_eps_color(drawing, run, doc->background_color, 1);
    const myrect& p = run.padded_box;
    // Layout units are 1/32 point, so an edge at 640 is written as 20.
    append_fixed3(drawing, p.left / 32.0);
    drawing += ' ';
    append_fixed3(drawing, p.top / 32.0);
    drawing += ' ';
    append_fixed3(drawing, p.right / 32.0);
    drawing += ' ';
    append_fixed3(drawing, p.bottom / 32.0);
    drawing += " BUZ0line\rgrestore\r";
  }
  drawing += body;
  out += drawing;
  out += "end VQDEF restore\r";
  // Cuts the text before its first NUL byte; the drawing handed on below is not cut.
  if (const size_t nul = out.find('\0'); nul != std::string::npos) out.resize(nul);
  // The body handed on (to the PDF replay) is everything drawn, the
  // document's background included.
  if (body_out) *body_out = std::move(drawing);
  if (!run.composed_fonts.empty() && run.options.warn) {
    run.options.warn(run.list_composed_font_names() + "\n\n" + k_eps_composed_font_warning);
  }
  return true;
}

bool write_eps(ceqn* doc, mystring* out, mystring* body, const eps_options& options) {
  if (!out) return false;
  std::string text;
  std::string drawing;
  const bool ok = write_eps(doc, text, body ? &drawing : nullptr, options);
  // Assigned on failure too, so the caller's earlier text does not survive.
  out->assign_bytes(text.data(), static_cast<uint32_t>(text.size()));
  if (body) body->assign_bytes(drawing.data(), static_cast<uint32_t>(drawing.size()));
  return ok;
}
