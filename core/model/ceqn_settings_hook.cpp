/*
 * Holds one process-wide reader, read_native_settings until it is replaced. Each change also drops
 * the cached settings, which the former reader produced, so the next document looks them up
 * afresh.
 */
#include "core/model/ceqn_settings_hook.h"

#include "core/model/ceqn_settings_file.h"
#include "core/native/native_document_io.h"

namespace {
ceqn_settings_reader& slot() {
  static ceqn_settings_reader reader = &read_native_settings;
  return reader;
}
}  // namespace

ceqn_settings_reader get_ceqn_settings_reader() { return slot(); }
void set_ceqn_settings_reader(ceqn_settings_reader reader) {
  slot() = reader;
  forget_settings_file();
}
void reset_ceqn_settings_reader() {
  slot() = &read_native_settings;
  forget_settings_file();
}
