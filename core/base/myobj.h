#pragma once

// Root of the engine's own classes, with a run-time class test by name:
// `is_a` answers true for the class's own name, then asks its base class.
class myobj {
 public:
  static constexpr const char* class_name = "myobj";

  virtual ~myobj() = default;
  // True only for "myobj"; a null name is never a class.
  virtual bool is_a(const char* name) const;
  virtual bool equals(const myobj* other) const;

 protected:
  // Shared helper of every is_a override: name equals own (both NUL-terminated).
  static bool name_is(const char* name, const char* own);
};
