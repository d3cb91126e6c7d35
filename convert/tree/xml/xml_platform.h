#pragma once
// The XML library's platform is counted: every document, node writer and XSLT
// processor holds it up while it lives. The first start is kept for the life of
// the process, so building many small documents does not start and stop it each
// time.

class xml_platform_scope {
 public:
  xml_platform_scope();
  ~xml_platform_scope();
  xml_platform_scope(const xml_platform_scope&) = delete;
  xml_platform_scope& operator=(const xml_platform_scope&) = delete;
  // False when the platform failed to start (the holder then works without it).
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};
