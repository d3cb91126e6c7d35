#pragma once
// Shared frame of Copy and the Copy As commands: the selection is written as
// native text and handed with a flag word to the clipboard writer. None of
// them changes the tree or can be undone.
#include <cstdint>

#include "editor/ceqn_action.h"

struct import_export_options;

class copy_action : public ceqn_action {
 public:
  // Flag word of a Copy As command: Plain TeX (Google Docs form when the
  // switch is on), and LaTeX by flavour (1 AMS, 2 MediaWiki, 4 Zoho,
  // 8 Edmodo, any other plain LaTeX).
  static uint32_t tex_flags(int32_t google_docs);
  static uint32_t latex_flags(int32_t flavour);
  // Flag word of Copy: the native format always, and the object, metafile,
  // picture and text forms the options choose.
  static uint32_t copy_flags(const import_export_options& options);

 protected:
  copy_action(ceqn_editor* editor, int32_t kind) : ceqn_action(editor, kind, false) {}
  // False without a block selection, in an object selection, for one empty
  // box, when nothing could be written, or when the writer fails.
  bool copy_with_flags(uint32_t flags);
};
