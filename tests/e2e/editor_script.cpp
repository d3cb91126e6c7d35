/*
 * Turns a text script into calls on an equation editor and keeps an off-screen renderer in step
 * with it. A script is split into lines, the first word of a line picks the editor call, and after
 * a line that succeeds the picture is redrawn and two digests of it are stored. A load line
 * replaces the editor object, so the renderer has to be pointed at the new one before anything
 * draws. The written content comes from the editor's equation, while the PNG is cut from the
 * picture the renderer drew last.
 */
#include "tests/e2e/editor_script.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "editor/layout_check.h"
#include "editor/virtual_keys.h"
#include "platform/dc/cairo_dc.h"
#include "platform/key_state.h"
#include "platform/scripted_key_state.h"

namespace {

// write_png clamps its cut to these two sizes, so the part of an equation beyond 900 by 400 is not
// in the PNG.
constexpr int32_t k_view_width = 900;
constexpr int32_t k_view_height = 400;
constexpr int32_t k_margin = 8;  // beyond the equation, device units

// Puts bare content into the blocks of a whole document, because read_native_document is given a
// document and not a fragment. Lines end in '\r' here, without '\n'.
std::string document_with(const std::string& content) {
  return "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r"
         "\\CONTENT\r{\r" + content + "\r}\r";
}

// Punctuation goes through the table; a single letter or digit becomes its upper-case character,
// so "b" and "B" both give 66. Other names give 0, which run_line turns into a failed line.
int32_t key_code(const std::string& name) {
  static const std::map<std::string, int32_t> named = {
      {"minus", vk::minus},   {"slash", vk::slash},       {"period", vk::period},
      {"comma", vk::comma},   {"equals", vk::equals},     {"grave", vk::grave},
      {"apostrophe", vk::apostrophe}, {"semicolon", vk::semicolon},
      {"[", vk::open_bracket}, {"]", vk::close_bracket},  {"backslash", vk::backslash},
  };
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  return 0;
}

}  // namespace

editor_script::editor_script() : editor_script(ceqn_draw::image_factory{}) {}

// An empty factory falls back to cairo images, which colour_digest and write_png need. The first
// render happens here, so picture_digests already holds two entries before a script line runs.
editor_script::editor_script(ceqn_draw::image_factory images)
    : editor_(std::make_unique<ceqn_editor>()),
      renderer_(images ? std::move(images) : [](int32_t w, int32_t h) -> std::unique_ptr<vq::platform::dc> {
        return std::make_unique<vq::platform::cairo_dc>(w, h);
      }) {
  renderer_.set_editor(editor_.get());
  renderer_.view().visible = myrect(0, 0, k_view_width, k_view_height);
  renderer_.resize_images();
  render();
}

// Detaches the renderer while the editor still exists; the members are destroyed only after this
// body. The key state is shared beyond this object, so it is put back for the next runner.
editor_script::~editor_script() {
  renderer_.set_editor(nullptr);
  vq::platform::reset_key_state();
}

namespace {

// FNV-1a over the red, green and blue bytes of every pixel.
uint64_t colour_digest(vq::platform::dc* d) {
  // Images of another class give 0, so their digests say nothing about their pixels.
  auto* image = dynamic_cast<vq::platform::cairo_dc*>(d);
  if (!image) return 0;
  cairo_surface_t* s = image->surface();
  // Cairo may hold back drawing; it must be flushed before the pixel bytes are read directly.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      // Rows are addressed by stride, which may be larger than four bytes times the width. Byte 3
      // of each pixel is left out: on a little-endian machine it holds alpha or nothing, and bytes
      // 0 to 2 hold the colour.
      for (int c = 0; c < 3; ++c) h = (h ^ data[y * stride + x * 4 + c]) * 1099511628211ull;
    }
  }
  return h;
}

}  // namespace

void editor_script::render() {
  // The view's cycle after every change: the off-screen picture is redrawn.
  renderer_.render();
  // The order is fixed, current then previous: entry i belongs to render i / 2, and an odd i is a
  // previous picture. The picture reuse test reads the entries this way.
  picture_digests.push_back(colour_digest(renderer_.current_image()));
  picture_digests.push_back(colour_digest(renderer_.previous_image()));
}

