#pragma once
// What a file writer or reader reports: success, failure, or that the kind of file is
// not available in this build. The message, when not empty, is shown to the user by
// the command that ran it (an error, or a warning after a success).
#include <string>
#include <utility>

enum class io_status { ok, failed, not_available };

struct io_result {
  io_status status = io_status::ok;
  std::string message;

  static io_result ok(std::string warning = {}) { return {io_status::ok, std::move(warning)}; }
  static io_result failed(std::string message = {}) {
    return {io_status::failed, std::move(message)};
  }
  static io_result not_available(std::string message = {}) {
    return {io_status::not_available, std::move(message)};
  }
  bool succeeded() const { return status == io_status::ok; }
};
