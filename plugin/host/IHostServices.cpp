/*
 * Splits slash-separated paths and converts them to and from file addresses as plain text, without
 * touching the disk. BaseName and Extension start from FileName, so a point in a folder's name is
 * ignored.
 */
#include "plugin/host/IHostServices.h"

std::string IFileUtils::Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  // The root keeps its slash: "/a" gives "/", not an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string IFileUtils::FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string IFileUtils::BaseName(const std::string& path) {
  const std::string name = FileName(path);
  const std::size_t dot = name.find_last_of('.');
  // A leading point starts no extension: ".profile" stays whole, while "a.tar.gz" gives "a.tar".
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string IFileUtils::Extension(const std::string& path) {
  const std::string name = FileName(path);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? "" : name.substr(dot + 1);
}

std::string IFileUtils::FileToURI(const std::string& path) { return "file://" + path; }

std::string IFileUtils::URIToFile(const std::string& uri) {
  constexpr std::string_view prefix = "file://";
  return uri.rfind(prefix, 0) == 0 ? uri.substr(prefix.size()) : uri;
}
