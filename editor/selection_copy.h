#pragma once
// A deep copy of the selected nodes together with where they came from. It
// wraps a selection into a new template, and formatting commands undo by
// exchanging formats between the live nodes and this copy.
#include <cstdint>

class ceq;

enum selection_copy_kind : int32_t {
  selection_copy_none = 0,
  selection_copy_multibox = 1,  // whole multi-line box
  selection_copy_box = 2,       // whole box
  selection_copy_lines = 3,     // several lines of one multi-line box
  selection_copy_range = 4,     // range in one box
  selection_copy_object = 5,    // one glyph or accent
};

class selection_copy {
 public:
  selection_copy() = default;
  // Deletes the copied nodes still held (see ceqn_editor::free_selection_copy).
  ~selection_copy();
  selection_copy(const selection_copy&) = delete;
  selection_copy& operator=(const selection_copy&) = delete;

  // Deletes the copies and clears every link.
  void free_copy();
  void clear_links();

  int32_t kind = selection_copy_none;
  ceq* first_box = nullptr;    // live box (lines: the upper line)
  ceq* last_box = nullptr;     // live last box (lines: the lower line)
  ceq* first_item = nullptr;   // first selected live node (lines, range, object)
  ceq* last_item = nullptr;    // last selected live node
  ceq* copy = nullptr;         // owned: the copied box, multibox, or first box of a chain of lines
  ceq* copy_end = nullptr;     // last box of the chain (others: == copy)
  ceq* copied_head = nullptr;  // first copied node
  ceq* copied_tail = nullptr;  // last copied node
};

// Puts the copied nodes into `box` (the first slot of a template that wraps
// the selection); the copy gives them up. Kinds 1 and 3 turn the box into a
// multi-line box and need it empty. False when nothing fits.
bool insert_selection_copy(ceq* box, selection_copy& copy);

