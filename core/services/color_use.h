#pragma once
// Whether a colour is in use in an equation (the colour bar refuses to delete it; the
// EPS writer declares only the custom colours in use).
#include <cstdint>
#include <vector>

class ceq;

// Visits the node, its following siblings and all their descendants (a
// phantom's content among them). A colour id counts
// as used when a visited node carries it: a box as its background (frame colour), and as
// its colour when it has a row rule; any node but boxes and multi-line boxes as its colour; a character's accents as theirs; a
// matrix on the rule glyph of one of its inner column or row lines; a box template on
// the fill (frame colour) of its frame glyph, the template's second child.
bool is_color_used_in_tree(std::int32_t color_id, const ceq* node);

// Every colour id in use by the same rules, ascending, each once: one walk
// of the tree for a whole colour table.
std::vector<std::int32_t> colors_used_in_tree(const ceq* node);

// The colour ids in use, gathered by a walk of the caller's own (an export's
// item collection visits every node anyway), by the same rules.
class color_id_set {
 public:
  void add(std::int32_t id);
  // The ids the node carries itself, not those of its children or of a
  // phantom's content.
  void add_carried(const ceq& node);
  // Every id in use in the node, its following siblings and their
  // descendants, as colors_used_in_tree finds them.
  void add_tree(const ceq* node);
  // Ascending, each once.
  const std::vector<std::int32_t>& ids() const { return ids_; }

 private:
  std::vector<std::int32_t> ids_;
  // Most nodes carry the colour the node before them carried.
  std::int32_t last_ = 0;
  bool any_ = false;
};
