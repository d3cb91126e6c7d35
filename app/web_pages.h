#pragma once
// The maker's web pages that the Help menu opens.
#include <cstdint>
#include <string>

// The address of the page of a Help command (home page, shortcut keys, bug
// report, question); empty for any other command.
std::string web_page_address(std::int32_t command);
