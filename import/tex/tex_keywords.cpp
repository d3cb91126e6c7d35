/*
 * Resolves backslash words to rows of a fixed keyword table and symbol names to ids of the
 * engine's symbol table. Keywords are searched in two steps: an index on the character after the
 * backslash narrows the table to a run of rows, and a binary search finishes inside that run.
 * Symbols are searched through an array of ids ordered by name, since their own table is addressed
 * by id. Both indexes live in one shared object, are built on the first lookup that needs them or
 * by an explicit build call, and can be dropped together by a reset.
 */
#include "import/tex/tex_keywords.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/model/ceqn_table.h"

namespace {

// clang-format off
constexpr tex_keyword k_keywords[] = {
    {"\\Big", kw_Big},
    {"\\Bigg", kw_Big},
    {"\\Biggl", kw_Bigl},
    {"\\Biggm", kw_Bigm},
    {"\\Biggr", kw_Bigr},
    {"\\Bigl", kw_Bigl},
    {"\\Bigm", kw_Bigm},
    {"\\Bigr", kw_Bigr},
    {"\\above", kw_above},
    {"\\abovewithdelims", kw_abovewithdelims},
    {"\\acute", kw_acute},
    {"\\atop", kw_atop},
    {"\\atopwithdelims", kw_atopwithdelims},
    {"\\bar", kw_bar},
    {"\\bf", kw_bf},
    {"\\big", kw_big},
    {"\\bigcap", kw_bigcap},
    {"\\bigcup", kw_bigcup},
    {"\\bigg", kw_bigg},
    {"\\biggl", kw_biggl},
    {"\\biggm", kw_biggm},
    {"\\biggr", kw_biggr},
    {"\\bigl", kw_bigl},
    {"\\bigm", kw_bigm},
    {"\\bigodot", kw_bigodot},
    {"\\bigoplus", kw_bigoplus},
    {"\\bigotimes", kw_bigotimes},
    {"\\bigr", kw_bigr},
    {"\\bigsqcup", kw_bigsqcup},
    {"\\biguplus", kw_biguplus},
    {"\\bigvee", kw_bigvee},
    {"\\bigwedge", kw_bigwedge},
    {"\\binom", kw_binom},
    {"\\bleft", kw_bleft},
    {"\\bmid", kw_bmid},
    {"\\bordermatrix", kw_bordermatrix},
    {"\\bparallel", kw_bparallel},
    {"\\bprime", kw_bprime},
    {"\\brace", kw_brace},
    {"\\brack", kw_brack},
    {"\\breve", kw_breve},
    {"\\bright", kw_bright},
    {"\\buildrel", kw_buildrel},
    {"\\cases", kw_cases},
    {"\\check", kw_check},
    {"\\choose", kw_choose},
    {"\\cleft", kw_cleft},
    {"\\cmid", kw_cmid},
    {"\\coprod", kw_coprod},
    {"\\cparallel", kw_cparallel},
    {"\\cr", kw_cr},
    {"\\cright", kw_cright},
    {"\\croot", kw_croot},
    {"\\csqrt", kw_csqrt},
    {"\\dbinom", kw_dbinom},
    {"\\dddot", kw_dddot},
    {"\\ddot", kw_ddot},
    {"\\def", kw_def},
    {"\\dfrac", kw_dfrac},
    {"\\diag", kw_diag},
    {"\\displaylines", kw_displaylines},
    {"\\displaystyle", kw_displaystyle},
    {"\\division", kw_division},
    {"\\dot", kw_dot},
    {"\\dover", kw_dover},
    {"\\dvert", kw_dvert},
    {"\\eqalign", kw_eqalign},
    {"\\eqalignno", kw_eqalignno},
    {"\\eqbase", kw_eqbase},
    {"\\eqbottom", kw_eqbottom},
    {"\\eqcenter", kw_eqcenter},
    {"\\eqleft", kw_eqleft},
    {"\\eqright", kw_eqright},
    {"\\eqtop", kw_eqtop},
    {"\\font", kw_font},
    {"\\frac", kw_frac},
    {"\\fullstyle", kw_fullstyle},
    {"\\gather", kw_gather},
    {"\\gdef", kw_gdef},
    {"\\grave", kw_grave},
    {"\\halign", kw_halign},
    {"\\hat", kw_hat},
    {"\\hfill", kw_hfill},
    {"\\iiint", kw_iiint},
    {"\\iint", kw_iint},
    {"\\int", kw_int},
    {"\\it", kw_it},
    {"\\langle", kw_langle},
    {"\\lbbracket", kw_lbbracket},
    {"\\lbrace", kw_lbrace},
    {"\\lbracket", kw_lbracket},
    {"\\lceil", kw_lceil},
    {"\\left", kw_left},
    {"\\leqalignno", kw_leqalignno},
    {"\\lfloor", kw_lfloor},
    {"\\limits", kw_limits},
    {"\\longleftarrow", kw_longleftarrow},
    {"\\longleftrightarrow", kw_longleftrightarrow},
    {"\\longrightarrow", kw_longrightarrow},
    {"\\lopenbracket", kw_lopenbracket},
    {"\\lparen", kw_lparen},
    {"\\mathbin", kw_mathbin},
    {"\\mathclose", kw_mathclose},
    {"\\mathop", kw_mathop},
    {"\\mathopen", kw_mathopen},
    {"\\mathord", kw_mathord},
    {"\\mathpunct", kw_mathpunct},
    {"\\mathrel", kw_mathrel},
    {"\\mathstrut", kw_mathstrut},
    {"\\mathstyle", kw_mathstyle},
    {"\\matrix", kw_matrix},
    {"\\medspace", kw_medspace},
    {"\\mid", kw_mid},
    {"\\midbar", kw_midbar},
    {"\\noalign", kw_noalign},
    {"\\nolimits", kw_nolimits},
    {"\\not", kw_not},
    {"\\of", kw_of},
    {"\\oiiint", kw_oiiint},
    {"\\oiint", kw_oiint},
    {"\\oint", kw_oint},
    {"\\operatorname", kw_operatorname},
    {"\\operatornamewithlimits", kw_operatornamewithlimits},
    {"\\over", kw_over},
    {"\\overbrace", kw_overbrace},
    {"\\overbracket", kw_overbracket},
    {"\\overeq", kw_overeq},
    {"\\overleftarrow", kw_overleftarrow},
    {"\\overleftrightarrow", kw_overleftrightarrow},
    {"\\overline", kw_overline},
    {"\\overparen", kw_overparen},
    {"\\overrightarrow", kw_overrightarrow},
    {"\\overwithdelims", kw_overwithdelims},
    {"\\parallel", kw_parallel},
    {"\\pmatrix", kw_pmatrix},
    {"\\prod", kw_prod},
    {"\\qquad", kw_qquad},
    {"\\quad", kw_quad},
    {"\\rangle", kw_rangle},
    {"\\rbbracket", kw_rbbracket},
    {"\\rbrace", kw_rbrace},
    {"\\rbracket", kw_rbracket},
    {"\\rceil", kw_rceil},
    {"\\rdivision", kw_rdivision},
    {"\\rfloor", kw_rfloor},
    {"\\right", kw_right},
    {"\\rm", kw_rm},
    {"\\root", kw_root},
    {"\\ropenbracket", kw_ropenbracket},
    {"\\rparen", kw_rparen},
    {"\\sb", kw_sb},
    {"\\scriptscriptstyle", kw_scriptscriptstyle},
    {"\\scriptstyle", kw_scriptstyle},
    {"\\scriptsymbolstyle", kw_scriptsymbolstyle},
    {"\\size", kw_size},
    {"\\skew", kw_skew},
    {"\\slash", kw_slash},
    {"\\sp", kw_sp},
    {"\\space", kw_space},
    {"\\sqrt", kw_sqrt},
    {"\\struct", kw_struct},
    {"\\sum", kw_sum},
    {"\\symbolstyle", kw_symbolstyle},
    {"\\tbinom", kw_tbinom},
    {"\\tdiag", kw_tdiag},
    {"\\text", kw_text},
    {"\\textstyle", kw_textstyle},
    {"\\tfrac", kw_tfrac},
    {"\\thickfrac", kw_thickfrac},
    {"\\thickspace", kw_thickspace},
    {"\\thinspace", kw_thinspace},
    {"\\tilde", kw_tilde},
    {"\\tover", kw_tover},
    {"\\underbrace", kw_underbrace},
    {"\\underbracket", kw_underbracket},
    {"\\undereq", kw_undereq},
    {"\\underleftarrow", kw_underleftarrow},
    {"\\underleftrightarrow", kw_underleftrightarrow},
    {"\\underline", kw_underline},
    {"\\underparen", kw_underparen},
    {"\\underrightarrow", kw_underrightarrow},
    {"\\vec", kw_vec},
    {"\\vert", kw_vert},
    {"\\vfill", kw_vfill},
    {"\\vphantom", kw_vphantom},
    {"\\widehat", kw_widehat},
    {"\\widetriangle", kw_widetriangle},
    {"\\xiiint", kw_xiiint},
    {"\\xiint", kw_xiint},
    {"\\xint", kw_xint},
    {"\\xoiiint", kw_xoiiint},
    {"\\xoiint", kw_xoiint},
    {"\\xoint", kw_xoint},
};

// clang-format on

constexpr int32_t k_named_symbols = 716;

// Adding or removing a keyword means changing this number too. The count also has to fit int16_t,
// because the first-character index stores row positions in that type.
static_assert(std::size(k_keywords) == 193);

// Strictly increasing by unsigned bytes, then the shorter first.
constexpr bool words_sorted() {
  for (size_t i = 1; i < std::size(k_keywords); ++i) {
    // The negated "less than" rejects equal neighbours as well as swapped ones, so a word entered
    // twice fails the build.
    if (!(std::string_view(k_keywords[i - 1].word) < std::string_view(k_keywords[i].word))) return false;
  }
  return true;
}
// Lookup depends on this order twice: rows sharing a second character must be adjacent to form one
// range, and the binary search inside the range needs them ascending.
static_assert(words_sorted(), "keyword table out of order");

// Each flag tells whether its array holds real data. Until then the arrays are all zeros, and zero
// is itself a valid row and a valid id, so the flags have to be tested before reading.
struct name_indexes {
  bool keywords_built = false;
  bool symbols_built = false;
  // Position of the first word whose second character is the byte, or -1.
  std::array<int16_t, 256> first{};
  // Symbol ids 0..715 sorted by name.
  std::array<int16_t, k_named_symbols> by_name{};
};

// Hands out a reference to the single instance, so what a build function writes is what later
// lookups read.
name_indexes& indexes() {
  static name_indexes s;
  return s;
}

// Sorting and searching both get names through here, which keeps the order of by_name and the
// comparisons of the search in agreement.
std::string_view symbol_name(int32_t id) { return ceqn_table::get_symbol(id).name; }

}  // namespace

