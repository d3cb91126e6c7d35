#pragma once
// The screen renderer. The element classes draw their glyphs through the
// helpers below; coordinates are device units in the coordinates of the
// drawn node's parent box.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "platform/dc/dc_types.h"
#include "platform/dc/region.h"
#include "platform/fonts/font_types.h"

class ceq;
class ceqn;
class cinfo_box;
struct row_tail;
class ceqn_editor;
class myfont;
namespace vq::platform {
class dc;
}

// The view's picture of the equation: two off-screen images (the current one
// and the previous picture), redrawn by reusing the pixels of unchanged nodes
// (node flag 0x8000), with the block selection and the caret inverted on the
// window on top. The plain walk draws any tree into any DC without reuse or
// overlays (print, export, previews, the render tool).
class ceqn_draw {
 public:
  // Size state of the view, device units. The view sets `visible` (0, 0,
  // client width, client height); the scroll position lives in the editor
  // (`scroll_origin`, positive), as do the caret and the selection.
  struct view_state {
    myrect visible;
    myrect last_rendered;
    bool max_width_margin = false;  // "Show Max. Width Margin"
  };
  // Makes one off-screen image of w x h device units (tests: recording DCs).
  using image_factory =
      std::function<std::unique_ptr<vq::platform::dc>(int32_t w, int32_t h)>;

  ceqn_draw();
  explicit ceqn_draw(image_factory factory);
  ~ceqn_draw();
  ceqn_draw(const ceqn_draw&) = delete;
  ceqn_draw& operator=(const ceqn_draw&) = delete;

  // The editor drawn (not owned); nothing is drawn without it.
  void set_editor(ceqn_editor* editor) { editor_ = editor; }
  ceqn_editor* editor() const { return editor_; }
  view_state& view() { return view_; }
  bool valid() const { return valid_; }
  vq::platform::dc* current_image() const { return current_.get(); }
  vq::platform::dc* previous_image() const { return previous_.get(); }

  // "Show Cursor": on at start, not stored. Off: the caret shows after each
  // change and vanishes after one blink interval. The program's switch (the
  // settings record) and this renderer's own must both be on.
  bool show_cursor_option = true;
  bool cursor_line_shown() const;
  // Caret blink interval, milliseconds (the system setting).
  uint32_t blink_interval_ms = 530;
  // The owner keeps the editor's caret on a node of the drawn tree whenever
  // it renders (the view does). A render may then start its walk of a long
  // row at the caret and look only at the children near the view; otherwise
  // it looks at every child.
  bool caret_kept_in_tree = false;
  // Every child looked at all the same (the test programs' reference).
  bool looks_at_every_child = false;

  void release_images();
  // (Re)creates both images at the visible size; the overlap with the last
  // rendered rectangle is kept. False (and no images) on failure.
  bool resize_images();
  // Redraws the current image, reusing unchanged nodes, and copies it to the
  // previous picture; stores the zoom in the document's `layout_zoom`.
  void render();
  // Copies the current image to (0, 0) of the view's DC (window origin -3,
  // -3): to the DC it was last copied to, only what the renders since then
  // changed; to any other DC, all of it (with the white margin strips).
  void blit_to_dc(vq::platform::dc* dc);
  void blit_at(vq::platform::dc* dc, int32_t x, int32_t y);
  // The DC of the last blit_to_dc no longer holds that picture (the window
  // made a new one): the next copy is whole.
  void forget_shown() { shown_on_ = nullptr; }
  void hide_cursor(vq::platform::dc* dc);
  void show_cursor(vq::platform::dc* dc);
  // `now_ms`: the tick count (platform clock).
  void blink_caret(vq::platform::dc* dc, uint32_t now_ms);

  // Plain walk: the tree at its own box (origin and clip = the root's box).
  void draw_equation(vq::platform::dc* dc, ceq* root);
  // The editor's equation with the document background into `rect`.
  void draw_into(vq::platform::dc* dc, const myrect& rect);
  // Plain walk of one node whose parent box's top-left is `origin` (in the
  // DC's logical units); nodes whose box misses `clip` are skipped. The DC's
  // origins are as before afterwards. Returns the next sibling.
  ceq* draw_node_plain(vq::platform::dc& dc, ceq* node, mypoint origin, const myrect& clip);

