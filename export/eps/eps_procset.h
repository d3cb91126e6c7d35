#pragma once
// The procedure set of the EPS prologue: fixed PostScript texts, one group
// per family of drawing procedures, written only when the body used them.
#include <string>

class eps_context;

// Appends the groups whose marks are set (the font group always), in the
// fixed order; the "BUZ0line" group also when the document has a
// background colour. Lines end with CR.
void write_eps_procedures(const eps_context& run, bool background, std::string& out);
