/*
 * Puts together native texts from a creator, a settings block and a content, without checking that
 * any of them is well formed.
 */
#include "tests/convert/native_fixture.h"

namespace convert_test {

std::string default_settings() {
  return "\\STYLE(0,VQTimes, 0)\\STYLE(1,VQTimes, 0)\\STYLE(2,VQTimes, 2)\\STYLE(3,VQa Greek, 2)"
         "\\STYLE(4,VQa Greek, 0)\\STYLE(5,VQTimes, 1)\\STYLE(6,VQTimes, 0)\\STYLE(7,Times New Roman, 0)"
         "\\STYLE(8,Courier New, 0)\\STYLE(9,Times New Roman, 0)\\STYLE(10,VQTimes, 0)"
         "\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)\\COLOR(0,Normal Text,0.0,0.0,0.0,1.0)"
         "\\COLOR(3,Red,1.0,0.0,0.0,1.0)";
}

// The parts are separated by carriage returns alone, and the creator stands before the content it
// governs.
std::string native_of(const std::string& content, const std::string& creator, const std::string& settings) {
  return "\\INFORMATION\r{\r\\CREATOR(" + creator + ")\r}\r\\SETTING\r{\r" + settings + "\r}\r\\CONTENT\r{\r" +
         content + "\r}\r";
}

}  // namespace convert_test
