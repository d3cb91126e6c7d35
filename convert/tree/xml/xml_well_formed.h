#pragma once
// Whether a text is well-formed XML, namespaces included, read by a parser that
// builds nothing: for a reader that takes what it needs from the text itself
// and must still refuse what a tree would refuse. The limits of a tree's parse
// hold, whatever declares what the text builds (xml_parse_guards.h); nothing
// is fetched (an external DTD or entity is not read).
#include <string>

bool xml_is_well_formed(const std::string& xml);
