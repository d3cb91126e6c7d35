#pragma once
// Typed access to a node's info record: null for a null node, a node without
// a record, or a record of another class.
#include <type_traits>
#include <typeinfo>

#include "core/model/ceq.h"
#include "core/model/ceq_info.h"

template <class T>
T* node_info_as(const ceq* node) {
  if (!node || !node->info) return nullptr;
  // The record classes are final: comparing the class is the whole test, at
  // a fraction of the cost of a dynamic_cast on the hot paths that visit
  // every node (layout, and the checks after each edit).
  if constexpr (std::is_final_v<T>) {
    return typeid(*node->info) == typeid(T) ? static_cast<T*>(node->info) : nullptr;
  } else {
    return dynamic_cast<T*>(node->info);
  }
}
