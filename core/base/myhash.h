#pragma once
#include <cstdint>

#include "core/base/myobj.h"

// Object with a 32-bit hash; the key and value type of myclasshashtable.
class myhash : public myobj {
 public:
  static constexpr const char* class_name = "myhash";

  ~myhash() override = default;
  bool is_a(const char* name) const override;
  virtual int32_t hash() const;
};
