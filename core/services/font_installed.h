#pragma once
// Whether a face of exactly this family name is installed (a null or empty name
// is not). Asks the process-wide font service.

bool is_font_installed(const char* face);
