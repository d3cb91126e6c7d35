/*
 * Holds one process-wide reader with its installer's address and calls it anew for each request.
 */
#include "core/services/style_set_name.h"

#include <utility>

namespace {

struct name_slot {
  const style_set_name_source* owner = nullptr;
  std::function<std::string()> reader;
};

name_slot& slot() {
  // Built on first use, so a source made during static initialization of another unit already
  // finds it.
  static name_slot s;
  return s;
}

}  // namespace

std::string current_style_set_name() {
  const name_slot& s = slot();
  return s.reader ? s.reader() : std::string();
}

style_set_name_source::style_set_name_source(std::function<std::string()> reader) {
  slot() = name_slot{this, std::move(reader)};
}

style_set_name_source::~style_set_name_source() {
  if (slot().owner == this) slot() = name_slot{};
}

void reset_style_set_name_source() { slot() = name_slot{}; }
