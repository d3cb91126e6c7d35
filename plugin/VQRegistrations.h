#pragma once
// The plug-in's implementations, as the host registers them (ID, create,
// destroy, size), and its resources.
#include <vector>

#include "plugin/host/PlugInDefs.h"

const std::vector<ImplementationRegistration>& plugin_registrations();
const PlugInResources& plugin_resources();
