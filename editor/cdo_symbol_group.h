#pragma once
// Shared frame of the symbol groups whose items each put one symbol of the
// symbol table at the cursor: a group is its list of symbol ids in item
// order, and the silent cases after them.
#include <cstdint>
#include <span>

#include "editor/ceqn_do.h"

class cdo_symbol_group : public ceqn_do {
 public:
  int32_t item_count() const override { return static_cast<int32_t>(symbols_.size()); }
  std::span<const int32_t> silent_items() const override { return silent_; }
  // The symbol id of an item, or -1 outside the list.
  int32_t symbol_of(int32_t item) const;

  static bool insert_symbol(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id);

 protected:
  cdo_symbol_group(ceqn_editor* editor, std::span<const int32_t> symbols, std::span<const int32_t> silent = {})
      : ceqn_do(editor), symbols_(symbols), silent_(silent) {}
  bool run_item(ceqn_do_result& result, int32_t item) override;

 private:
  std::span<const int32_t> symbols_;
  std::span<const int32_t> silent_;
};
