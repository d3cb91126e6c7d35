#include "editor/caction_copy.h"

#include "editor/import_export_values.h"

bool caction_copy::execute() { return copy_with_flags(import_export_values::load().copy_flags()); }
