// The writers' own XML tree against the XML library it stands in for: the
// same calls on both must give the same handles (null or not) and the very
// same serialised bytes, pretty-printed or not, in either text form. The
// checked calls are the MathML writers'; the trusted ones (elements and
// comments put first, start tags written ahead, text written after other
// text) the SVG writer's.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/markup_document.h"

namespace {

// One node made in both trees.
struct twin {
  // The two handles belong to the documents of the both_trees object that made them, so a twin is
  // of use only together with that object.
  CMlXMLNode library;
  markup_element own;
};

// Each call goes to both documents, and nodes are then named by their index in nodes_. Index 0 is
// the root, and the others follow in the order they were made. A node made here hangs nowhere
// until append gives it a parent, so a test can also leave nodes out of the tree.
class both_trees {
 public:
  explicit both_trees(const std::string& prefix) {
    // The root is made before the prefix is set, in the same order on both sides, so the root's
    // own name is put to the test too.
    EXPECT_TRUE(library_.CreateByRoot("root", ""));
    EXPECT_TRUE(own_.CreateByRoot("root", ""));
    if (!prefix.empty()) {
      library_.SetPrefix(prefix);
      own_.SetPrefix(prefix);
    }
    nodes_.push_back({library_.GetRootElement(), own_.GetRootElement()});
  }

  // A node refused by both trees is a valid outcome and takes no index. Callers that may pass a
  // bad name therefore compare size() before and after. The function returns void because
  // ASSERT_EQ can be used in no other kind of function.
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
  // Either index may name a text, a comment or a node that already has a parent. The check asks
  // just that both trees accept or both refuse; what the accepted call did to the tree shows later
  // in the serialised text.
  void append(size_t parent, size_t child) {
    twin& p = nodes_[parent];
    twin& c = nodes_[child];
    const bool library_ok = !p.library.AppendChild(c.library).IsNull();
    const bool own_ok = !p.own.AppendChild(c.own).IsNull();
    EXPECT_EQ(library_ok, own_ok) << "append " << child << " to " << parent;
  }
  void attribute(size_t element, const std::string& name, const std::string& value) {
    twin& e = nodes_[element];
    // The stored handle is a plain node, so an element view is made from its DOM node. The index
    // may belong to a text or a comment, and then the two return values must still agree.
    CMlXMLElement as_element(e.library.GetDOMNode());
    EXPECT_EQ(as_element.SetAttribute(name, value), e.own.SetAttribute(name, value)) << name;
  }
  size_t size() const { return nodes_.size(); }

  void expect_same_text() {
    // Four forms are compared: plain and pretty, each as 8-bit text and as ASCII.
    for (int pretty : {0, 1}) {
      EXPECT_EQ(library_.GetXML(pretty), own_.GetXML(pretty)) << "pretty " << pretty;
      EXPECT_EQ(library_.GetXMLAscii(pretty), own_.GetXMLAscii(pretty)) << "pretty " << pretty;
    }
  }

