#include "import/tex/tex_import.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/base/input_refusal.h"
#include "core/base/mystring.h"
#include "core/base/node_budget.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_document_io.h"
#include "core/native/native_format.h"
#include "core/native/native_write.h"
#include "import/tex/tex_given_levels.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_parser.h"
#include "import/tex/tex_reader_state.h"
#include "import/tex/tex_size_levels.h"

namespace {

constexpr std::string_view k_root_word = "\\sqrt[";

// «\sqrt[n]{x}» becomes «\root{n}\of {x}»: each "\sqrt[", left to right,
// takes the first "]" after it that no earlier one took; the first without
// one is rewritten alone and ends the pass. One scan of the text.
std::string rewrite_roots(const std::string& text) {
  std::vector<size_t> closers;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ']') closers.push_back(i);
  }
  // next[i]: the first closer at or after index i still free (union-find).
  std::vector<size_t> next(closers.size() + 1);
  std::iota(next.begin(), next.end(), size_t{0});
  auto free_from = [&next](size_t i) {
    size_t root = i;
    while (next[root] != root) root = next[root];
    while (next[i] != root) i = std::exchange(next[i], root);
    return root;
  };
  std::vector<bool> rewritten(text.size(), false);
  std::vector<bool> closes(text.size(), false);
  for (size_t pos = text.find(k_root_word); pos != std::string::npos; pos = text.find(k_root_word, pos + 1)) {
    rewritten[pos] = true;
    const size_t first = std::lower_bound(closers.begin(), closers.end(), pos + 1) - closers.begin();
    const size_t k = free_from(first);
    if (k == closers.size()) break;
    closes[closers[k]] = true;
    next[k] = k + 1;
  }
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (rewritten[i]) {
      out += "\\root{";
      i += k_root_word.size() - 1;
    } else if (closes[i]) {
      // The blank keeps "\of" apart from letters that follow ("\sqrt[3]x").
      out += "}\\of ";
    } else {
      out += text[i];
    }
  }
  return out;
}

// Writes the tree with the engine's writer; `whole` adds the information
// and setting blocks around it.
void write_tree(ceq* root, bool whole, std::string& out) {
  ceqn doc;
  doc.root = root;
  mystring text;
  if (whole) {
    ceqn_export_mgr::write_document(doc, text);
  } else {
    ceqn_export_mgr::reset_fonts();
    // Room for the whole text at once: the string grows in small steps otherwise.
    constexpr int64_t k_bytes_per_node = 24;
    text.reserve(static_cast<uint32_t>(std::min<int64_t>(count_tree_nodes(root) * k_bytes_per_node, 1 << 30)));
    ceqn_export_mgr::write_node(doc, text, root, root);
    native_put(text, k_native_eol);
    ceqn_export_mgr::reset_fonts();
  }
  doc.root = nullptr;
  out.assign(text.data() ? text.data() : "", text.length());
}

}  // namespace

bool parse_tex_text() {
  tex_reader_state& s = get_tex_reader();
  if (s.input.empty()) return false;
  std::string saved = s.input;
  s.input = rewrite_roots(saved);
  s.init();
  bool too_large = false;
  {
    node_budget_scope budget;
    tex_parse(s);
    too_large = budget.spent();
  }
  s.cleanup();
  s.input = std::move(saved);
  // Nesting past the parser's stacks, operators chained past the line pass's
  // limit and a tree deeper than the native text holds are all too deep a text.
  const auto depth = [&s] {
    return s.result == s.finished_root ? s.finished_depth : tex_clear_reader_bits(s.result);
  };
  const bool too_deep = !too_large && (s.stack_full || s.too_deep || (s.result && depth() > tex_max_tree_depth));
  if (too_large || too_deep) note_input_refusal(too_large ? input_refusal::too_large : input_refusal::too_deep);
  // A syntax error anywhere refuses the text: recovery would have emptied
  // the segment or group around it, losing what the user wrote. A tree
  // deeper than the native text can hold, or larger than a read may make, is
  // refused as a whole too.
  if (s.error_count != 0 || s.recovery != 0 || !s.result || too_large || too_deep) {
    delete_node_tree(s.result);
    s.result = nullptr;
    return false;
  }
  return true;
}

ceq* tex_import(std::string_view text) {
  tex_reader_state& s = get_tex_reader();
  s.input.assign(text);
  ceq* result = parse_tex_text() ? s.take_result() : nullptr;
  s.input.clear();
  return result;
}

bool tex_import_content(std::string_view text, std::string& content) {
  content.clear();
  ceq* root = tex_import(text);
  if (!root) return false;
  write_tree(root, false, content);
  delete_node_tree(root);
  return true;
}

bool tex_import_document(std::string_view text, std::string& document) {
  document.clear();
  ceq* root = tex_import(text);
  if (!root) return false;
  // A document of its own: the levels its templates imply, written as given
  // where the native reader would settle on others.
  tex_set_size_level(0, root);
  write_tree(root, true, document);
  ceqn read_back;
  if (read_native_document(read_back, document) && tex_mark_given_levels(root, read_back.root)) {
    write_tree(root, true, document);
  }
  delete_node_tree(root);
  return true;
}
