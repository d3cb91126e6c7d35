#pragma once
// A variable set to a value while the scope lives and given its own value
// back after, however the scope is left (a reader's nesting state around a
// construct it reads).
#include <utility>

template <class T>
class scoped_value {
 public:
  scoped_value(T& variable, T value) : variable_(variable), saved_(variable) { variable_ = std::move(value); }
  ~scoped_value() { variable_ = std::move(saved_); }
  scoped_value(const scoped_value&) = delete;
  scoped_value& operator=(const scoped_value&) = delete;

 private:
  T& variable_;
  T saved_;
};
