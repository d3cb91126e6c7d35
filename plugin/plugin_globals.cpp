/*
 * Owns the one plugin_globals record, built on first use; reset_globals() destroys the old one, so
 * references taken earlier dangle.
 */
#include "plugin/plugin_globals.h"

namespace {

std::unique_ptr<plugin_globals>& holder() {
  static std::unique_ptr<plugin_globals> g = std::make_unique<plugin_globals>();
  return g;
}

}  // namespace

plugin_globals& globals() { return *holder(); }

void reset_globals() { holder() = std::make_unique<plugin_globals>(); }
