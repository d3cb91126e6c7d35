#pragma once
// Reads one member of a zip package whole. The name is compared exactly
// (case-sensitive, the whole name).
#include <string>

// False when the package cannot be opened, holds no such member, or the
// member cannot be read whole.
bool read_zip_member(const std::string& package_path, const std::string& member, std::string& out);
