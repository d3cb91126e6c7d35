/*
 * Resets, empties and hands over the state that one parse works on. The reader owns the result
 * tree until take_result gives it away; init and the destructor delete a tree nobody took.
 */
#include "import/tex/tex_reader_state.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/model/ceq_tree.h"

tex_reader_state::~tex_reader_state() { delete_node_tree(result); }

void tex_reader_state::init() {
  position = 0;
  previous = 0;
  started = false;
  levels.clear();
  math_mode = false;
  style_flags = 0;
  delimiters_due = 0;
  thickness_due = false;
  definitions.clear();
  delete_node_tree(result);
  result = nullptr;
  slot = tex_value{};
  error_count = 0;
  recovery = 0;
  drop_lookahead = false;
  too_deep = false;
  stack_full = false;
  finished_root = nullptr;
  finished_depth = 0;
}

void tex_reader_state::cleanup() {
  // Levels and definitions are values: nothing is left behind whatever the
  // parse ended with.
  levels.clear();
  definitions.clear();
}

ceq* tex_reader_state::take_result() {
  ceq* r = result;
  result = nullptr;
  // The caller may delete the tree at any time, which would leave this pointer dangling.
  finished_root = nullptr;
  return r;
}

// The reference holds only until the next push or pop, since a growing vector may move its
// elements.
yyenv_t& tex_reader_state::push_level(yyenv_t level) {
  levels.push_back(std::move(level));
  return levels.back();
}

yyenv_t& tex_reader_state::top_level() {
  if (levels.empty()) levels.emplace_back();
  return levels.back();
}

void tex_reader_state::pop_level() {
  if (!levels.empty()) levels.pop_back();
}

namespace {
std::unique_ptr<tex_reader_state>& instance() {
  static std::unique_ptr<tex_reader_state> s = std::make_unique<tex_reader_state>();
  return s;
}
}  // namespace

tex_reader_state& get_tex_reader() { return *instance(); }
// The old reader is destroyed here, so references obtained earlier become invalid.
void reset_tex_reader() { instance() = std::make_unique<tex_reader_state>(); }
