/*
 * Turns failure codes into fixed string literals, so what() needs no heap even when reporting that
 * memory ran out; a code outside the list gets the general text.
 */
#include "core/base/vq_error.h"

const char* vq_error::what() const noexcept {
  switch (code_) {
    case vq_err_out_of_memory: return "out of memory";
    case vq_err_malformed_text: return "malformed native text";
    case vq_err_stream_not_open: return "stream not open";
    case vq_err_end_of_data: return "end of data";
    case vq_err_malformed_number: return "malformed number";
    case vq_err_too_deep: return "nested too deeply";
    default: return "core library error";
  }
}

void throw_vq_error(uint32_t code) { throw vq_error(code); }
