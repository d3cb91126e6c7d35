#pragma once
// What a click, an Alt+click or a drag on a palette item does: the item goes
// into the active document at the caret, into the user-item row, or onto the
// clipboard and into a drag.
#include <cstdint>

#include "ui/palettes/palette_item_record.h"

class wxWindow;

// Inserts the item into the active document (template or symbol by kind) and
// repaints its view with the caret hidden around the copy; false without an
// active document and view, or for another kind.
bool insert_palette_item(const palette_item& item);
// Alt+click: the item goes into the main frame's user-item row.
void add_user_item(const palette_item& item);
// Puts the record on the clipboard and runs a drag of it; false when the record
// could not be placed (the caller then shows the clipboard message).
bool start_item_drag(wxWindow* source, const palette_item& item);
