#pragma once
// Tests on lists of page items.
#include "plugin/host/HostTypes.h"

class VQHelper {
 public:
  virtual ~VQHelper() = default;
  // True when one of the items is an equation, tested in list order.
  virtual bool list_has_equation(const UIDList& items);
};
