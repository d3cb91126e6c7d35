/*
 * Translates between TeX control words and numbers: a keyword to and from its position in a fixed
 * list, and a symbol name to its id in the symbol table. Both searches are binary, so they depend
 * on byte-sorted data; the keyword list is written in that order by hand, while the symbol index
 * is sorted at run time on the first symbol lookup and then kept. A keyword's number is its place
 * in the list, so inserting a word shifts the number of each one after it.
 */
#include "core/tables/tex_keywords.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/model/ceqn_table.h"

namespace {

// clang-format off
// In strictly increasing byte order (capital letters before small ones).
constexpr std::string_view k_keywords[k_tex_keyword_count] = {
    "\\Big", "\\Bigg", "\\Biggl", "\\Biggm", "\\Biggr", "\\Bigl", "\\Bigm", "\\Bigr", "\\above",
    "\\abovewithdelims", "\\acute", "\\atop", "\\atopwithdelims", "\\bar", "\\bf", "\\big", "\\bigcap",
    "\\bigcup", "\\bigg", "\\biggl", "\\biggm", "\\biggr", "\\bigl", "\\bigm", "\\bigodot", "\\bigoplus",
    "\\bigotimes", "\\bigr", "\\bigsqcup", "\\biguplus", "\\bigvee", "\\bigwedge", "\\binom", "\\bleft",
    "\\bmid", "\\bordermatrix", "\\bparallel", "\\bprime", "\\brace", "\\brack", "\\breve", "\\bright",
    "\\buildrel", "\\cases", "\\check", "\\choose", "\\cleft", "\\cmid", "\\coprod", "\\cparallel",
    "\\cr", "\\cright", "\\croot", "\\csqrt", "\\dbinom", "\\dddot", "\\ddot", "\\def", "\\dfrac",
    "\\diag", "\\displaylines", "\\displaystyle", "\\division", "\\dot", "\\dover", "\\dvert",
    "\\eqalign", "\\eqalignno", "\\eqbase", "\\eqbottom", "\\eqcenter", "\\eqleft", "\\eqright",
    "\\eqtop", "\\font", "\\frac", "\\fullstyle", "\\gather", "\\gdef", "\\grave", "\\halign", "\\hat",
    "\\hfill", "\\iiint", "\\iint", "\\int", "\\it", "\\langle", "\\lbbracket", "\\lbrace", "\\lbracket",
    "\\lceil", "\\left", "\\leqalignno", "\\lfloor", "\\limits", "\\longleftarrow",
    "\\longleftrightarrow", "\\longrightarrow", "\\lopenbracket", "\\lparen", "\\mathbin", "\\mathclose",
    "\\mathop", "\\mathopen", "\\mathord", "\\mathpunct", "\\mathrel", "\\mathstrut", "\\mathstyle",
    "\\matrix", "\\medspace", "\\mid", "\\midbar", "\\noalign", "\\nolimits", "\\not", "\\of",
    "\\oiiint", "\\oiint", "\\oint", "\\operatorname", "\\operatornamewithlimits", "\\over",
    "\\overbrace", "\\overbracket", "\\overeq", "\\overleftarrow", "\\overleftrightarrow", "\\overline",
    "\\overparen", "\\overrightarrow", "\\overwithdelims", "\\parallel", "\\pmatrix", "\\prod",
    "\\qquad", "\\quad", "\\rangle", "\\rbbracket", "\\rbrace", "\\rbracket", "\\rceil", "\\rdivision",
    "\\rfloor", "\\right", "\\rm", "\\root", "\\ropenbracket", "\\rparen", "\\sb", "\\scriptscriptstyle",
    "\\scriptstyle", "\\scriptsymbolstyle", "\\size", "\\skew", "\\slash", "\\sp", "\\space", "\\sqrt",
    "\\struct", "\\sum", "\\symbolstyle", "\\tbinom", "\\tdiag", "\\text", "\\textstyle", "\\tfrac",
    "\\thickfrac", "\\thickspace", "\\thinspace", "\\tilde", "\\tover", "\\underbrace", "\\underbracket",
    "\\undereq", "\\underleftarrow", "\\underleftrightarrow", "\\underline", "\\underparen",
    "\\underrightarrow", "\\vec", "\\vert", "\\vfill", "\\vphantom", "\\widehat", "\\widetriangle",
    "\\xiiint", "\\xiint", "\\xint", "\\xoiiint", "\\xoiint", "\\xoint",
};
// clang-format on

// Every symbol name once, sorted, with its id: names past the first 531
// symbols are not in name order in the symbol table.
struct symbol_name {
  // An owned copy, so the index does not depend on how long the table's own text lives.
  std::string name;
  int32_t id;
};

const std::vector<symbol_name>& symbol_names() {
  // Built on the first call only; the language makes concurrent first callers wait until the
  // vector is complete.
  static const std::vector<symbol_name> names = [] {
    std::vector<symbol_name> out;
    // The bound stops one short, so the last id, k_symbol_count - 1, is never found by name.
    for (int32_t id = 0; id < k_symbol_count - 1; ++id) {
      const char* name = ceqn_table::get_symbol(id).name;
      // Skipping empty names also means that an empty word matches no symbol.
      if (name && *name) out.push_back({name, id});
    }
    // Stable, so if two ids share a name the lower id stays first, and that is the one the
    // lower_bound in tex_find_symbol reaches.
    std::stable_sort(out.begin(), out.end(), [](const symbol_name& a, const symbol_name& b) { return a.name < b.name; });
    return out;
  }();
  return names;
}

}  // namespace

// Inverse of tex_find_keyword: 0 gives "\Big", 8 gives "\above". A position out of range, such as
// the -1 of a failed search, gives an empty view.
std::string_view tex_keyword(int32_t position) {
  return position >= 0 && position < k_tex_keyword_count ? k_keywords[position] : std::string_view();
}

// The word must include its backslash and match in case. The array size must equal the number of
// words, since missing entries would become empty views at the end and break the sort order.
int32_t tex_find_keyword(std::string_view word) {
  const auto end = std::end(k_keywords);
  const auto it = std::lower_bound(std::begin(k_keywords), end, word);
  // lower_bound gives the first keyword not less than the word, which need not be equal: "\bi"
  // lands on "\big" and yields -1. The end test must come first, as "\zeta" sorts past the last
  // entry.
  return it != end && *it == word ? static_cast<int32_t>(it - std::begin(k_keywords)) : -1;
}

int32_t tex_find_symbol(std::string_view word) {
  const std::vector<symbol_name>& names = symbol_names();
  const auto it = std::lower_bound(names.begin(), names.end(), word,
                                   [](const symbol_name& s, std::string_view w) { return s.name < w; });
  // Returns the stored table id, not the position in the sorted index, because the two orders
  // differ.
  return it != names.end() && it->name == word ? it->id : -1;
}
