#pragma once
// The characters a MathML text shows, for comparing our MathML with another
// producer's: the text of the token elements (and of mfenced's delimiters) in
// document order, without white space, invisible operators and annotations,
// with the spellings that only differ in the producer folded to one
// (U+2212 and "-", primes, combining and spacing accents, the styled letters
// of the mathematical alphanumerics and letter-like symbols).
#include <string>

std::u32string mathml_characters(const std::string& mathml);
// UTF-8 of the characters, for messages.
std::string utf8_text(const std::u32string& text);
