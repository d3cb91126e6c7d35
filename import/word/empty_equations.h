#pragma once
// Equations without content, as word processors write them for an empty
// formula: LibreOffice writes an Office Math element with no child at all in a
// .docx, and MathType data of one empty line in a .doc. The importers skip
// them with a line saying so, instead of refusing them or writing an empty file.
#include <string>
#include <string_view>

class CMlXMLNode;

// An Office Math element ("m:oMath") holding only runs without text and
// properties: no character and no construct, not even an empty slot.
bool omml_is_empty(const CMlXMLNode& math);
// The same, read from the element's text (well-formed, the m:oMath element outermost).
bool omml_text_is_empty(std::string_view omml);

// Native text whose content is one empty box.
bool native_content_is_empty(const std::string& text);
