#pragma once
// The LaTeX and AsciiMath tokenizers keep an argument that is a construct with
// arguments of its own as the element they cut it into (the element's `parsed`,
// one per argument, null where none was kept). While a reader reads an element,
// the construct readers ask for an argument's kept element by the argument's
// own text, so that a chain ("\sqrt\sqrt ... x") is not cut again level by level.
#include <string>

#include "core/base/scoped_value.h"

// Makes `element` the one being read while it lives; the one before comes back after.
template <class Element>
using reading_element_scope = scoped_value<const Element*>;

// The element kept for `text` when `text` is one of the arguments of the element
// being read (the same string, not an equal one); null otherwise.
template <class Element>
const Element* kept_argument(const Element* reading, const std::string& text) {
  if (reading == nullptr) return nullptr;
  for (size_t i = 0; i < reading->parsed.size(); ++i) {
    if (&reading->arguments[i] == &text) return reading->parsed[i].get();
  }
  return nullptr;
}