  // Nudge in device units: zoom / 3200 x nudge, rounded, per axis.
  static mypoint device_nudge(const ceq* node, int32_t zoom);
  // After a full draw: sets flag 0x8000, or clears it for nodes whose look
  // depends on more than their rectangles (glyphs, invisible marks, integrals
  // with limits beside them).
  static void mark_drawn(ceq* node);
  // Previous box and nudge := the current ones, also on a character's accents.
  static void remember_drawn_place(ceq* node);
  // The inverted selection area for the editor's block selection
  // (view-relative device units, clamped to the visible rectangle); empty
  // outside block selection.
  vq::platform::region selection_region() const;

  // Magenta of the nudge outlines.
  static constexpr vq_colorref nudge_outline_color = vq::platform::rgb(255, 0, 255);

  // Writes the code's low byte in the font of the record (face, bold bit 1,
  // italic bit 2, em height = the record's size, device units) with its origin
  // at x on the baseline y, in the DC's current text colour. The DC's font is
  // restored afterwards.
  static void draw_char(vq::platform::dc& dc, const myfont& font, int32_t x, int32_t y,
                        uint16_t code);
  // As draw_char, but writes the double-byte code (lead = high byte, trail =
  // low byte) as one two-byte text.
  static void draw_dbcs_char(vq::platform::dc& dc, const myfont& font, int32_t x, int32_t y,
                             uint16_t code);
  // As draw_char for a byte code; a Unicode code (vq::platform::unicode_font_code)
  // is written as its character.
  static void draw_font_code(vq::platform::dc& dc, const myfont& font, int32_t x, int32_t y,
                             vq::platform::font_code code);
  // Draws the one-byte glyph stretched (height and width independently) so
  // that its black box fills the rectangle. Nothing for an empty rectangle or
  // a glyph without ink.
  static void draw_char_in_rect(vq::platform::dc& dc, const myfont& font, const myrect& rect,
                                uint16_t code);
  // As draw_char_in_rect, for records whose size means nothing for the box:
  // the glyph is first measured at an em height of the rectangle's height.
  static void draw_char_in_rect_by_height(vq::platform::dc& dc, const myfont& font,
                                          const myrect& rect, uint16_t code);

  // A tall (wide) delimiter from font pieces, given as symbol ids, filling the
  // node's box (absolute device units): the end pieces flush with the box's
  // ends, extenders repeated between them with one point of overlap, the
  // middle piece (the *4 forms) centred. Each piece is drawn in the face of
  // its symbol's slot (no size group), bold from the node's face flags, at
  // the node's font size. Horizontal pieces sit on the node's baseline.
  static void draw_vertical_pieces(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                   int32_t top, int32_t ext, int32_t bottom);
  static void draw_vertical_pieces4(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                    int32_t top, int32_t mid, int32_t bottom, int32_t ext);
  static void draw_horizontal_pieces(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                     int32_t left, int32_t ext, int32_t right);
  static void draw_horizontal_pieces4(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                      int32_t left, int32_t mid, int32_t right, int32_t ext);

  // Outlines `extent` moved by the left and top of `box` with a one-pixel
  // magenta pen, dotted when `solid` is false. Nothing without a DC or when
  // the extent is less than 2 units wide and less than 2 units high.
  static void outline_nudged(vq::platform::dc* dc, const myrect& box, const myrect& extent,
                             const ceq* node, bool solid);

