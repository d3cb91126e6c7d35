#pragma once
// The editor's equation as native text: its block selection, or the whole document.
#include <string>

class ceqn_editor;

// False when there is no block selection or the writer fails.
bool write_selection_text(ceqn_editor& ed, std::string& out);
// The selection when there is one, else the whole document; false on failure.
bool write_equation_text(ceqn_editor& ed, std::string& out);
