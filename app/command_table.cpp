/*
 * Keeps one row for each command id; running a command and asking for its state look up the same
 * row, and both tell an unknown id apart from a command that has nothing to do.
 */
#include "app/command_table.h"

// Adding an id again replaces its whole row, updater included, so the last registration wins.
void command_table::add(std::int32_t id, action run, updater update) {
  rows_[id] = row{std::move(run), std::move(update)};
}

bool command_table::run(std::int32_t id) const {
  const auto it = rows_.find(id);
  if (it == rows_.end()) return false;
  // A command registered with an empty action still counts as found and gives true; calling the
  // empty function would throw.
  if (it->second.run) it->second.run();
  return true;
}

std::optional<command_state> command_table::update(std::int32_t id) const {
  const auto it = rows_.find(id);
  if (it == rows_.end()) return std::nullopt;
  // No updater gives the default state, whereas an unknown id gives no state at all.
  return it->second.update ? it->second.update() : command_state{};
}

// The map is ordered, so the ids come out ascending and without duplicates.
std::vector<std::int32_t> command_table::ids() const {
  std::vector<std::int32_t> out;
  out.reserve(rows_.size());
  for (const auto& [id, r] : rows_) out.push_back(id);
  return out;
}
