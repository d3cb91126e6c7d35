/*
 * Compares the 16 bytes at class_id, which must all be readable, with each known id and returns
 * the matching row's kind.
 */
#include "import/word/word_object_classes.h"

#include <cstring>

int equation_object_kind(const uint8_t* class_id) {
  struct row {
    const word_class_id* id;
    int kind;
  };
  static const row k_rows[] = {
      {&k_equation_object_class_id, 1}, {&k_mathtype_class_id, 2}, {&k_equation_editor_class_id, 2}};
  for (const row& r : k_rows)
    if (std::memcmp(r.id->data(), class_id, 16) == 0) return r.kind;
  return 0;
}
