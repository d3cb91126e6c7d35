#pragma once
// Whether a face is installed. The application loads the list of installed font
// families once at start-up (load_installed_fonts); until then the font service is
// asked each time.

// A null or empty name is not installed.
bool is_font_installed(const char* face);

// Builds the process list of installed families (vertical "@" variants left out) and
// empties the cache of names found; false when the system lists no family.
bool load_installed_fonts();
// For tests: forgets the list and the cache.
void reset_installed_fonts();
