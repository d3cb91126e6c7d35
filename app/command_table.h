#pragma once
// Commands by id: what each runs and how its menu item looks (enabled, ticked,
// and a text when the command sets its own). The document's menu commands are
// kept in one such table, filled by the command groups.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct command_state {
  bool enabled = true;
  bool checked = false;
  std::optional<std::string> text;
};

class command_table {
 public:
  using action = std::function<void()>;
  using updater = std::function<command_state()>;

  // A command without an updater is always enabled and never ticked.
  void add(std::int32_t id, action run, updater update = {});
  bool has(std::int32_t id) const { return rows_.count(id) != 0; }
  // False when the table has no such command.
  bool run(std::int32_t id) const;
  std::optional<command_state> update(std::int32_t id) const;
  std::vector<std::int32_t> ids() const;

 private:
  struct row {
    action run;
    updater update;
  };
  std::map<std::int32_t, row> rows_;
};
