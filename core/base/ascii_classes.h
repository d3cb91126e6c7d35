#pragma once
// Classes of ASCII bytes, the same in every locale: the readers and writers of
// markup and native text classify bytes of formats that are ASCII by
// definition, where <cctype> would ask the process's locale.

inline bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
// A visible byte that is neither a letter nor a digit: a sign or punctuation mark.
inline bool is_ascii_sign(char c) { return c > ' ' && c < 0x7F && !is_ascii_letter(c) && !is_ascii_digit(c); }
