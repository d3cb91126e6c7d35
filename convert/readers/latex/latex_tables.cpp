/*
 * Turns the spelling of a LaTeX command, environment, delimiter or colour into fixed data the
 * reader can act on. A command row gives the number of optional and required arguments and a code,
 * and the template readers then pick the exact shape by the command's name. Other rows only
 * rename: an alias, a font command or a negated relation leads to another command, which may need
 * a lookup of its own. The arrays are constant and are handed out as views or searched by the find
 * functions. The one thing built at run time is the alias index in latex_symbol_name, made on its
 * first call.
 */
#include "convert/readers/latex/latex_tables.h"

#include <string_view>
#include <vector>

#include "convert/tree/tables/text_prefix_index.h"

namespace {

// clang-format off
constexpr latex_command_row k_size_commands[] = {
    {"\\kern", 0, 0, 33}, {"\\hskip", 0, 0, 33}, {"\\mkern", 0, 0, 33}, {"\\mskip", 0, 0, 33},
    {"\\hbox to", 0, 1, 37}, {"\\raisebox", 2, 1, 41},
    {"\\raise", 0, 1, 39}, {"\\lower", 0, 1, 40}, {"\\fboxsep", 0, 0, 45},
};

// Tried in order: a name that begins a longer one comes after it.
constexpr latex_command_row k_commands[] = {
    {"\\frac", 0, 2, 2}, {"\\fbox", 0, 1, 3}, {"\\boxed", 0, 1, 3}, {"\\sqrt", 1, 1, 4},
    {"\\cbrt", 0, 1, 5}, {"\\qdrt", 0, 1, 6},
    {"\\overline", 0, 1, 7}, {"\\underline", 0, 1, 7}, {"\\overbrace", 0, 1, 7}, {"\\underbrace", 0, 1, 7},
    {"\\overbracket", 0, 1, 7}, {"\\underbracket", 0, 1, 7}, {"\\overparen", 0, 1, 7},
    {"\\underparen", 0, 1, 7}, {"\\widetilde", 0, 1, 7}, {"\\widehat", 0, 1, 7},
    {"\\underbar", 0, 1, 7},
    {"\\overrightarrow", 0, 1, 8}, {"\\overleftarrow", 0, 1, 8},
    {"\\bar", 0, 1, 9}, {"\\vec", 0, 1, 9}, {"\\tilde", 0, 1, 9}, {"\\dot", 0, 1, 9}, {"\\ddot", 0, 1, 9},
    {"\\dddot", 0, 1, 9}, {"\\ddddot", 0, 1, 9}, {"\\check", 0, 1, 9}, {"\\hat", 0, 1, 9}, {"\\breve", 0, 1, 9},
    {"\\acute", 0, 1, 9}, {"\\grave", 0, 1, 9},
    {"\\limits^", 0, 1, 11}, {"\\nolimits^", 0, 1, 11}, {"\\limits_", 0, 1, 10}, {"\\nolimits_", 0, 1, 10},
    {"^", 0, 1, 11}, {"_", 0, 1, 10},
    {"\\atop", 0, 0, 54}, {"\\oalign", 0, 1, 12}, {"\\stackrel", 0, 2, 13},
    {"\\arccos", 0, 0, 14}, {"\\arcsin", 0, 0, 14}, {"\\arctan", 0, 0, 14}, {"\\arg", 0, 0, 14},
    {"\\cosh", 0, 0, 14}, {"\\cos", 0, 0, 14}, {"\\coth", 0, 0, 14}, {"\\cot", 0, 0, 14}, {"\\csc", 0, 0, 14},
    {"\\deg", 0, 0, 14}, {"\\det", 0, 0, 14}, {"\\dim", 0, 0, 14}, {"\\exp", 0, 0, 14}, {"\\gcd", 0, 0, 14},
    {"\\hom", 0, 0, 14}, {"\\inf", 0, 0, 14}, {"\\ker", 0, 0, 14}, {"\\lg", 0, 0, 14}, {"\\liminf", 0, 0, 14},
    {"\\limsup", 0, 0, 14}, {"\\lim", 0, 0, 14}, {"\\ln", 0, 0, 14}, {"\\log", 0, 0, 14}, {"\\max", 0, 0, 14},
    {"\\min", 0, 0, 14}, {"\\Pr", 0, 0, 14}, {"\\sec", 0, 0, 14}, {"\\sinh", 0, 0, 14}, {"\\sin", 0, 0, 14},
    {"\\sup", 0, 0, 14}, {"\\tanh", 0, 0, 14}, {"\\tan", 0, 0, 14},
    {"\\bmod", 0, 0, 15}, {"\\pmod", 0, 1, 15}, {"\\mod", 0, 1, 15}, {"\\pod", 0, 1, 15},
    {"\\!", 0, 0, 16},
    {"\\ ", 0, 0, 17}, {"\\,", 0, 0, 17}, {"\\:", 0, 0, 17}, {"\\>", 0, 0, 17}, {"\\;", 0, 0, 17}, {"~", 0, 0, 17},
    {"\\thinspace", 0, 0, 17}, {"\\medspace", 0, 0, 17}, {"\\thickspace", 0, 0, 17}, {"\\quad", 0, 0, 17},
    {"\\qquad", 0, 0, 17}, {"\\negthinspace", 0, 0, 17}, {"\\negmedspace", 0, 0, 17},
    {"\\negthickspace", 0, 0, 17},
    {"\\hspace*", 0, 1, 18}, {"\\hspace", 0, 1, 18},
    {"\\boldsymbol", 0, 1, 28}, {"\\bold", 0, 1, 28}, {"\\mbox", 0, 1, 26}, {"\\mathbf", 0, 1, 28},
    {"\\mathit", 0, 1, 28}, {"\\mathrm", 0, 1, 28}, {"\\mathtt", 0, 1, 28}, {"\\mathsf", 0, 1, 28},
    {"\\mathcal", 0, 1, 28}, {"\\mathbb", 0, 1, 28}, {"\\mathfrak", 0, 1, 28}, {"\\textbf", 0, 1, 28},
    {"\\textit", 0, 1, 28}, {"\\textrm", 0, 1, 28},
    {"\\color", 1, 2, 29},
    {"\\phantom", 0, 1, 30}, {"\\hphantom", 0, 1, 30}, {"\\vphantom", 0, 1, 30},
    {"\\mathop", 0, 0, 31}, {"\\mathord", 0, 0, 31}, {"\\mathbin", 0, 0, 31}, {"\\mathrel", 0, 0, 31},
    {"\\mathopen", 0, 0, 31}, {"\\mathclose", 0, 0, 31}, {"\\mathpunct", 0, 0, 31},
    {"\\crcr", 0, 0, 32}, {"\\ooalign", 0, 1, 35}, {"\\hbox", 0, 1, 26},
    {"\\makebox", 2, 1, 42}, {"\\smash", 1, 1, 43}, {"\\rule", 1, 2, 44}, {"\\label", 0, 1, 46},
    // Boxes of no width: the content overlaps its neighbours.
    {"\\rlap", 0, 1, 38}, {"\\llap", 0, 1, 38}, {"\\clap", 0, 1, 38}, {"\\mathrlap", 0, 1, 38},
    {"\\mathllap", 0, 1, 38}, {"\\mathclap", 0, 1, 38},
    // A style switch holds for the rest of its piece (the tokenizer gives it that text).
    {"\\displaystyle", 0, 0, 47}, {"\\textstyle", 0, 0, 47}, {"\\scriptscriptstyle", 0, 0, 47},
    {"\\scriptstyle", 0, 0, 47},
    {"\\overleftrightarrow", 0, 1, 8}, {"\\overrightharpoon", 0, 1, 8}, {"\\overleftharpoon", 0, 1, 8},
    {"\\underrightarrow", 0, 1, 8}, {"\\underleftarrow", 0, 1, 8}, {"\\underleftrightarrow", 0, 1, 8},
    {"\\text", 0, 1, 53},
    {"\\cfrac", 0, 2, 2}, {"\\dfrac", 0, 2, 2}, {"\\tfrac", 0, 2, 2},
    {"\\xlongleftarrow", 1, 1, 51}, {"\\xlongrightarrow", 1, 1, 51}, {"\\xlongleftrightarrow", 1, 1, 51},
    {"\\overset", 0, 2, 52}, {"\\underset", 0, 2, 52},
    {"\\over", 0, 0, 54},
    {"\\operatorname*", 0, 1, 56}, {"\\operatorname", 0, 1, 56},
    {"\\binom", 0, 2, 57}, {"\\dbinom", 0, 2, 57}, {"\\tbinom", 0, 2, 57},
    {"\\substack", 0, 1, 58},
    {"\\colorbox", 0, 2, 59},
    {"\\cancel", 0, 1, 60}, {"\\bcancel", 0, 1, 60}, {"\\xcancel", 0, 1, 60},
    {"\\xrightarrow", 1, 1, 51}, {"\\xleftarrow", 1, 1, 51}, {"\\xleftrightarrow", 1, 1, 51},
    {"\\mathring", 0, 1, 9},
    {"\\mathscr", 0, 1, 28}, {"\\textcolor", 1, 2, 29},
    {"\\textsf", 0, 1, 28}, {"\\texttt", 0, 1, 28},
    // Commands of amsmath, amssymb and mathtools users meet.
    {"\\ensuremath", 0, 1, 35}, {"\\mspace", 0, 1, 18}, {"\\emph", 0, 1, 28}, {"\\textup", 0, 1, 28},
    {"\\textnormal", 0, 1, 28}, {"\\textmd", 0, 1, 28}, {"\\mathnormal", 0, 1, 28},
    // Font commands of packages, read as the reader's own (their arguments are content).
    {"\\bm", 0, 1, 28}, {"\\pmb", 0, 1, 28}, {"\\Bbb", 0, 1, 28}, {"\\mathbbm", 0, 1, 28},
    {"\\mathds", 0, 1, 28}, {"\\textsl", 0, 1, 28}, {"\\textsc", 0, 1, 28},
    {"\\tag*", 0, 1, 61}, {"\\tag", 0, 1, 61},
    {"\\notag", 0, 0, 46}, {"\\nonumber", 0, 0, 46}, {"\\limits", 0, 0, 46}, {"\\nolimits", 0, 0, 46},
    {"\\displaylimits", 0, 0, 46}, {"\\strut", 0, 0, 70}, {"\\mathstrut", 0, 0, 70}, {"\\hfill", 0, 0, 46},
    {"\\hfil", 0, 0, 46}, {"\\allowbreak", 0, 0, 46}, {"\\nobreak", 0, 0, 46}, {"\\relax", 0, 0, 46},
    {"\\-", 0, 0, 46},
    {"\\vspace*", 0, 1, 64}, {"\\vspace", 0, 1, 64},
    // Size and font switches hold for the rest of their piece.
    {"\\tiny", 0, 0, 47}, {"\\scriptsize", 0, 0, 47}, {"\\footnotesize", 0, 0, 47}, {"\\small", 0, 0, 47},
    {"\\normalsize", 0, 0, 47}, {"\\large", 0, 0, 47}, {"\\Large", 0, 0, 47}, {"\\LARGE", 0, 0, 47},
    {"\\huge", 0, 0, 47}, {"\\Huge", 0, 0, 47},
    {"\\boldmath", 0, 0, 47}, {"\\bf", 0, 0, 47}, {"\\it", 0, 0, 47}, {"\\rm", 0, 0, 47}, {"\\sf", 0, 0, 47},
    {"\\tt", 0, 0, 47}, {"\\sl", 0, 0, 47}, {"\\em", 0, 0, 47}, {"\\cal", 0, 0, 47},
    // Delimiters of a fixed size (the delimiter follows the name), and a bar
    // between "\\left" and "\\right".
    {"\\big", 0, 0, 62}, {"\\Big", 0, 0, 62}, {"\\bigg", 0, 0, 62}, {"\\Bigg", 0, 0, 62},
    {"\\bigl", 0, 0, 62}, {"\\Bigl", 0, 0, 62}, {"\\biggl", 0, 0, 62}, {"\\Biggl", 0, 0, 62},
    {"\\bigr", 0, 0, 62}, {"\\Bigr", 0, 0, 62}, {"\\biggr", 0, 0, 62}, {"\\Biggr", 0, 0, 62},
    {"\\bigm", 0, 0, 62}, {"\\Bigm", 0, 0, 62}, {"\\biggm", 0, 0, 62}, {"\\Biggm", 0, 0, 62},
    {"\\middle", 0, 0, 63},
    // Extensible arrows of mathtools and amsmath.
    {"\\xrightleftharpoons", 1, 1, 51}, {"\\xleftrightharpoons", 1, 1, 51}, {"\\xrightleftarrows", 1, 1, 51},
    {"\\xleftrightarrows", 1, 1, 51}, {"\\xRightarrow", 1, 1, 51}, {"\\xLeftarrow", 1, 1, 51},
    {"\\xLeftrightarrow", 1, 1, 51}, {"\\xhookrightarrow", 1, 1, 51}, {"\\xhookleftarrow", 1, 1, 51},
    {"\\xmapsto", 1, 1, 51}, {"\\xtwoheadrightarrow", 1, 1, 51}, {"\\xtwoheadleftarrow", 1, 1, 51},
    {"\\xrightharpoonup", 1, 1, 51}, {"\\xrightharpoondown", 1, 1, 51}, {"\\xleftharpoonup", 1, 1, 51},
    {"\\xleftharpoondown", 1, 1, 51}, {"\\xlongequal", 1, 1, 51},
    // amsmath's general fraction: delimiters, bar thickness, style, the two parts.
    {"\\genfrac", 0, 6, 66},
    // The logos, as the words of the text.
    {"\\LaTeX", 0, 0, 67}, {"\\TeX", 0, 0, 67},
    // Definitions, left out: the tokenizer takes each with all of its parts.
    {"\\newcommand", 0, 0, 69}, {"\\renewcommand", 0, 0, 69}, {"\\providecommand", 0, 0, 69},
    {"\\DeclareMathOperator", 0, 0, 69}, {"\\def", 0, 0, 69}, {"\\let", 0, 0, 69},
};

// Rows that share a code are read alike, so the opening has to tell them apart: the eight openings
// of code 50 cover cases and the matrices. The closing text need not mirror the opening:
// "\\buildrel" ends at "\\over", and its base comes after that. ReadStackrel relies on this for
// code 22, taking the base from the first option and the text above from the first argument.
// "\\left" also begins "\\leftarrow", so a match on the opening characters alone does not prove a
// fence.
constexpr latex_enclose_row k_enclose[] = {
    {"\\left", "\\right", 19},
    {"\\begin{array}", "\\end{array}", 20},
    {"\\begin{verbatim*}", "\\end{verbatim*}", 21}, {"\\begin{verbatim}", "\\end{verbatim}", 21},
    {"\\verb*|", "|", 21}, {"\\verb|", "|", 21},
    {"\\buildrel", "\\over", 22},
    {"\\begin{gathered}", "\\end{gathered}", 48}, {"\\begin{aligned}", "\\end{aligned}", 48},
    {"\\begin{align}", "\\end{align}", 49},
    {"\\begin{cases}", "\\end{cases}", 50}, {"\\begin{pmatrix}", "\\end{pmatrix}", 50},
    {"\\begin{bmatrix}", "\\end{bmatrix}", 50}, {"\\begin{Bmatrix}", "\\end{Bmatrix}", 50},
    {"\\begin{vmatrix}", "\\end{vmatrix}", 50}, {"\\begin{Vmatrix}", "\\end{Vmatrix}", 50},
    {"\\begin{matrix}", "\\end{matrix}", 50}, {"\\begin{smallmatrix}", "\\end{smallmatrix}", 50},
};

// Names stand here without "\\begin" and braces. Where `as` is an opening of k_enclose, the code
// equals the one there: "split" has 48, as "\\begin{aligned}" does. "\\begin{alignat}",
// "\\begin{alignedat}", "\\begin{eqnarray}" and "\\begin{rcases}" have no row in k_enclose, so for
// them the code must be taken from here. Example: "pmatrix*" gives code 50, "\\begin{pmatrix}" and
// argument 2, so a following "[r]" is dropped. "subarray" has argument 0 because its braced column
// letter is one that array takes as well.
constexpr latex_environment_row k_environments[] = {
    {"alignedat", 48, "\\begin{alignedat}", 1}, {"split", 48, "\\begin{aligned}", 0},
    {"gather", 48, "\\begin{gathered}", 0}, {"gather*", 48, "\\begin{gathered}", 0},
    {"multline", 48, "\\begin{gathered}", 0}, {"multline*", 48, "\\begin{gathered}", 0},
    {"align*", 49, "\\begin{align}", 0}, {"alignat", 49, "\\begin{alignat}", 1},
    {"alignat*", 49, "\\begin{alignat}", 1}, {"flalign", 49, "\\begin{align}", 0},
    {"flalign*", 49, "\\begin{align}", 0}, {"eqnarray", 49, "\\begin{eqnarray}", 0},
    {"eqnarray*", 49, "\\begin{eqnarray}", 0},
    {"dcases", 50, "\\begin{cases}", 0}, {"dcases*", 50, "\\begin{cases}", 0},
    {"cases*", 50, "\\begin{cases}", 0}, {"rcases", 50, "\\begin{rcases}", 0},
    {"rcases*", 50, "\\begin{rcases}", 0}, {"drcases", 50, "\\begin{rcases}", 0},
    {"drcases*", 50, "\\begin{rcases}", 0},
    {"matrix*", 50, "\\begin{matrix}", 2}, {"pmatrix*", 50, "\\begin{pmatrix}", 2},
    {"bmatrix*", 50, "\\begin{bmatrix}", 2}, {"Bmatrix*", 50, "\\begin{Bmatrix}", 2},
    {"vmatrix*", 50, "\\begin{vmatrix}", 2}, {"Vmatrix*", 50, "\\begin{Vmatrix}", 2},
    {"subarray", 20, "\\begin{array}", 0},
    // Wrappers of a whole equation: their content is the math.
    {"equation", 35, "", 0}, {"equation*", 35, "", 0}, {"displaymath", 35, "", 0}, {"math", 35, "", 0},
    {"subequations", 35, "", 0},
};

// "$$" stands before "$" because the shorter one begins the longer: a scan in row order that met
// "$" first would read "$$x$$" as an empty inline formula followed by plain text. Keep that order
// when adding rows.
constexpr latex_delimiter_row k_delimiters[] = {
    {"$$", "$$", 0}, {"\\[", "\\]", 1}, {"\\begin{displaymath}", "\\end{displaymath}", 1},
    {"\\begin{equation}", "\\end{equation}", 1}, {"$", "$", 2}, {"\\(", "\\)", 2},
    {"\\begin{math}", "\\end{math}", 2}, {"<math>", "</math>", 3},
};

// The sixteen basic HTML colour names, in lower case, with red in the high byte (0xRRGGBB). By
// that standard "green" is the darker 0x008000, and full green, 0x00FF00, is "lime".
constexpr latex_color_row k_colors[] = {
    {"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080}, {"green", 0x008000}, {"lime", 0x00FF00},   {"maroon", 0x800000},
    {"navy", 0x000080}, {"olive", 0x808000}, {"purple", 0x800080}, {"red", 0xFF0000},
    {"silver", 0xC0C0C0}, {"teal", 0x008080}, {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};
// latex_symbol_name follows one step only, so the right-hand name must be final and not itself an
// alias in this table. Several aliases may share a command: "\\|", "\\lVert" and "\\rVert" all
// give "\\Vert", so the way back, and the side of the bar, cannot be recovered from the result.
constexpr latex_alias_row k_aliases[] = {
    {"\\land", "\\wedge"}, {"\\lor", "\\vee"}, {"\\lnot", "\\neg"},
    {"\\implies", "\\Longrightarrow"}, {"\\impliedby", "\\Longleftarrow"}, {"\\iff", "\\Longleftrightarrow"},
    {"\\|", "\\Vert"}, {"\\lvert", "\\vert"}, {"\\rvert", "\\vert"}, {"\\lVert", "\\Vert"},
    {"\\rVert", "\\Vert"}, {"\\owns", "\\ni"}, {"\\dots", "\\ldots"}, {"\\dotso", "\\ldots"}, {"\\dotsc", "\\ldots"},
    {"\\Box", "\\square"}, {"\\smallsetminus", "\\setminus"},
};
// Each row fills exactly one of the two values: a code point with null text, or code point 0 with
// text. Test for that before using either. The text may be longer than one character ("::=" for
// "\\Coloneqq"). Some rows are also the targets of k_negations: "\\equiv" after "\\not" becomes
// "\\nequiv", which is found here as 0x2262, so removing such a row breaks the negated form too.
constexpr latex_character_row k_characters[] = {
    {"\\lbrack", 0, "["}, {"\\rbrack", 0, "]"}, {"\\lgroup", 0, "("}, {"\\rgroup", 0, ")"},
    {"\\ldotp", 0, "."}, {"\\vcentcolon", 0, ":"}, {"\\coloneqq", 0, ":="}, {"\\eqqcolon", 0, "=:"},
    {"\\Coloneqq", 0, "::="}, {"\\coloneq", 0, ":-"}, {"\\dblcolon", 0, "::"}, {"\\Omicron", 0, "O"},
    {"\\omicron", 0x03BF, nullptr}, {"\\cdotp", 0x00B7, nullptr}, {"\\iddots", 0x22F0, nullptr},
    {"\\triangledown", 0x25BD, nullptr}, {"\\copyright", 0x00A9, nullptr}, {"\\pounds", 0x00A3, nullptr},
    {"\\yen", 0x00A5, nullptr}, {"\\euro", 0x20AC, nullptr}, {"\\degree", 0x00B0, nullptr},
    {"\\backprime", 0x2035, nullptr}, {"\\eqsim", 0x2242, nullptr}, {"\\ulcorner", 0x231C, nullptr},
    {"\\urcorner", 0x231D, nullptr}, {"\\llcorner", 0x231E, nullptr}, {"\\lrcorner", 0x231F, nullptr},
    {"\\nequiv", 0x2262, nullptr}, {"\\nsubset", 0x2284, nullptr}, {"\\nsupset", 0x2285, nullptr},
    {"\\notni", 0x220C, nullptr},
    // Text characters that have commands of their own.
    {"\\textbackslash", 0, "\\"}, {"\\textasciitilde", 0, "~"}, {"\\textasciicircum", 0, "^"},
    {"\\textunderscore", 0, "_"}, {"\\textendash", 0x2013, nullptr}, {"\\textemdash", 0x2014, nullptr},
    {"\\textquoteleft", 0x2018, nullptr}, {"\\textquoteright", 0x2019, nullptr},
    {"\\textquotedblleft", 0x201C, nullptr}, {"\\textquotedblright", 0x201D, nullptr},
};
// Every alias here also has a row in k_commands, with one argument and the same code 28 as the
// command it maps to. A new alias needs both rows: that one gives its argument count, this one the
// font to use.
constexpr latex_font_alias_row k_font_aliases[] = {
    {"\\bm", "\\boldsymbol", nullptr}, {"\\pmb", "\\boldsymbol", nullptr}, {"\\Bbb", "\\mathbb", nullptr},
    {"\\mathbbm", "\\mathbb", nullptr}, {"\\mathds", "\\mathbb", nullptr}, {"\\textsl", "\\textit", nullptr},
    {"\\textsc", "\\textrm", "the small capitals of \\textsc"},
};
// Kept apart from k_aliases, so latex_symbol_name returns "\\varGamma" unchanged and the slant is
// not silently lost to the upright "\\Gamma". The caller has to apply the italic itself.
constexpr latex_alias_row k_italic_capitals[] = {
    {"\\varGamma", "\\Gamma"}, {"\\varDelta", "\\Delta"}, {"\\varTheta", "\\Theta"},
    {"\\varLambda", "\\Lambda"}, {"\\varXi", "\\Xi"}, {"\\varPi", "\\Pi"}, {"\\varSigma", "\\Sigma"},
    {"\\varUpsilon", "\\Upsilon"}, {"\\varPhi", "\\Phi"}, {"\\varPsi", "\\Psi"},
    {"\\varOmega", "\\Omega"},
};
// The left side is what follows "\\not": a bare character or a command with its backslash.
// Synonyms have rows of their own ("\\le" and "\\leq", "\\to" and "\\rightarrow"), so no alias
// needs resolving first; "\\owns" gives "\\notni" just as "\\ni" does. A new relation needs a row
// for each of its spellings.
constexpr latex_alias_row k_negations[] = {
    {"=", "\\neq"}, {"<", "\\nless"}, {">", "\\ngtr"}, {"\\le", "\\nleq"}, {"\\leq", "\\nleq"},
    {"\\ge", "\\ngeq"}, {"\\geq", "\\ngeq"}, {"\\leqslant", "\\nleqslant"}, {"\\geqslant", "\\ngeqslant"},
    {"\\in", "\\notin"}, {"\\ni", "\\notni"}, {"\\owns", "\\notni"}, {"\\subset", "\\nsubset"},
    {"\\supset", "\\nsupset"}, {"\\subseteq", "\\nsubseteq"}, {"\\supseteq", "\\nsupseteq"},
    {"\\equiv", "\\nequiv"}, {"\\sim", "\\nsim"}, {"\\cong", "\\ncong"}, {"\\mid", "\\nmid"},
    {"\\parallel", "\\nparallel"}, {"\\vdash", "\\nvdash"}, {"\\vDash", "\\nvDash"},
    {"\\models", "\\nvDash"}, {"\\Vdash", "\\nVdash"}, {"\\VDash", "\\nVDash"}, {"\\prec", "\\nprec"},
    {"\\succ", "\\nsucc"}, {"\\preceq", "\\npreceq"}, {"\\succeq", "\\nsucceq"},
    {"\\leftarrow", "\\nleftarrow"}, {"\\rightarrow", "\\nrightarrow"}, {"\\to", "\\nrightarrow"},
    {"\\Leftarrow", "\\nLeftarrow"}, {"\\Rightarrow", "\\nRightarrow"},
    {"\\leftrightarrow", "\\nleftrightarrow"}, {"\\Leftrightarrow", "\\nLeftrightarrow"},
    {"\\exists", "\\nexists"}, {"\\triangleleft", "\\ntriangleleft"}, {"\\triangleright", "\\ntriangleright"},
    {"\\trianglelefteq", "\\ntrianglelefteq"}, {"\\trianglerighteq", "\\ntrianglerighteq"},
};
// clang-format on

}  // namespace

// A length written without braces is not counted, which is why "\\kern" has no options and no
// arguments. "\\hbox to" must be tried before the "\\hbox" of the general table, or the " to" and
// its length would be left over as content.
std::span<const latex_command_row> latex_size_command_table() { return k_size_commands; }
// The codes are also written out in the template readers: ReadGeneralFraction builds a command of
// code 2 and ReadAccentUpper one of code 52, so renumber both places together. Names matter as
// well: ReadUnderOver, ReadUnderOverArrow and ReadCancel add nothing and still return true for a
// name absent from their own tables, which would drop the argument without a report.
std::span<const latex_command_row> latex_command_table() { return k_commands; }
std::span<const latex_enclose_row> latex_enclose_table() { return k_enclose; }
std::span<const latex_delimiter_row> latex_delimiter_table() { return k_delimiters; }
std::span<const latex_color_row> latex_color_table() { return k_colors; }
std::span<const latex_alias_row> latex_alias_table() { return k_aliases; }
std::span<const latex_environment_row> latex_environment_table() { return k_environments; }
std::span<const latex_character_row> latex_character_table() { return k_characters; }
std::span<const latex_alias_row> latex_italic_capital_table() { return k_italic_capitals; }
std::span<const latex_alias_row> latex_negation_table() { return k_negations; }

// Compares whole names, backslash included, so "\\coloneqq" yields ":=" and never the ":-" of
// "\\coloneq". The row belongs to the static table: it stays valid for the whole run and must not
// be freed. Null means the command has no row here.
const latex_character_row* find_latex_character(const std::string& command) {
  // The row must be taken by reference, since its address is returned; a copy would leave the
  // caller a dangling pointer.
  for (const latex_character_row& row : k_characters) {
    if (command == row.command) return &row;
  }
  return nullptr;
}

// For "\\textsc" the row gives "\\textrm" and names the small capitals as lost, while "\\bm" gives
// "\\boldsymbol" with a null `style_lost`; check that field before building a message from it.
const latex_font_alias_row* find_latex_font_alias(const std::string& command) {
  for (const latex_font_alias_row& row : k_font_aliases) {
    if (command == row.alias) return &row;
  }
  return nullptr;
}

// A name that is no alias comes back as the very pointer passed in, so the result lives only as
// long as the caller's string; an alias gives a literal that lasts for the whole run.
const char* latex_symbol_name(const char* command) {
  // Asked of every symbol command read: looked up, not compared with every row.
  static const text_prefix_index k_index = [] {
    // Filled in the order of k_aliases, because the position found later is used directly as a row
    // number. Skipping or sorting entries here would return the wrong command.
    std::vector<std::string_view> aliases;
    for (const latex_alias_row& row : k_aliases) aliases.emplace_back(row.alias);
    // The vector ends with this lambda, but the characters its views point to are literals and
    // outlive it.
    return text_prefix_index(aliases);
  }();
  const size_t row = k_index.find(command);
  // The npos test has to come before the subscript, which would otherwise read far outside the
  // array. For "\\lor" the position is 1, and row 1 gives "\\vee".
  return row == text_prefix_index::npos ? command : k_aliases[row].command;
}
