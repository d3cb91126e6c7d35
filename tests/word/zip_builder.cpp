/*
 * Builds test packages through minizip, adding members in the order given without comparing names,
 * so a name listed twice yields two entries of that name.
 */
#include "tests/word/zip_builder.h"

#include <zip.h>

void write_zip(const std::filesystem::path& path, const zip_members& members) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return;
  for (const auto& [name, bytes] : members) {
    zip_fileinfo info{};
    zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
}
