#pragma once
// The scripted editor driver of the end-to-end tests: runs a script of editor
// commands (one per line) through the editor's entry points, with the screen
// renderer drawing after every command, as the view does.
//
// Script lines ("#" starts a comment):
//   load CONTENT            a new editor holding the native content
//   type TEXT               each byte through the typing entry point
//   key NAME                left right up down home end top bottom tab backtab
//   enter | backspace | delete | undo | redo | selectall
//   extend NAME             Shift+key: extends the selection by a navigation key
//   template G I | symbol G I
//   face BITS on|off | size LEVEL | style N | colour N | default
//   nudge left|right|up|down | setnudge X Y
//   align WHICH A B
//   matrix add row|column before|after | matrix delete row|column
//   fence LEFT RIGHT | frame STYLE | limits | integral
//   ctrl KEY | prefix KEY [shift]   shortcut keys (letters, or minus, slash, ...)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"

class editor_script {
 public:
  editor_script();
  // The renderer's images come from `images` (cairo images by default).
  explicit editor_script(ceqn_draw::image_factory images);
  ~editor_script();

  // Runs every line; false with `error` set for a line it cannot run.
  bool run(const std::string& script);
  // The content block as written.
  std::string content();
  // Draws the equation alone at zoom 400 with a margin, as PNG.
  bool write_png(const std::string& path);

  ceqn_editor& editor() { return *editor_; }
  std::string error;
  // After every render: a digest of the colours of the current image and
  // of the previous picture (when both are cairo images).
  std::vector<uint64_t> picture_digests;

 private:
  bool run_line(const std::string& line);
  void render();

  std::unique_ptr<ceqn_editor> editor_;
  ceqn_draw renderer_;
};
