#pragma once
// The date line of the native text ("\DATE").
#include <string>

// Current local time (through the process clock) as "%d, %d, %4d, %02d:%02d:%02d":
// month 1-12, day of month, year, hour, minute, second.
std::string format_native_date();
