#pragma once
// Classes of ASCII bytes, the same in every locale: the readers and writers of
// markup and native text classify bytes of formats that are ASCII by
// definition, where <cctype> would ask the process's locale.

inline bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