 private:
  CMlXMLDocument library_;
  markup_document own_;
  // Declared last, so the handles are destroyed before the two documents they point into.
  std::vector<twin> nodes_;
};

std::string all_bytes() {
  std::string text;
  // Zero is left out, which gives 255 bytes. The counter is an int because an unsigned char could
  // never reach 256 and the loop wouldn't end.
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

TEST(MarkupDocument, EveryByteInTextAttributeAndCommentIsWrittenAsTheLibraryWritesIt) {
  both_trees t("");
  // Indices follow creation order: the element is 1, the text 2 and the comment 3, which is what
  // the append calls below rely on.
  t.element("mi");
  t.append(0, 1);
  t.attribute(1, "value", all_bytes());
  t.text(all_bytes());
  t.append(1, 2);
  t.comment(all_bytes());
  t.append(0, 3);
  t.expect_same_text();
}

// The names taken are written as the library writes them, those beyond ASCII
// too (as references in the ASCII form).
TEST(MarkupDocument, NamesTheLibraryRefusesAreRefused) {
  both_trees t("");
  for (const std::string name : {"", "1x", "a b", "a\x01", "-x", "x:y", "caf\xE9", "\xE9t\xE9", "a\xD7", "m.i-2_"}) {
    // The size before the call is the index the new element gets if it is accepted. A refused name
    // leaves the size unchanged, and there is nothing to append.
    const size_t before = t.size();
    t.element(name);
    if (t.size() > before) t.append(0, before);
    t.entity(name);
    // Attributes go on the root, so an accepted name shows up in the final text. The entity made
    // above is never appended; for it just the null check counts.
    t.attribute(0, name, "v");
  }
  t.expect_same_text();
}

TEST(MarkupDocument, RandomTreesSerialiseAsTheLibrarySerialisesThem) {
  // The fixed seed makes a failing round come up again when the same build is run once more.
  std::mt19937 random(20261213);
  // The root is there from the start, so t.size() is at least 1 and the remainder is never taken
  // by zero.
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const std::vector<std::string> names = {"mrow", "mi", "mo", "mn", "mstyle", "mtext", "semantics", "annotation",
                                          "a", "z", "A", "xmlns:m", "mathvariant", "bad name", "encoding"};
  const std::vector<std::string> texts = {"x",      "",         " ",        "\n",    "  \n    ", "\r",
                                          "\t \r ", "a<b>&c\"'", "&#x221e;", "\xE9\x80", "\x01\x7F", "-",
                                          "a--b-",  "\n  x  \n ", "]]>",      "\x81\x8D"};
  for (int round = 0; round < 300; ++round) {
    // One round in five uses a prefix, so names are tried with and without one.
    both_trees t(round % 5 == 0 ? "m" : "");
    const int steps = 5 + static_cast<int>(pick(40));
    for (int step = 0; step < steps; ++step) {
      // Elements and appends each get two of the eight numbers, so trees grow and are rearranged
      // more often than they receive texts, comments, entities or attributes.
      switch (pick(8)) {
        case 0:
        case 1: t.element(names[pick(names.size())]); break;
        case 2: t.text(texts[pick(texts.size())]); break;
        case 3: t.comment(texts[pick(texts.size())]); break;
        // Half of the entities are "infin", and the rest may draw names such as "bad name" that
        // test the refusal.
        case 4: t.entity(pick(2) == 0 ? "infin" : names[pick(names.size())]); break;
        case 5:
          t.attribute(pick(t.size()), names[pick(names.size())], texts[pick(texts.size())]);
          break;
        default: {
          // (The library lets a node be appended to itself, making a cycle; the writers never do.)
          const size_t parent = pick(t.size());
          const size_t child = pick(t.size());
          // Just the node itself is ruled out as its own parent. An ancestor can still be offered
          // to one of its descendants, and both trees must then give the same answer.
          if (parent != child) t.append(parent, child);
          break;
        }
      }
    }
    // Most nodes end up in the tree.
    for (size_t i = 1; i < t.size(); ++i) t.append(pick(i), i);
    SCOPED_TRACE(round);
    t.expect_same_text();
    // One differing round is enough to look into, so the loop stops before later rounds bury it in
    // further failures.
    if (::testing::Test::HasFailure()) break;
  }
}

// Hundreds of nodes and attributes: the tree's stores grow in chunks.
TEST(MarkupDocument, LargeTreesSerialiseAsTheLibrarySerialisesThem) {
  const std::vector<std::string> names = {"mi", "mathvariant", "a", "z", "encoding"};
  both_trees t("");
  for (size_t i = 1; i <= 300; ++i) {
    t.element(i % 3 == 0 ? "mrow" : "mi");
    // The parent's index is always below i, so the parent exists and is already in the tree. For 7
    // it is 6, and for 8 it is 7 / 2 = 3. This mixes wide levels with some deeper chains.
    t.append(i % 7 == 0 ? i - 1 : (i - 1) / 2, i);
    // Set in an order other than the written one, one value replaced.
    for (size_t k = names.size(); k > 0; --k) t.attribute(i, names[(i + k) % names.size()], std::to_string(i + k));
    // The second value for "a" must replace the first, not add another attribute.
    t.attribute(i, "a", "again " + std::to_string(i));
  }
  t.expect_same_text();
}

TEST(MarkupDocument, NothingBeforeTheRootAndNoRootNoText) {
  markup_document doc;
  EXPECT_TRUE(doc.CreateElement("mi").IsNull());
  EXPECT_TRUE(doc.GetRootElement().IsNull());
  EXPECT_EQ(doc.GetXML(1), "");
  // A refused root, whether for its prefix or its namespace, leaves the document free to take a
  // proper one afterwards.
  EXPECT_FALSE(doc.CreateByRoot("m:math", ""));
  EXPECT_FALSE(doc.CreateByRoot("math", "http://www.w3.org/1998/Math/MathML"));
  ASSERT_TRUE(doc.CreateByRoot("math", ""));
  // Even in the pretty form an empty root is written with no line break after it.
  EXPECT_EQ(doc.GetXML(1), "<math/>");
}

// The writers' trusted calls made on both trees: elements put last or first
// as they are made, texts last, comments first, and elements whose start tag
// was written ahead of time, taken from the library's own text for an
// element with those attributes.
class trusted_twins {
 public:
  // Index 0 is the root in all three vectors. They grow together, one entry per element, so an
  // index returned by one call can serve as the parent in the next. Texts and comments get no
  // index.
  trusted_twins() {
    EXPECT_TRUE(library_.CreateByRoot("svg", ""));
    library_elements_.push_back(library_.GetRootElement());
    own_ids_.push_back(own_.reset("svg"));
    written_.push_back(false);
  }

  size_t element(size_t parent, const std::string& name) {
    return add(parent, library_.CreateElement(name), own_.append_element(own_ids_[parent], name), false);
  }
  // The element comes first among its parent's children but still takes the next free index: an
  // index tells when an element was made, not where it stands.
  size_t first_element(size_t parent, const std::string& name) {
    CMlXMLElement e = library_.CreateElement(name);
    library_elements_[parent].InsertFirstChild(e);
    library_elements_.push_back(e);
    own_ids_.push_back(own_.prepend_element(own_ids_[parent], name));
    written_.push_back(false);
    return own_ids_.size() - 1;
  }
  size_t written(size_t parent, const std::string& name,
                 const std::vector<std::pair<std::string, std::string>>& attributes) {
    // On the library's side this is an ordinary element with its attributes set one by one; the
    // own tree receives the finished tag text instead.
    CMlXMLElement e = library_.CreateElement(name);
    for (const auto& [n, v] : attributes) e.SetAttribute(n, v);
    tags_.push_back(library_start_tag(name, attributes));
    // One byte of 0x7F or above in any written tag turns off the ASCII comparison for the whole
    // tree. The cast matters where char is signed: there E9 would be negative and pass as small.
    for (const char c : tags_.back().open) ascii_safe_ = ascii_safe_ && static_cast<unsigned char>(c) < 0x7F;
    // The own tree is given the address of the tag, so the tag has to be stored first and mustn't
    // move when later ones are added.
    return add(parent, e, own_.append_written(own_ids_[parent], &tags_.back()), true);
  }
  bool is_written(size_t element) const { return written_[element]; }
  void attribute(size_t element, const std::string& name, const std::string& value) {
    // The attributes of an element written ahead are already part of its tag text, so adding one
    // would leave the two trees with different contents.
    ASSERT_FALSE(written_[element]);
    library_elements_[element].SetAttribute(name, value);
    own_.set_attribute(own_ids_[element], name, value);
  }
  void text(size_t element, const std::string& text) {
    library_elements_[element].AppendChild(library_.CreateTextNode(text));
    own_.append_text(own_ids_[element], text);
  }
  void first_comment(size_t parent, const std::string& text) {
    library_elements_[parent].InsertFirstChild(library_.CreateComment(text));
    own_.prepend_comment(own_ids_[parent], text);
  }
  size_t size() const { return own_ids_.size(); }

  // Written after text already there, as the SVG writer writes after its
  // XML declaration.
  void expect_same_text() {
    const std::string before = "<?xml version=\"1.0\"?>\n";
    for (int pretty : {0, 1}) {
      for (bool ascii : {false, true}) {
        if (ascii && !ascii_safe_) continue;  // a written tag is 8-bit text as it stands
        // The text is started afresh for each form, since write adds to what is there. The
        // expected result begins with the same declaration, which shows that it was kept.
        std::string out = before;
        own_.write(pretty != 0, ascii, out);
        EXPECT_EQ(out, before + (ascii ? library_.GetXMLAscii(pretty) : library_.GetXML(pretty)))
            << "pretty " << pretty << (ascii ? ", ASCII" : ", 8-bit");
      }
    }
  }

 private:
  // The element is made the root of a document of its own, so the serialised text is just that
  // element. A font with the id F1 gives <font id="F1"/>, and cutting the last two characters
  // leaves the tag open. The writer can then end it in the way that suits an element with or
  // without children.
  static markup_written_tag library_start_tag(const std::string& name,
                                              const std::vector<std::pair<std::string, std::string>>& attributes) {
    CMlXMLDocument alone;
    EXPECT_TRUE(alone.CreateByRoot(name, ""));
    CMlXMLElement e = alone.GetRootElement();
    for (const auto& [n, v] : attributes) e.SetAttribute(n, v);
    const std::string text = alone.GetXML(0);
    // The cut below removes exactly these two characters, so any other ending would spoil the tag.
    EXPECT_EQ(text.substr(text.size() - 2), "/>");
    return {name, text.substr(0, text.size() - 2)};
  }

  // The three vectors are extended in one place, and the index of the new entry is returned. It
  // serves the elements that go last; first_element fills the vectors itself because it inserts at
  // the front.
  size_t add(size_t parent, CMlXMLElement library, markup_document::node_id own, bool written) {
    library_elements_[parent].AppendChild(library);
    library_elements_.push_back(library);
    own_ids_.push_back(own);
    written_.push_back(written);
    return own_ids_.size() - 1;
  }

  CMlXMLDocument library_;
  markup_document own_;
  std::vector<CMlXMLElement> library_elements_;
  std::vector<markup_document::node_id> own_ids_;
  std::vector<bool> written_;
  std::deque<markup_written_tag> tags_;  // their places stay put
  bool ascii_safe_ = true;
};

// The length is given explicitly, so byte 0 makes a string of one character and not an empty one.
std::string byte_text(int b) { return std::string(1, static_cast<char>(b)); }

TEST(MarkupDocument, TrustedCallsWriteWhatTheLibraryWrites) {
  const struct {
    const char* name;
    std::function<void(trusted_twins&)> build;
  } cases[] = {
      {"an empty root", [](trusted_twins&) {}},
      {"every byte in an attribute value",
       [](trusted_twins& t) {
         // The letters on both sides show whether anything around the byte gets lost. Byte 0 is
         // included here, unlike in all_bytes.
         for (int b = 0; b < 256; ++b) t.attribute(t.element(0, "rect"), "fill", "a" + byte_text(b) + "b");
       }},
      // Text of blanks with a line break takes the next element's line break
      // and some of its indent.
      {"every byte as text",
       [](trusted_twins& t) {
         // Each byte has an element to itself, so a lone tab, line feed or carriage return is seen
         // as a text made up of blanks.
         for (int b = 0; b < 256; ++b) t.text(t.element(0, "text"), byte_text(b));
       }},
      {"texts of blanks and line breaks, deeper down",
       [](trusted_twins& t) {
         // Two levels down the pretty form has an indent, and the path after each text shows what
         // that text does to the next element's line.
         const size_t g = t.element(t.element(0, "defs"), "g");
         for (const char* s : {" \n    ", "\r\n", "\n      x", "", "  "}) {
           t.text(t.element(g, "text"), s);
           t.element(g, "path");
         }
         t.text(g, "\n");
       }},
      {"attributes sorted, a second value replaces the first",
       [](trusted_twins& t) {
         const size_t e = t.element(0, "path");
         // The name d is given twice, out of sorted order like the rest. Each value starts with
         // its attribute's name, so a value that ended up on the wrong attribute would show.
         for (const char* n : {"stroke-width", "d", "xmlns:xlink", "xmlns", "fill", "d", "clip-path"}) {
           t.attribute(e, n, std::string(n) + "=<&\"'>");
         }
       }},
      {"nesting, a comment and defs put first",
       [](trusted_twins& t) {
         const size_t clip = t.element(t.element(0, "defs"), "clipPath");
         t.attribute(clip, "id", "clip0");
         t.attribute(t.element(clip, "path"), "d", "M 0 0 L 1 1");
         t.element(clip, "path");
         t.text(t.element(0, "text"), "&##8747;");
         // This defs goes ahead of the one made at the start, and the comment goes ahead of both.
         // The root then holds the comment, the new defs, the old defs and the text.
         t.element(t.first_element(0, "defs"), "font");
         t.first_comment(0, "VQFDATA--a-b---c----d-");
       }},
      {"a comment with no element beside it", [](trusted_twins& t) { t.first_comment(0, "VQFDATA-"); }},
      {"a comment beside text only",
       [](trusted_twins& t) {
         const size_t e = t.element(0, "text");
         t.text(e, "x");
         t.first_comment(e, "c\x01\x81\xE9");
       }},
      // A font copied as text: its tag written ahead, children written ahead
      // inside it, empty or not.
      {"start tags written ahead, with and without children",
       [](trusted_twins& t) {
         const size_t font = t.written(t.first_element(0, "defs"), "font", {{"id", "F1"}, {"horiz-adv-x", "1000"}});
         // The byte E9 lies above ASCII, so this case is compared in its 8-bit forms only.
         t.written(font, "font-face", {{"font-family", "F\xE9"}, {"units-per-em", "1000"}});
         t.written(font, "glyph", {{"unicode", "&"}, {"d", "M0 0\n\tL1 1"}, {"glyph-name", "<\">"}});
         // The two elements before this one stay empty and this one gets children, so the same
         // kind of stored tag has to be finished in both ways.
         const size_t g = t.written(font, "glyph", {{"unicode", "x"}});
         t.text(g, "\n   ");
         t.element(g, "path");
         t.first_comment(font, "c");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pair for each case keeps the elements, tags and ASCII flag of one case out of the
    // next.
    trusted_twins t;
    c.build(t);
    t.expect_same_text();
  }
}

TEST(MarkupDocument, RandomTreesOfTrustedCallsSerialiseAsTheLibrarySerialisesThem) {
  std::mt19937 random(20261214);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const std::vector<std::string> names = {"g", "path", "text", "defs", "clipPath", "font", "glyph", "a", "Z"};
  const std::vector<std::string> attributes = {"d", "fill", "stroke-width", "xmlns", "xmlns:xlink", "id", "x", "X"};
  std::vector<std::string> texts = {"x", "", " ", "\n", "  \n    ", "\r", "\t \r ", "a<b>&c\"'",
                                    "&##8747;", "\xE9\x80", "\x01\x7F", "-", "a--b-", "\n  x  \n ", "\x81\x8D"};
  // A written tag that draws this text contains bytes above ASCII, and that round then skips its
  // ASCII comparison.
  texts.push_back(all_bytes());
  for (int round = 0; round < 300; ++round) {
    trusted_twins t;
    const int steps = 5 + static_cast<int>(pick(40));
    for (int step = 0; step < steps; ++step) {
      // Any index will do as the parent, because just elements are recorded; one written ahead may
      // be drawn too.
      const size_t parent = pick(t.size());
      const std::string& name = names[pick(names.size())];
      switch (pick(7)) {
        case 0: t.element(parent, name); break;
        case 1: t.first_element(parent, name); break;
        case 2: {
          std::vector<std::pair<std::string, std::string>> list;
          // The list has no, one or two attributes and may name the same one twice, in which case
          // the library's own text for the tag settles the result.
          for (size_t n = pick(3); n > 0; --n) list.emplace_back(attributes[pick(attributes.size())], texts[pick(texts.size())]);
          t.written(parent, name, list);
          break;
        }
        case 3: t.text(parent, texts[pick(texts.size())]); break;
        case 4: t.first_comment(parent, texts[pick(texts.size())]); break;
        default:
          // Two of the seven numbers lead here. Elements written ahead are passed over, since
          // attribute would fail its assertion on them, and the step then does nothing.
          if (!t.is_written(parent)) t.attribute(parent, attributes[pick(attributes.size())], texts[pick(texts.size())]);
          break;
      }
    }
    SCOPED_TRACE(round);
    t.expect_same_text();
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
