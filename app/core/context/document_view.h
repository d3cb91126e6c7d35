#pragma once
// What the document needs of a window that shows it. The window owns the drawing; the
// document only asks it to catch up after the equation or its layout changed.
class document_view {
 public:
  virtual ~document_view() = default;
  // Renders the equation again into the off-screen image and copies it to the window,
  // hiding the caret around it.
  virtual void redraw() = 0;
  // Scroll sizes become the equation's width and height, the scroll positions the
  // editor's kept scroll origin.
  virtual void rescroll() = 0;
};
