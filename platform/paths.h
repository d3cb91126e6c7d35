#pragma once
// Well-known folders and temporary files. Environment variables decide every folder,
// so that tests never touch the real home.
#include <filesystem>
#include <string_view>

namespace vq::platform {

// $HOME, else the password database's home; empty when neither exists.
std::filesystem::path home_dir();
// $XDG_DOCUMENTS_DIR when set to an absolute path, else ~/Documents; empty without a home.
std::filesystem::path documents_dir();
// $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
std::filesystem::path config_dir();
// The folder holding the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path program_dir();
// $TMPDIR when set to an absolute path, else /tmp.
std::filesystem::path temp_dir();

// Creates a new empty file "<prefix>XXXXXX<suffix>" in temp_dir() with a name no other
// file has (made with O_EXCL, so two callers never get the same name) and returns its
// path; empty on failure. The caller removes the file.
std::filesystem::path unique_temp_file(std::string_view prefix, std::string_view suffix = "");

}  // namespace vq::platform
