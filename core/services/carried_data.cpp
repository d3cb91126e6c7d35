/*
 * Chooses between a silent and a worded failure by whether an input refusal is noted.
 */
#include "core/services/carried_data.h"

#include "core/base/input_refusal.h"
#include "core/services/message_texts.h"

io_result carried_data_damaged() {
  if (peek_input_refusal() != input_refusal::none) return io_result::failed();
  return io_result::failed(load_message_text(msg_damaged_data));
}
