#pragma once
// Helpers of the MTEF tests: byte fixtures built from the record layouts,
// and the import's content text.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/import/tex_fixture.h"

using bytes = std::vector<uint8_t>;

// Concatenates pieces of a fixture.
bytes cat(std::initializer_list<bytes> parts);

class MtefTest : public ImportTest {
 protected:
  // What the import writes inside "\CONTENT{" ... "}" (checked to read back
  // as a native document), "<fails>" when the import fails, "<none>" when
  // it succeeds without text.
  static std::string content(const bytes& data);
  // The whole native text of an import ("" when it fails).
  static std::string whole(const bytes& data);
};

// Version 3 records: tag = kind | options << 4.
namespace v3 {
bytes header();                                  // version 3, platform, product, version, subversion
bytes line(std::initializer_list<bytes> items);  // a LINE and its END
inline const bytes null_line = {0x11};
bytes ch(int32_t typeface, uint8_t code, uint8_t options = 0);
bytes tmpl(int32_t selector, int32_t variation, int32_t option, std::initializer_list<bytes> slots);
inline const bytes end = {0x00};
}  // namespace v3

// Version 5 records: a tag byte, then an option byte.
namespace v5 {
bytes header();
bytes line(std::initializer_list<bytes> items);
inline const bytes null_line = {0x01, 0x01};
// A character: the MTCode unless `no_code`, an 8-bit position when given.
bytes ch(int32_t typeface, uint16_t code, int32_t position = -1, uint8_t options = 0);
bytes tmpl(int32_t selector, uint16_t variation, std::initializer_list<bytes> objects);
bytes embell(uint8_t type);
inline const bytes end = {0x00};
}  // namespace v5
