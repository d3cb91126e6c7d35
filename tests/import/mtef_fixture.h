#pragma once
// Helpers of the MTEF tests: the import's content text (the byte fixtures
// are built by tests/support/mtef_bytes.h).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/import/tex_fixture.h"
#include "tests/support/mtef_bytes.h"

class MtefTest : public ImportTest {
 protected:
  // What the import writes inside "\CONTENT{" ... "}" (checked to read back
  // as a native document), "<fails>" when the import fails, "<none>" when
  // it succeeds without text.
  static std::string content(const bytes& data);
  // The whole native text of an import ("" when it fails).
  static std::string whole(const bytes& data);
};
