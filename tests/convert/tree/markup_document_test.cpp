// The MathML writers' own XML tree against the XML library it stands in for:
// the same calls on both must give the same handles (null or not) and the very
// same serialised bytes, pretty-printed or not, in either text form.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/markup_document.h"

namespace {

// One node made in both trees.
struct twin {
  CMlXMLNode library;
  markup_element own;
};

class both_trees {
 public:
  explicit both_trees(const std::string& prefix) {
    EXPECT_TRUE(library_.CreateByRoot("root", ""));
    EXPECT_TRUE(own_.CreateByRoot("root", ""));
    if (!prefix.empty()) {
      library_.SetPrefix(prefix);
      own_.SetPrefix(prefix);
    }
    nodes_.push_back({library_.GetRootElement(), own_.GetRootElement()});
  }

  void add(twin t) {
    ASSERT_EQ(t.library.IsNull(), t.own.IsNull());
    if (!t.own.IsNull()) nodes_.push_back(t);
  }
  void element(const std::string& name) { add({library_.CreateElement(name), own_.CreateElement(name)}); }
  void text(const std::string& text) { add({library_.CreateTextNode(text), own_.CreateTextNode(text)}); }
  void comment(const std::string& text) { add({library_.CreateComment(text), own_.CreateComment(text)}); }
  void entity(const std::string& name) {
    add({library_.CreateEntityReference(name), own_.CreateEntityReference(name)});
  }
  void append(size_t parent, size_t child) {
    twin& p = nodes_[parent];
    twin& c = nodes_[child];
    const bool library_ok = !p.library.AppendChild(c.library).IsNull();
    const bool own_ok = !p.own.AppendChild(c.own).IsNull();
    EXPECT_EQ(library_ok, own_ok) << "append " << child << " to " << parent;
  }
  void attribute(size_t element, const std::string& name, const std::string& value) {
    twin& e = nodes_[element];
    CMlXMLElement as_element(e.library.GetDOMNode());
    EXPECT_EQ(as_element.SetAttribute(name, value), e.own.SetAttribute(name, value)) << name;
  }
  size_t size() const { return nodes_.size(); }

  void expect_same_text() {
    for (int pretty : {0, 1}) {
      EXPECT_EQ(library_.GetXML(pretty), own_.GetXML(pretty)) << "pretty " << pretty;
      EXPECT_EQ(library_.GetXMLAscii(pretty), own_.GetXMLAscii(pretty)) << "pretty " << pretty;
    }
  }

 private:
  CMlXMLDocument library_;
  markup_document own_;
  std::vector<twin> nodes_;
};

std::string all_bytes() {
  std::string text;
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

TEST(MarkupDocument, EveryByteInTextAttributeAndCommentIsWrittenAsTheLibraryWritesIt) {
  both_trees t("");
  t.element("mi");
  t.append(0, 1);
  t.attribute(1, "value", all_bytes());
  t.text(all_bytes());
  t.append(1, 2);
  t.comment(all_bytes());
  t.append(0, 3);
  t.expect_same_text();
}

TEST(MarkupDocument, NamesTheLibraryRefusesAreRefused) {
  both_trees t("");
  for (const std::string name : {"", "1x", "a b", "a\x01", "-x", "x:y", "caf\xE9", "\xE9t\xE9", "a\xD7", "m.i-2_"}) {
    t.element(name);
    t.entity(name);
    t.attribute(0, name, "v");
  }
  t.expect_same_text();
}

TEST(MarkupDocument, RandomTreesSerialiseAsTheLibrarySerialisesThem) {
  std::mt19937 random(20261213);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const std::vector<std::string> names = {"mrow", "mi", "mo", "mn", "mstyle", "mtext", "semantics", "annotation",
                                          "a", "z", "A", "xmlns:m", "mathvariant", "bad name", "encoding"};
  const std::vector<std::string> texts = {"x",      "",         " ",        "\n",    "  \n    ", "\r",
                                          "\t \r ", "a<b>&c\"'", "&#x221e;", "\xE9\x80", "\x01\x7F", "-",
                                          "a--b-",  "\n  x  \n ", "]]>",      "\x81\x8D"};
  for (int round = 0; round < 300; ++round) {
    both_trees t(round % 5 == 0 ? "m" : "");
    const int steps = 5 + static_cast<int>(pick(40));
    for (int step = 0; step < steps; ++step) {
      switch (pick(8)) {
        case 0:
        case 1: t.element(names[pick(names.size())]); break;
        case 2: t.text(texts[pick(texts.size())]); break;
        case 3: t.comment(texts[pick(texts.size())]); break;
        case 4: t.entity(pick(2) == 0 ? "infin" : names[pick(names.size())]); break;
        case 5:
          t.attribute(pick(t.size()), names[pick(names.size())], texts[pick(texts.size())]);
          break;
        default: {
          // (The library lets a node be appended to itself, making a cycle; the writers never do.)
          const size_t parent = pick(t.size());
          const size_t child = pick(t.size());
          if (parent != child) t.append(parent, child);
          break;
        }
      }
    }
    // Most nodes end up in the tree.
    for (size_t i = 1; i < t.size(); ++i) t.append(pick(i), i);
    SCOPED_TRACE(round);
    t.expect_same_text();
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(MarkupDocument, NothingBeforeTheRootAndNoRootNoText) {
  markup_document doc;
  EXPECT_TRUE(doc.CreateElement("mi").IsNull());
  EXPECT_TRUE(doc.GetRootElement().IsNull());
  EXPECT_EQ(doc.GetXML(1), "");
  EXPECT_FALSE(doc.CreateByRoot("m:math", ""));
  EXPECT_FALSE(doc.CreateByRoot("math", "http://www.w3.org/1998/Math/MathML"));
  ASSERT_TRUE(doc.CreateByRoot("math", ""));
  EXPECT_EQ(doc.GetXML(1), "<math/>");
}

}  // namespace
