/*
 * Makes a square bitmap for a tool bar button by trying the theme first and drawing by hand when
 * that gives nothing. Drawn pictures are black or coloured on white, and white then becomes the
 * transparent colour through a mask. Neither drawing helper keeps state; only the table of theme
 * names lives on between calls.
 */
#include "ui/bars/toolbar_pictures.h"

#include <map>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

wxBitmap letter(const wxString& glyph, const std::string& style, int size) {
  wxBitmap bitmap(size, size);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  wxFont font(wxFontInfo(size * 3 / 4).FaceName("VQTimes").Bold(style == "bold").Italic(style == "italic"));
  dc.SetFont(font);
  dc.SetTextForeground(style == "colour" ? wxColour(200, 40, 40) : *wxBLACK);
  const wxSize extent = dc.GetTextExtent(glyph);
  dc.DrawText(glyph, (size - extent.x) / 2, (size - extent.y) / 2);
  // The bitmap must leave the DC before the mask is made from it, since a bitmap still selected
  // there can't be used elsewhere.
  dc.SelectObject(wxNullBitmap);
  bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
  return bitmap;
}

wxBitmap lines(const std::string& alignment, int size) {
  wxBitmap bitmap(size, size);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(*wxBLACK, 2));
  // At size 16 the lines are 12, 8 and 10 wide, at y 3, 8 and 13.
  const int widths[] = {size - 4, size / 2, size - 6};
  for (int i = 0; i < 3; ++i) {
    const int w = widths[i];
    const int x = alignment == "left" ? 2 : alignment == "right" ? size - 2 - w : (size - w) / 2;
    const int y = 3 + i * (size - 6) / 2;
    dc.DrawLine(x, y, x + w, y);
  }
  dc.SelectObject(wxNullBitmap);
  bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
  return bitmap;
}

}  // namespace

wxBitmap toolbar_picture(const toolbar_button& button, int size) {
  if (button.kind == "art") {
    static const std::map<std::string, std::pair<wxArtID, const char*>> art{
        {"open", {wxART_FILE_OPEN, "O"}}, {"save", {wxART_FILE_SAVE, "S"}}, {"undo", {wxART_UNDO, "↶"}},
        {"redo", {wxART_REDO, "↷"}},      {"refresh", {"view-refresh", "↻"}}};
    const auto it = art.find(button.glyph);
    // An unknown name still yields a picture, so a mistyped entry shows as "?".
    if (it == art.end()) return letter("?", "plain", size);
    const wxBitmap b = wxArtProvider::GetBitmap(it->second.first, wxART_TOOLBAR, wxSize(size, size));
    return b.IsOk() ? b : letter(wxString::FromUTF8(it->second.second), "plain", size);
  }
  if (button.kind == "lines") return lines(button.glyph, size);
  return letter(wxString::FromUTF8(button.glyph), button.style, size);
}
