/*
 * Reads the import/export options at each call and turns them into the flags for that copy.
 */
#include "editor/caction_copy.h"

#include "core/services/import_export_options.h"

bool caction_copy::execute() { return copy_with_flags(copy_flags(get_import_export_options())); }
