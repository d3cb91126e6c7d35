#pragma once
// Reads a native character run after its token: "\C" (bytes), "\u" (Unicode
// code points), "\W" (double-byte pairs) or "\S" (symbol ids), with its
// optional attribute block, into a list of character nodes.
#include <cstdint>

class ceq;
class ceqn_import_mgr;

class char_run_reader {
 public:
  // The first node of the sibling list read (parents unset), or null when
  // the run holds no character. Errors: 2 for malformed text (also for a bad
  // number), other codes unchanged; nothing read is kept on error.
  static ceq* read(ceqn_import_mgr& reader, int32_t level, int32_t variant);
};
