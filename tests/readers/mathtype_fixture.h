#pragma once
// Helpers of the MathType reader tests: run the converter on MTEF bytes, and
// wrap MTEF in each of its carriers.
#include <cstdint>
#include <string>

#include "convert/tree/settings/conversion_settings.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/mtef_bytes.h"

namespace readers_test {

// A version-3 header that raw data may start with (version 3, Windows,
// MathType 3).
bytes v3_header();

// The content the converter writes for the bytes, or the error text; a
// written text must load in the editor.
std::string mtef(const bytes& data, const ImportSettings& settings = windows());
// The same for an equation of version-5 (or version-3) records behind a header.
std::string mtef5(std::initializer_list<bytes> records, const ImportSettings& settings = windows());
std::string mtef3(std::initializer_list<bytes> records, const ImportSettings& settings = windows());

struct mtef_case {
  bytes records;  // after the header
  std::string content;
};
void expect_mtef5(std::initializer_list<mtef_case> cases, const ImportSettings& settings = windows());
void expect_mtef3(std::initializer_list<mtef_case> cases, const ImportSettings& settings = windows());

// A PICT file: 512 bytes of file header, picture bytes, then "MATH", flag,
// length, checksum (big-endian) and the MTEF.
bytes pict_with(const bytes& mtef, uint16_t flag, int32_t checksum_change = 0, size_t offset = 600);
// A Windows metafile whose escape record carries the MTEF after the
// "MathTypeUU" signature (or MathType's longer signature); optionally placeable.
bytes metafile_with(const bytes& mtef, bool placeable, bool long_signature = false);

}  // namespace readers_test
