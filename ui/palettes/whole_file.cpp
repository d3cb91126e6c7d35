#include "ui/palettes/whole_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/file_bytes.h"

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool replace_whole_file(const std::filesystem::path& file, std::string_view bytes) {
  // Beside the file, as every save writes: a save killed midway leaves a file the
  // next save in the folder sweeps away.
  return vq::platform::replace_file_atomically(file, bytes);
}
