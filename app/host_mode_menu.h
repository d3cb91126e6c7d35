#pragma once
// The File menu of host mode: the host's equation is updated, not saved to a file.
class wxMenuBar;

// In the bar's first menu: "&Update\tCtrl+S" in place of Save, "Save a Cop&y..."
// in place of Save As, and the item at position 3 (Close All) taken out.
void adapt_menu_for_host_mode(wxMenuBar* bar);
