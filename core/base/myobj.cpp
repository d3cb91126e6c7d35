/*
 * Compares class names by content and objects by address, as defaults for derived classes.
 */
#include "core/base/myobj.h"

#include <cstring>

bool myobj::name_is(const char* name, const char* own) { return name && own && std::strcmp(name, own) == 0; }

bool myobj::is_a(const char* name) const { return name_is(name, class_name); }

bool myobj::equals(const myobj* other) const { return other == this; }