// Stops at the first line that fails and leaves the editor as the lines before it made it. The
// number in the error counts blank and comment lines too.
bool editor_script::run(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A line starting with "type" keeps its '#', as it may be text to type: "type a#b" types three
    // characters. Trailing spaces are dropped from every line, so typed text cannot end in one.
    if (const size_t hash = line.find('#'); hash != std::string::npos && line.rfind("type", 0) != 0) {
      line.erase(hash);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // A blank line is not rendered and adds no digests.
    if (line.empty()) continue;
    if (!run_line(line)) {
      error = "line " + std::to_string(number) + ": " + line;
      return false;
    }
    // The counters add up over many renders, so only a change across this one render points to the
    // current line. A mismatch is printed but does not stop the script; the caller judges the
    // totals.
    const int64_t before = layout_check().image_mismatches + layout_check().layout_mismatches;
    render();
    if (layout_check().image_mismatches + layout_check().layout_mismatches != before) {
      std::fprintf(stderr, "  after line %d: %s\n", number, line.c_str());
    }
  }
  return true;
}

// For most commands the result is the editor's own answer, so a command it refuses ends the
// script. Typing, key, extend, enter, backspace and delete count as run whatever the editor did.
bool editor_script::run_line(const std::string& line) {
  std::istringstream words(line);
  std::string cmd;
  words >> cmd;
  // Bound to the editor that exists before the command. The load branch destroys that object, so
  // it must work through editor_ and not through this reference.
  ceqn_editor& ed = *editor_;
  auto arg = [&words]() {
    std::string w;
    words >> w;
    return w;
  };
  auto num = [&arg]() { return std::stoi(arg()); };
  if (cmd == "load") {
    const std::string content = line.substr(5);
    editor_ = std::make_unique<ceqn_editor>();
    // The renderer still points to the editor just destroyed, and has to be moved over before the
    // next render.
    renderer_.set_editor(editor_.get());
    if (!read_native_document(*editor_, document_with(content))) return false;
    editor_->relayout_full(editor_->root);
    editor_->caret_to_root_start();
    renderer_.resize_images();
    return true;
  }
  if (cmd == "type") {
    // The cast keeps bytes above 127 from turning negative where char is signed. A multi-byte
    // character arrives as separate calls, one for each byte.
    for (char c : line.substr(5)) ed.type_character(static_cast<unsigned char>(c));
    return true;
  }
  static const std::map<std::string, std::function<bool(ceqn_editor&)>> keys = {
      {"left", [](ceqn_editor& e) { return e.go_left(); }},     {"right", [](ceqn_editor& e) { return e.go_right(); }},
      {"up", [](ceqn_editor& e) { return e.go_up(); }},         {"down", [](ceqn_editor& e) { return e.go_down(); }},
      {"home", [](ceqn_editor& e) { return e.go_home(); }},     {"end", [](ceqn_editor& e) { return e.go_end(); }},
      {"top", [](ceqn_editor& e) { return e.go_top(); }},       {"bottom", [](ceqn_editor& e) { return e.go_bottom(); }},
      {"tab", [](ceqn_editor& e) { return e.go_tab(); }},       {"backtab", [](ceqn_editor& e) { return e.go_backtab(); }},
  };
  if (cmd == "key" || cmd == "extend") {
    auto it = keys.find(arg());
    if (it == keys.end()) return false;
    if (cmd == "key") {
      it->second(ed);
      return true;
    }
    // As the view handles Shift with a navigation key.
    ed.extending = 1;
    ed.step_over_items = 1;
    // The anchor is set only when no selection exists yet, so several extend lines in a row grow
    // one selection from the same starting point.
    if (!ed.block_sel) {
      ed.anchor_box = ed.cur_box;
      ed.anchor_item = ed.cur_item;
    }
    it->second(ed);
    ed.extend_selection_to_caret();
    // The flags must be up while the caret moves and down again afterwards, or later plain key
    // lines would run with them set.
    ed.extending = ed.step_over_items = 0;
    return true;
  }
  if (cmd == "enter") return ed.insert_return(), true;
  if (cmd == "backspace") return ed.delete_backward(), true;
  if (cmd == "delete") return ed.delete_forward(), true;
  if (cmd == "undo") return ed.undo();
  if (cmd == "redo") return ed.redo();
  if (cmd == "selectall") return ed.select_all();
  if (cmd == "template") {
    // Read in a statement of its own, because C++ leaves the order of evaluating call arguments
    // open: two num() calls in one argument list could swap the numbers. The same holds for the
    // other commands with several numbers.
    const int g = num();
    return ed.insert_template(g, num());
  }
  if (cmd == "symbol") {
    const int g = num();
    return ed.insert_symbol(g, num());
  }
  if (cmd == "face") {
    const int bits = num();
    return ed.apply_face(bits, arg() == "on");
  }
  if (cmd == "size") return ed.apply_size(num());
  if (cmd == "style") return ed.apply_style(num());
  if (cmd == "colour") return ed.set_colour(num());
  if (cmd == "default") return ed.apply_default_style();
  if (cmd == "nudge") {
    const std::string d = arg();
    // A word other than left, right or up nudges down.
    return d == "left" ? ed.nudge_left() : d == "right" ? ed.nudge_right() : d == "up" ? ed.nudge_up() : ed.nudge_down();
  }
  if (cmd == "setnudge") {
    const int x = num();
    return ed.set_nudge(x, num());
  }
  if (cmd == "align") {
    const int which = num();
    const int a = num();
    return ed.apply_align(which, a, num());
  }
  if (cmd == "matrix") {
    const std::string op = arg();
    const int what = arg() == "row" ? 1 : 2;
    // Returns before the position word is read, since a delete line has none.
    if (op == "delete") return ed.delete_matrix_lines(what);
    return ed.add_matrix_lines(what, arg() == "before" ? 1 : 0);
  }
  if (cmd == "fence") {
    const int left = num();
    return ed.change_fence_type(static_cast<int16_t>(left), static_cast<int16_t>(num()));
  }
  if (cmd == "frame") return ed.change_frame_type(num());
  if (cmd == "limits") return ed.toggle_limit_position();
  if (cmd == "integral") return ed.toggle_variable_integral();
  if (cmd == "ctrl" || cmd == "prefix") {
    // "ctrl" and "prefix" differ only in whether Control is reported as held. The scripted state
    // is reset before returning, so a held modifier does not reach the next line.
    auto keys_down = std::make_unique<vq::platform::scripted_key_state>();
    const int32_t code = key_code(arg());
    keys_down->set_down(vq::platform::modifier_key::control, cmd == "ctrl");
    keys_down->set_down(vq::platform::modifier_key::shift, arg() == "shift");
    vq::platform::set_key_state(std::move(keys_down));
    // An unknown key name has code 0 and fails here without reaching the editor.
    const bool ok = code != 0 && ed.handle_shortcut_key(code, 0);
    vq::platform::reset_key_state();
    return ok;
  }
  return false;
}

std::string editor_script::content() {
  mystring out;
  // The export's font state lives outside the editor. Resetting it on both sides keeps one export
  // from influencing another.
  ceqn_export_mgr::reset_fonts();
  ceqn_export_mgr::write_content(*editor_, out);
  ceqn_export_mgr::reset_fonts();
  return std::string(out.data(), out.length());
}

bool editor_script::write_png(const std::string& path) {
  ceq* root = editor_->root;
  auto* screen = dynamic_cast<vq::platform::cairo_dc*>(renderer_.current_image());
  if (!root || !screen) return false;
  // The view's own picture, cut to the equation's box and ink.
  const myrect& b = root->box;
  const myrect& e = root->extent;
  // The extent is relative to the box's corner, so ink reaching past the box widens the cut. With
  // left 8, right 108 and extent right 112, the ink ends at 120 and the picture is 128 wide.
  const int32_t right = std::min(std::max(b.right, b.left + e.right) + k_margin, k_view_width);
  const int32_t bottom = std::min(std::max(b.bottom, b.top + e.bottom) + k_margin, k_view_height);
  vq::platform::cairo_dc image(right, bottom);
  image.bit_blt(0, 0, right, bottom, *screen, 0, 0);
  return image.write_png(path);
}
