// The data blocks of the EPS header: bytes packed line by line read back as
// the whole text of digits cut into lines of 100.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/armour/armoured_text.h"
#include "export/eps/eps_header.h"

namespace {

TEST(eps_packed_block, LinesHoldOneHundredDigitsWhateverTheByteCount) {
  for (int32_t count : {0, 1, 2, 3, 74, 75, 76, 149, 150, 151, 301}) {
    SCOPED_TRACE(count);
    std::string bytes;
    for (int32_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    const std::string digits = pack_six_bit(bytes);
    std::string expected = "%%Begin";
    for (size_t i = 0; i < digits.size(); i += 100) expected += "\r%% " + digits.substr(i, 100);
    expected += "\r%%End\r";
    std::string out = "before";
    write_eps_packed_block(out, "%%Begin", reinterpret_cast<const uint8_t*>(bytes.data()), count, "%%End");
    EXPECT_EQ(out, "before" + expected);
  }
}

}  // namespace
