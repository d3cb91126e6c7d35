#pragma once
// Names of clips and clip folders become file and folder names in the user's
// clip folder: names that could leave that folder or that the file system
// would refuse are turned away.
#include <cstddef>
#include <string>
#include <string_view>

// Longest name in bytes: with ".vqc" or a "-n" suffix it stays a valid file name.
inline constexpr std::size_t k_clip_name_limit = 200;

// Not empty, at most k_clip_name_limit bytes, not "." or "..", and without
// "/", "\", ":" or control characters.
bool is_valid_clip_name(std::string_view name);

// ASCII letters lower-cased (the clip palette keeps its names so).
std::string lower_ascii(std::string_view text);
