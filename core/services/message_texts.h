#pragma once
// Message texts of the application, kept as data in resources/strings/messages.txt and
// found by id (the ids of the texts' original string table where they have one).
#include <cstdint>
#include <string>

enum message_id : std::int32_t {
  msg_unsupported_format = 32856,   // "Does not Support this file format!"
  msg_width_exceeds_maximum = 57520,
  msg_range_0_999 = 59396,
  msg_range_0_127 = 59397,
  msg_range_0_179 = 59398,
  msg_range_0_44 = 59399,
  msg_range_0_1 = 59400,
  msg_cannot_create_user_data = 41001,
  msg_incorrect_format = 41002,     // "This file has incorrect Velmorant Format."
  msg_file_already_open = 41003,
  msg_style_set_not_found = 41004,
  msg_missing_fonts_list = 41005,
  msg_missing_fonts_advice = 41006,
  msg_cannot_open_file = 41007,
  msg_cannot_save_file = 41008,
  msg_insert_mathml_not_available = 41009,
  msg_damaged_data = 41010,         // equation data a picture carries that does not unpack or load
  msg_empty_equation = 41011,       // a reader's equation with nothing in it (no full stop: a reason)
};

// The text of an id; empty when the table has none.
std::string load_message_text(std::int32_t id);
