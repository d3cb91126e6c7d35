#pragma once
// Declarations of the named entities a written MathML document uses, so that
// the document is well-formed on its own: no reader needs the MathML DTD, or
// the network, to know what "&sum;" stands for.
#include <string>

// The internal subset for the DOCTYPE declaration (" [ <!ENTITY ...> ... ]")
// that declares every named entity reference in the MathML part of the text
// (before the first annotation); empty when it has none. A name the MathML
// entity set does not define is declared as "?".
std::string named_entity_subset(const std::string& xml);

// The replacement text of a MathML entity ("&#x2211;" for "sum"); empty when
// the MathML entity set has no such name.
std::string mathml_entity_value(const std::string& name);
