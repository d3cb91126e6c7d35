#pragma once
// Puts the conversion entry points behind the editor's conversion hooks, so
// that paste and MathML insertion reach the converters (the engine sits
// below this layer and cannot call them itself). The application installs
// it at start-up; `dtd_path` answers the MathML DTD path of the user-data
// folder (none when empty).
#include <functional>
#include <string>

void install_editor_conversion_hooks(std::function<bool(std::string&)> dtd_path = {});
