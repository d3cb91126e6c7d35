#pragma once
// Text crossing the XML wrapper. The DOM holds UTF-16; the converter holds
// 8-bit text in the ANSI code page (Windows-1252), converted through our own
// code-page tables and never through the process locale.
#include <cstdint>
#include <string>
#include <string_view>

// 8-bit text to the DOM's UTF-16. Control bytes other than TAB, LF and CR,
// which XML cannot carry, become '?' so a serialised document stays well-formed.
std::u16string xml_wide_text(std::string_view text);

// UTF-16 from the DOM to 8-bit text; characters without a Windows-1252 byte
// become '?'. A null text, and a text whose first unit is U+2062 (invisible
// times), give the empty string.
std::string xml_local_text(const char16_t* text);
std::string xml_local_text(std::u16string_view text);

// UTF-16 as ASCII text: every character above U+007E becomes a numeric
// character reference ("&#x2211;"), so the text is the same in UTF-8 and in
// any 8-bit code page. For serialised XML (no reference inside a comment is
// read as one, and a serialiser writes none in a name).
std::string xml_ascii_text(std::u16string_view text);

// The text of an XML comment, which cannot hold "--" nor end in "-": a blank
// goes between two hyphens and after a last one.
std::string xml_comment_text(std::string_view text);

// One UTF-16 unit as 8-bit text by the rules above (U+2062 gives "").
std::string xml_local_char(char16_t unit);

// UTF-16 to UTF-8 through the library's UTF-8 transcoder, 1024 units a block.
std::string xml_text_to_utf8(std::u16string_view text);
