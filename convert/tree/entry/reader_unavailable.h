#pragma once
// The answer of an entry point whose reader is not built: records cleared,
// error 12 at "<reader class> not available", false.
#include <string>

bool report_reader_unavailable(const std::string& reader_class);
