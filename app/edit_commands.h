#pragma once
// The document's Edit-menu commands: undo, redo, cut, copy, paste, paste as
// text, delete, select all; the Copy As commands; making a clip; converting
// typed TeX; and closing the document.
#include "app/command_table.h"
#include "app/editor_port.h"

class ceqn_editor;
class document_host;

class edit_commands {
 public:
  edit_commands(editor_port& port, document_host& host) : port_(port), host_(host) {}
  void add_to(command_table& table);

  // After a Left-Alt click on a part of a template the item before the caret
  // lies directly in a template or a character: the Copy As PNG and Speak
  // commands do nothing then.
  static bool in_object_part(const ceqn_editor& ed);

 private:
  ceqn_editor& ed() const;
  void edit_and_refresh(editor_op op);
  void paste(bool as_text);
  void copy_as_png();

  editor_port& port_;
  document_host& host_;
};
