#pragma once
#include <cstdint>
#include <exception>

// Failure codes of the core library. They travel as one exception type so a
// caller catches `vq_error` and switches on `code()`.
enum vq_error_code : uint32_t {
  vq_err_out_of_memory = 1,     // allocator could not satisfy a request
  vq_err_malformed_text = 2,    // native text: missing opening character, keyword or token
  vq_err_stream_not_open = 3,   // input stream has no buffer attached
  vq_err_end_of_data = 4,       // input stream or reader ran out of bytes
  vq_err_malformed_number = 5,  // native text: number cannot be parsed
  vq_err_too_deep = 6,          // native text: nested deeper than k_max_nesting
};

class vq_error : public std::exception {
 public:
  explicit vq_error(uint32_t code) noexcept : code_(code) {}
  uint32_t code() const noexcept { return code_; }
  const char* what() const noexcept override;

 private:
  uint32_t code_;
};

// Throws vq_error(code); kept out of line so hot paths stay small.
[[noreturn]] void throw_vq_error(uint32_t code);
