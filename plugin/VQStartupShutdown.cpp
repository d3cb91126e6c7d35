/*
 * Reads the plug-in preferences first, then the conversion preferences.
 */
#include "plugin/VQStartupShutdown.h"

#include "plugin/plugin_prefs.h"

void VQStartupShutdown::Startup() {
  read_plugin_prefs();
  read_conversion_prefs();
}
