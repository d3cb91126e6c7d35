#pragma once
// Writes a zip package of the given members (deflated) for the tests.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using zip_members = std::vector<std::pair<std::string, std::string>>;
void write_zip(const std::filesystem::path& path, const zip_members& members);
