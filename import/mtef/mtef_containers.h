#pragma once
// Piles and matrices, read the same way by both MTEF versions; only how one
// object of their lists is read differs.
#include <cstdint>
#include <string>

struct mtef_reader_state;

// Reads one object (a record after its attribute records) into `out`:
// 1 an object, 0 an END record, -1 a failure.
using mtef_object_reader = int32_t (*)(mtef_reader_state& s, std::string& out);

// After the tag (and, in version 5, the option byte) of a PILE: the nudge,
// alignments, ruler and lines; writes "\M[,,L,,,,,,](H,V){" lines "}".
// Every line is written as a box. 1 or -1.
int32_t mtef_read_pile(mtef_reader_state& s, std::string& out, uint8_t options, mtef_object_reader read);
// After the tag (and option byte) of a MATRIX: writes the matrix template
// with its rules and one "\R" box per column. At most 32 rows and columns.
int32_t mtef_read_matrix(mtef_reader_state& s, std::string& out, uint8_t options, mtef_object_reader read);
// Reads objects until the END that closes a list opened at `depth`.
int32_t mtef_read_list(mtef_reader_state& s, std::string& out, int32_t depth, mtef_object_reader read);
// Reads the document's top-level objects up to their END and writes its one root:
// a lone line or pile as it stands, anything else (several objects, a lone
// character or template) in a line of its own. 1 or -1.
int32_t mtef_read_root(mtef_reader_state& s, std::string& out, mtef_object_reader read);
// A pile's line as a box: empty gives "\B{}", a box stays, anything else
// goes into a box.
std::string mtef_line_box(const std::string& text);
