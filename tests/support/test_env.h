#pragma once
#include <filesystem>
#include <string>

namespace vq::test {

// Folder created for this test run; HOME, the XDG folders and TMPDIR point inside it.
const std::filesystem::path& sandbox_dir();

// tests/data in the source tree.
std::filesystem::path data_dir();

// Folder where the build generates the project's font set.
std::filesystem::path font_build_dir();

}  // namespace vq::test