 private:
  // Screen walk: `k` and `m` are the parent's current and previous absolute
  // boxes (image coordinates); returns the next sibling.
  ceq* draw_node(vq::platform::dc& dc, ceq* node, const myrect& k, const myrect& m,
                 const myrect& clip);
  void draw_nudged_node(vq::platform::dc& dc, ceq* node, const myrect& k, const myrect& m,
                        const myrect& clip);
  void draw_children(vq::platform::dc& dc, ceq* node, const myrect& b, const myrect& q,
                     const myrect& clip);
  bool copy_moved(vq::platform::dc& dc, const ceq* node, const myrect& b, const myrect& q,
                  const myrect& clip);
  // The plain walk itself; draw_node_plain keeps the DC's origins around it.
  ceq* walk_plain(vq::platform::dc& dc, ceq* node, mypoint origin, const myrect& clip);
  void draw_node_by_kind(vq::platform::dc& dc, ceq* node, mypoint origin);
  // The node's element draw, whatever its kind (a multibox's rules).
  void draw_element(vq::platform::dc& dc, ceq* node, mypoint origin);
  // A box-frame template's inside in the frame's fill colour, before its
  // children; `origin` is the template's parent origin.
  void draw_frame_fill(vq::platform::dc& dc, const ceq* node, mypoint origin);
  void fill_document_background(vq::platform::dc& dc, const myrect& rect);
  // The children of a node the screen walk looks at, [first, stop): all of
  // them, or in a long row those near the view (row_order). A child of a
  // row's kept tail stands its pending shift right of its box.
  struct child_run {
    ceq* first = nullptr;
    ceq* stop = nullptr;
    const row_tail* tail = nullptr;
    const cinfo_box* row = nullptr;  // the node's, when it is a box
    bool passes = false;             // children before `first` or from `stop` on are left out
    int32_t shift_of(const ceq* child) const;
    // The child was passed by when the row's children were last walked: the
    // place it remembers is older than the row's picture.
    bool stale(const ceq* child) const;
  };
  child_run children_to_walk(ceq* node, const myrect& b) const;
  // The child of the root row on the caret's way up, or null.
  ceq* caret_child(const ceq* row) const;
  // The rectangles (they may overlap) whose pixels the walk will keep.
  // `shift`: the node's pending shift across; `stale`: its remembered place is
  // older than its parent's picture.
  void collect_kept_region(const ceq* node, const myrect& k, const myrect& m, int32_t shift, bool stale,
                           std::vector<vq::platform::irect>& kept) const;
  // Paints white what may hold old pixels: the visible area (within `within`
  // when given, outside which the image is known to be white) minus the
  // kept region, whose bounds go to `kept_bounds` when given.
  void clear_changed_area(const myrect& k, const myrect& m,
                          const std::optional<vq::platform::irect>& within = std::nullopt,
                          vq::platform::irect* kept_bounds = nullptr);
  void draw_view(const myrect& k, const myrect& m);
  // True when the kept pixels can be copied back from the previous picture.
  bool restorable() const;
  // What the current image painted since its damage was reset, in image
  // (logical) units; nullopt when it does not know.
  std::optional<vq::platform::irect> painted_area() const;
  // The changed area from the current image to the previous picture (the
  // whole picture when it is not known).
  void copy_to_previous_picture(const std::optional<vq::platform::irect>& changed);
  // With the layout check on: the picture just rendered against one drawn
  // from nothing (counts a mismatch in the check's record).
  void check_against_full_redraw(const myrect& k, const myrect& m);
  // With the layout check on: the previous picture must equal the current
  // image after the copy (counts a mismatch in the check's record).
  void check_previous_picture();
  static void clear_drawn_flags(ceq* node);
  void draw_overlays(vq::platform::dc& dc, const ceq* node, const myrect& bounds,
                     const myrect& origin);
  void draw_bounds_overlay(vq::platform::dc& dc, const ceq* node, const myrect& bounds);
  void draw_baseline_overlay(vq::platform::dc& dc, const ceq* node, const myrect& bounds);
  void draw_center_line(vq::platform::dc& dc, const ceq* node, const myrect& bounds);
  void draw_nesting_level(vq::platform::dc& dc, const ceq* node, const myrect& bounds);
  void draw_max_width_margin(vq::platform::dc& dc, const myrect& origin);
  static void draw_nudge_outline(vq::platform::dc& dc, const myrect& place, const myrect& extent,
                                 bool solid);
  void draw_selection_region(vq::platform::dc& dc);
  void toggle_caret(vq::platform::dc& dc);

  image_factory factory_;
  bool valid_ = false;
  // The number of the render under way (the editor counts them), whether the
  // document lists no nudged node (so that no child of a row is drawn away
  // from its place), and whether unchanged nodes may keep their pixels (not
  // under a document background colour).
  uint32_t serial_ = 0;
  bool nudge_free_ = false;
  bool reuse_ = true;
  std::unique_ptr<vq::platform::dc> current_;
  std::unique_ptr<vq::platform::dc> previous_;
  uint32_t last_blink_ms_ = 0;
  ceqn_editor* editor_ = nullptr;
  vq::platform::ipoint base_{};  // the target DC's own viewport origin
  // Where the current image may differ from white (image units); nullopt
  // when anywhere.
  std::optional<vq::platform::irect> inked_;
  // The DC that holds the current image as of the last blit_to_dc, except
  // for the area the renders changed since (image units; nullopt: unknown).
  const vq::platform::dc* shown_on_ = nullptr;
  std::optional<vq::platform::irect> unshown_;
  // What caret and selection inverted on that DC since (a command may drop a
  // selection or move the caret before the view hides them: the next copy
  // covers their pixels, as a copy of the whole picture did).
  vq::platform::irect inverted_{};
  void note_inverted(const vq::platform::dc& dc, const vq::platform::irect& area);
  view_state view_;
};
