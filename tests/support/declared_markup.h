#pragma once
// Markup whose own document type declaration asks for something, each with
// the verdict every road gives it (Convert, File > Open and Paste alike): the
// entities a MathML text declares for itself read as their text; attributes
// an attribute list declares, nesting through entities of markup and entities
// within entities past the limits are refused with the limit. Small versions
// of the hostile files the declarations of a few lines make.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "tests/support/test_env.h"

namespace vq::test {

inline std::string repeated_text(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// An attribute list for `element` of `count` attributes "a0 CDATA "1" ...".
inline std::string attribute_list(const std::string& element, int count) {
  std::string out = "<!ATTLIST " + element;
  for (int k = 0; k < count; ++k) out += " a" + std::to_string(k) + " CDATA \"1\"";
  return out + ">";
}

// Entities r1..rN of a hundred `element`s each around the next, r0 being
// `innermost`: "&rN;" nests `levels` deep or a little deeper.
inline std::string nesting_entities(const std::string& element, const std::string& innermost, int levels,
                                    std::string& reference) {
  std::string subset = "<!ENTITY r0 \"" + innermost + "\">";
  int entities = 0;
  for (; entities * 100 < levels; ++entities) {
    subset += "<!ENTITY r" + std::to_string(entities + 1) + " \"" + repeated_text("<" + element + ">", 100) + "&r" +
              std::to_string(entities) + ";" + repeated_text("</" + element + ">", 100) + "\">";
  }
  reference = "&r" + std::to_string(entities) + ";";
  return subset;
}

// Entities e0..eN, each naming the one before: "&eN;" opens `opened` entities.
inline std::string entity_chain(int opened, std::string& reference) {
  std::string subset = "<!ENTITY e0 \"x\">";
  for (int k = 1; k < opened; ++k) {
    subset += "<!ENTITY e" + std::to_string(k) + " \"&e" + std::to_string(k - 1) + ";\">";
  }
  reference = "&e" + std::to_string(opened - 1) + ";";
  return subset;
}

inline const std::string& mathml_namespace_start() {
  static const std::string start = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";
  return start;
}

// The program's own SVG picture of an equation with `subset` declared before
// its root and `inside` as the root's last child.
inline std::string svg_declaring(const std::string& subset, const std::string& inside) {
  std::ifstream in(data_dir() / "readers" / "document_files" / "sum_row.svg", std::ios::binary);
  std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  svg.erase(0, 1);  // the byte by which the fuzz target picks its reader
  svg.insert(svg.find("<svg"), "<!DOCTYPE svg [" + subset + "]>\n");
  svg.insert(svg.rfind("</svg>"), inside);
  return svg;
}

// A native text with its runs of characters joined ("\\C(a)\\C(q)" as
// "\\C(aq)"): writers split a row of letters as they please.
inline std::string joined_runs(std::string native) {
  for (std::size_t at = native.find(")\\C("); at != std::string::npos; at = native.find(")\\C(", at + 1)) {
    if (native.compare(native.rfind('\\', at), 3, "\\C(") == 0) native.erase(at, 4);
  }
  return native;
}

struct declared_markup {
  const char* what;
  const char* file;
  std::string text;
  input_refusal refused;  // none: read
  const char* content;    // what the native text of a read one holds, its runs joined
};

inline std::vector<declared_markup> declared_markup_texts() {
  const std::string& math = mathml_namespace_start();
  std::string rows, groups, chain;
  const std::string nested_rows = nesting_entities("mrow", "<mi>x</mi>", 1100, rows);
  const std::string nested_groups = nesting_entities("g", "<g/>", 1100, groups);
  const std::string past_chain = entity_chain(k_max_entity_nesting + 1, chain);
  return {
      {"a MathML text's own entity", "own-entity.mml",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE math [<!ENTITY myq \"q\">]>\n" + math + "<mi>a</mi><mi>&myq;</mi></math>\n",
       input_refusal::none, "\\C(aq)"},
      {"a MathML text's own equals sign", "own-entity-equals.mml",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE math [<!ENTITY eq \"&#x3D;\">]>\n" + math +
           "<mi>a</mi><mo>&eq;</mo><mi>b</mi></math>\n",
       input_refusal::none, "\\C(a)\\S(187)\\C(b)"},
      {"attributes a MathML list declares", "attlist.mml",
       "<!DOCTYPE math [" + attribute_list("mi", k_max_markup_attributes + 1) + "]>" + math + "<mi>x</mi></math>",
       input_refusal::too_many_attributes, nullptr},
      {"MathML nested through entities", "nested.mml",
       "<!DOCTYPE math [" + nested_rows + "]>" + math + rows + "</math>", input_refusal::too_deep, nullptr},
      {"MathML entities within entities", "chain.mml",
       "<!DOCTYPE math [" + past_chain + "]>" + math + "<mi>" + chain + "</mi></math>",
       input_refusal::declaration_budget, nullptr},
      {"attributes an SVG list declares", "attlist.svg",
       svg_declaring(attribute_list("svg", k_max_markup_attributes + 1), ""), input_refusal::too_many_attributes,
       nullptr},
      {"SVG nested through entities", "nested.svg", svg_declaring(nested_groups, groups), input_refusal::too_deep,
       nullptr},
  };
}

}  // namespace vq::test
