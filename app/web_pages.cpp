/*
 * Maps four Help command ids to fixed page addresses and gives an empty string for other ids, so a
 * caller can test the result before opening it.
 */
#include "app/web_pages.h"

#include "app/command_ids.h"

std::string web_page_address(std::int32_t command) {
  switch (command) {
    case cmd::home_page: return "https://www.velmorant.example/";
    case cmd::shortcut_keys_page: return "https://www.velmorant.example/support/shortcut-keys";
    case cmd::report_bug_page: return "https://www.velmorant.example/support/report-a-bug";
    case cmd::ask_question_page: return "https://www.velmorant.example/support/ask-a-question";
    default: return {};
  }
}