std::span<const tex_keyword> tex_keyword_table() { return k_keywords; }
int32_t tex_keyword_count() { return static_cast<int32_t>(std::size(k_keywords)); }
int32_t tex_symbol_count() { return k_named_symbols; }

void tex_build_keyword_index() {
  name_indexes& s = indexes();
  // Zero would mean row 0, so bytes that start no keyword need -1 to be told apart.
  s.first.fill(-1);
  // Runs from the last row to the first so that the lowest row of each character is written last
  // and stays. For 'a', rows 12 down to 8 all write the same slot, which ends as 8, the row of
  // "\above".
  for (int32_t i = tex_keyword_count() - 1; i >= 0; --i) {
    const auto second = static_cast<uint8_t>(k_keywords[i].word[1]);
    s.first[second] = static_cast<int16_t>(i);
  }
  s.keywords_built = true;
}

void tex_build_symbol_index() {
  name_indexes& s = indexes();
  // Starts from the identity order, so the sort permutes ids and the symbol table itself is left
  // as it is.
  for (int32_t id = 0; id < k_named_symbols; ++id) s.by_name[id] = static_cast<int16_t>(id);
  // Stability matters for symbols of the same name: they stay in ascending id order, and the
  // lookup then returns the lowest id.
  std::stable_sort(s.by_name.begin(), s.by_name.end(),
                   [](int16_t a, int16_t b) { return symbol_name(a) < symbol_name(b); });
  s.symbols_built = true;
}

