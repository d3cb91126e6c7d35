#pragma once
// The ToUnicode maps of the UTF-8 faces. libharu gives a face's UTF-8 form
// its encoder's own CMap (CID ranges) as the ToUnicode map, which viewers
// reject; the codes of that form are the characters' code points, so the map
// the replay writes in its place names each drawn character as itself.
#include <cstdint>
#include <set>
#include <string>

#include "export/pdf/pdf_state.h"

// A ToUnicode CMap mapping each two-byte code to the same character: the
// code points of the basic plane, surrogates left out.
std::string pdf_to_unicode_cmap(const std::set<uint32_t>& code_points);

// Rewrites the ToUnicode stream of every UTF-8 face the replay drew with, for
// the characters it drew; false with the error number set.
bool pdf_write_to_unicode_maps(cpdf_writer::state& s);
