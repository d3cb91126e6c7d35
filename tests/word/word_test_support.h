#pragma once
// Shared by the Word import tests: UTF-16LE names and a fresh folder per test.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

std::vector<uint8_t> utf16_name(const std::string& ascii, bool whole_field = false);
std::filesystem::path fresh_folder(const std::string& name);
