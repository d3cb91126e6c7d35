#pragma once
// How any part of the window reaches the current main frame, document and
// view without keeping pointers of its own.
#include <cstdint>

class main_frame_interface;
class CVelmorantDocument;
class CVelmorantView;

// The application's main window when it is one of the two main frames; null
// before it exists.
main_frame_interface* get_main_frame();
// The active document and view of the main frame; null when a link is missing.
CVelmorantDocument* get_active_document();
CVelmorantView* get_active_view();
// Closes the palettes' popups: bit 1 (1) the template palette's, bit 2 (2) the
// symbol palette's, bit 4 (4) clears the user-item palette's hover mark; 255 all.
void hide_palette_popups(std::int32_t flags);
