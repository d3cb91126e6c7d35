#pragma once
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vq::test {

// Folder created for this test run; HOME, the XDG folders and TMPDIR point inside it.
const std::filesystem::path& sandbox_dir();

// tests/data in the source tree.
std::filesystem::path data_dir();
// The files of these folders of tests/data whose names end in `extension`, in path order.
std::vector<std::filesystem::path> data_files(std::initializer_list<std::string_view> folders,
                                              std::string_view extension);

// Folder where the build generates the project's font set.
std::filesystem::path font_build_dir();

// The font folder a test program names in $VQ_FONT_DIR for itself and the
// workers it forks: none while the program finds the project's fonts as the
// program does (`found`: the environment's folder or those beside it), else
// the build's own, for a test program copied or linked away from its build.
std::optional<std::filesystem::path> font_dir_to_name(const std::vector<std::filesystem::path>& found);

// The names of the entries of a folder.
std::set<std::string> names_in(const std::filesystem::path& folder);

// A whole file's bytes; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// The bound after which the program's batch pools name a file slow, as it
// stood before the test program raised it for every test (test_main).
std::chrono::milliseconds product_slow_file_bound();

// Ends this process as a crash does (SIGSEGV), leaving no core file.
[[noreturn]] void crash_without_core();

}  // namespace vq::test
