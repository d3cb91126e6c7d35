#pragma once
// Lists read the same way by both MTEF versions (piles, matrices, the root,
// a character's embellishments); only how one object of them is read differs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// Reads one item of a character's embellishment list, dropping what it writes:
// `embellishment` gets the text of an embellishment record, empty for any other
// record. The record reader's result.
int32_t mtef_read_embellishment_item(mtef_reader_state& s, mtef_object_reader read, std::string& embellishment);
// The character's text inside its accents, the first of the list innermost.
std::string mtef_with_accents(const std::vector<std::string>& accents, std::string_view text);
// Reads the document's top-level objects up to their END and writes its one root:
// a lone line or pile as it stands, anything else (several objects, a lone
// character or template) in a line of its own. 1 or -1.
int32_t mtef_read_root(mtef_reader_state& s, std::string& out, mtef_object_reader read);
// A pile's line as a box: empty gives "\B{}", a box stays, anything else
// goes into a box.
std::string mtef_line_box(const std::string& text);
