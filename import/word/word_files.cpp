/*
 * Puts the import's results on disk, reporting failures as numeric codes that end up in the log.
 * Pictures and equations take different paths: a picture gets its folder made and an existing file
 * moved aside before it is written, while an equation is written only under a free name, or handed
 * to the request's sink without touching the disk.
 */
#include "import/word/word_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "import/word/word_import_log.h"
#include "import/word/word_import_request.h"

namespace {

bool can_open_for_reading(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

int write_file(const std::string& path, const std::string& bytes, const char* mode) {
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (!f) return 3;
  const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
  // Buffered bytes may reach the disk only at fclose, so a full disk can show up here first; its
  // result counts as part of the write.
  const bool closed = std::fclose(f) == 0;
  return (written == bytes.size() && closed) ? 0 : 5;
}

}  // namespace

bool make_directory_path(const std::string& path) {
  // Creates the missing components without touching the process's current
  // directory; a component that exists as a file fails the walk.
  if (path.empty()) return true;  // the current folder
  std::error_code ec;
  const std::filesystem::path p(path);
  if (std::filesystem::is_directory(p, ec)) return true;
  std::filesystem::create_directories(p, ec);
  // The folder's presence decides, not the result of create_directories, so a folder another
  // process made in the meantime counts as success.
  return std::filesystem::is_directory(p, ec);
}

bool move_aside_existing(const std::string& path, bool rename, word_import_log* log) {
  if (!can_open_for_reading(path)) return true;
  if (!rename) return false;
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot counts only after the last slash: "/a.b/pic" has no extension and becomes
  // "/a.b/pic_Old", not "/a_Old.b/pic".
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_ext ? path.substr(0, dot) : path;
  const std::string ext = has_ext ? path.substr(dot) : std::string();
  std::string candidate = stem + "_Old" + ext;
  // With pic.emf and pic_Old.emf both present, the first candidate is taken and pic_Old1.emf is
  // tried next, until a name cannot be opened.
  for (int k = 1; can_open_for_reading(candidate); ++k) candidate = stem + "_Old" + std::to_string(k) + ext;
  if (log) log->rename_lines(path, candidate);
  return std::rename(path.c_str(), candidate.c_str()) == 0;
}

std::string with_trailing_slash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

int write_whole_file(const std::string& path, const std::string& bytes) { return write_file(path, bytes, "wb"); }

bool write_picture_file(const std::string& path, const std::string& bytes, bool rename, word_import_log& log) {
  log.output_line(path);
  // A bare file name has an empty parent path, which counts as the current folder and passes.
  if (!make_directory_path(std::filesystem::path(path).parent_path().string())) {
    log.code = 7;
    return false;
  }
  if (!move_aside_existing(path, rename, &log)) {
    log.code = 17;
    return false;
  }
  const int code = write_whole_file(path, bytes);
  // The log's code is set only on failure; a success leaves an earlier code standing.
  if (code != 0) log.code = code;
  return code == 0;
}

// "x": the open fails when the name exists.
int write_new_file(const std::string& path, const std::string& bytes) { return write_file(path, bytes, "wbx"); }

bool keep_equation(const word_import_request& req, int32_t number, std::string text, bool converted) {
  const std::string path = req.output_folder + req.output_name + "_" + std::to_string(number) + ".tmp";
  if (!req.take_equation) {
    if (const int code = write_new_file(path, text); code != 0) {
      req.log->code = code;
      return false;
    }
  }
  // Listed only after the file is written, so a failed write leaves no path in the list; with a
  // sink the path is listed before the sink runs.
  if (req.output_list) req.output_list->push_back(path);
  // The converter's warnings are this equation's until the sink converts it further.
  if (converted) req.log->equation_converted(number, path);
  if (req.take_equation) req.take_equation(path, std::move(text));
  return true;
}