// Clears both flags along with the arrays, so the next lookup of either kind builds its index
// again, reading the symbol names afresh.
void reset_tex_name_indexes() { indexes() = name_indexes{}; }

// The result is a row position in tex_keyword_table(), not the symbol stored in that row; -1 means
// no such keyword. Case counts: "\Big" and "\big" are separate rows.
int32_t tex_find_keyword(std::string_view word) {
  // The length test comes first because word[1] is read below; a lone backslash is therefore no
  // keyword.
  if (word.size() < 2 || word[0] != '\\') return -1;
  name_indexes& s = indexes();
  if (!s.keywords_built) tex_build_keyword_index();
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  const int32_t from = s.first[static_cast<uint8_t>(word[1])];
  if (from < 0) return -1;
  // The range ends at the next byte value that starts a word (or the table's end).
  int32_t to = tex_keyword_count();
  // Finds the end of the run from the start of the next one. For "\atop" the run starts at row 8
  // and 'b' starts at row 13, so rows 8 to 12 are searched. For 'x' nothing follows, and the run
  // goes from row 187 to the table's end at 193.
  for (int32_t c = static_cast<uint8_t>(word[1]) + 1; c < 256; ++c) {
    if (s.first[c] >= 0) {
      to = s.first[c];
      break;
    }
  }
  const tex_keyword* begin = k_keywords + from;
  const tex_keyword* end = k_keywords + to;
  const tex_keyword* it = std::lower_bound(
      begin, end, word, [](const tex_keyword& k, std::string_view w) { return std::string_view(k.word) < w; });
  // lower_bound gives the first row not less than the word, which may be a longer word: "\mathb"
  // lands on "\mathbin" and is turned down by the comparison. The test against end must come
  // first, since for the last run end lies past the table.
  return it != end && word == it->word ? static_cast<int32_t>(it - k_keywords) : -1;
}

// Takes the name exactly as the symbol table spells it and returns the symbol's id, or -1 when no
// name is equal.
int32_t tex_find_symbol(std::string_view word) {
  name_indexes& s = indexes();
  if (!s.symbols_built) tex_build_symbol_index();
  const auto it = std::lower_bound(s.by_name.begin(), s.by_name.end(), word,
                                   [](int16_t id, std::string_view w) { return symbol_name(id) < w; });
  // The iterator points into the sorted ids, so the id is what it refers to, not its position in
  // the array.
  return it != s.by_name.end() && symbol_name(*it) == word ? *it : -1;
}
