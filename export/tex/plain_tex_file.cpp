/*
 * Renders the whole equation in memory, then replaces the file's content in one binary write that
 * keeps the text's bare \r line ends.
 */
#include "export/tex/plain_tex_file.h"

#include <fstream>
#include <string>

#include "editor/ceqn_editor.h"
#include "export/tex/plain_tex_writer.h"

io_result write_plain_tex_file(ceqn_editor& doc, const std::filesystem::path& file) {
  std::string text;
  write_plain_tex(text, doc);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open or write leaves the stream false here too, so one test covers them all.
  return out.flush() ? io_result::ok() : io_result::failed();
}
