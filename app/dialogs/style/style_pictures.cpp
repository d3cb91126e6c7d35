/*
 * Draws sample equations into bitmaps with the equation editor. sample_card lays out a card and
 * takes its upper part from sample_picture, which fits the palette item, reads its native text
 * into a temporary editor and draws that; the caption is wrapped below.
 */
#include "app/dialogs/style/style_pictures.h"

#include <vector>

#include <wx/dcmemory.h>

#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "ui/palettes/palette_pictures.h"
#include "ui/palettes/picture_bitmap.h"

namespace {

const wxColour k_card_ground(236, 236, 236);
const wxColour k_card_edge(170, 170, 170);
const wxColour k_caption(64, 64, 64);
constexpr int k_card_margin = 6;

// The caption broken into lines that fit the width.
std::vector<wxString> wrapped(wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  wxString line;
  for (const wxString& word : wxSplit(text, ' ')) {
    const wxString longer = line.empty() ? word : line + " " + word;
    // A word wider than the width still gets a line of its own, uncut, because an empty line
    // accepts whatever comes.
    if (!line.empty() && dc.GetTextExtent(longer).x > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

wxBitmap sample_picture(const picture_sample& sample, wxSize size, const wxColour& ground,
                        const std::function<void(ceqn_editor&)>& prepare) {
  vq::platform::cairo_dc picture(size.x, size.y);
  picture.fill_rect({0, 0, size.x, size.y},
                    vq::platform::solid_brush(vq::platform::rgb(ground.Red(), ground.Green(), ground.Blue())));
  // What the item inserts into an empty equation (items that open a dialog insert nothing).
  if (const auto fitted = palette_pictures::fit(sample.kind, sample.group, sample.item, size.x, size.y)) {
    ceqn_editor ed;
    ed.show_empty_slots = 1;
    if (read_native_document(ed, fitted->native_text)) {
      ed.caret_to_root_start();  // the caret of the replaced tree is gone
      // Runs after the equation is read and before it is drawn, so its settings apply to the
      // loaded equation.
      if (prepare) prepare(ed);
      draw_fitted_equation(picture, ed, 0, 0, size.x, size.y);
    }
  }
  // If nothing was fitted or the text could not be read, this is just the plain ground.
  return bitmap_of(picture);
}

wxBitmap sample_card(const picture_sample& sample, const std::string& caption, wxSize size) {
  wxBitmap card(size);
  wxMemoryDC dc(card);
  dc.SetBrush(wxBrush(k_card_ground));
  dc.SetPen(wxPen(k_card_edge));
  dc.DrawRectangle(0, 0, size.x, size.y);
  const int inner = size.x - 2 * k_card_margin;
  // For a card of 120 by 179 this is 107: the sample is 108 by 101 at (6, 6), and the caption
  // starts at y 113.
  const int equation_height = size.y * 3 / 5;
  dc.DrawBitmap(sample_picture(sample, wxSize(inner, equation_height - k_card_margin), k_card_ground), k_card_margin,
                k_card_margin);
  // Set before wrapping, since the line breaks are measured in the DC's current font.
  dc.SetFont(wxFont(wxFontInfo(8)));
  dc.SetTextForeground(k_caption);
  int y = equation_height + k_card_margin;
  for (const wxString& line : wrapped(dc, wxString::FromUTF8(caption), inner)) {
    dc.DrawText(line, k_card_margin, y);
    y += dc.GetCharHeight();
  }
  // The bitmap must be released from the DC before others use it.
  dc.SelectObject(wxNullBitmap);
  return card;
}
