// The record stream of both MTEF generations: the equation, object lists,
// elements with the modifier records in front of them, and the composite
// records (lines, piles, matrices).
#include <memory>
#include <vector>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// Record types (a version-3 tag holds the type in its low four bits).
enum mtef_record : int32_t {
  k_end = 0,
  k_line = 1,
  k_char = 2,
  k_tmpl = 3,
  k_pile = 4,
  k_matrix = 5,
  k_embell = 6,
  // Modifier types run from 7 to 14 in version 3 and from 7 to 19 in version 5. Read_v5_attributes
  // consumes them, so the element switch never sees one.
  k_first_modifier = 7,
  k_last_v3_modifier = 14,
  k_last_v5_modifier = 19,
  k_first_future = 100,
  k_last_future = 127,
};

constexpr size_t k_application_key_limit = 256;

// The lines of a pile are boxes: objects its list held outside a line are
// gathered, each run of them into a line of its own.
void box_stray_lines(CMlMultiLine* pile) {
  std::vector<CMlBase*> children;
  children.reserve(static_cast<size_t>(pile->GetChildCount()));
  for (int i = 0; i < pile->GetChildCount(); ++i) children.push_back(pile->GetChild(i));
  // The new lines are made first: a node past the read's budget throws while
  // the pile still owns its children.
  std::vector<std::unique_ptr<CMlBox>> lines;
  for (size_t i = 0; i < children.size(); ++i) {
    // A run starts at a non-box child that is first or follows a box. Children box, a, b, box, c
    // hold two runs, so two lines are made: one for a and b, one for c.
    const bool starts_run = children[i]->GetKind() != cml_box && (i == 0 || children[i - 1]->GetKind() == cml_box);
    if (starts_run) lines.push_back(std::make_unique<CMlBox>());
  }
  // The nodes are added again from the copied pointers, so this call must let go of them without
  // deleting them.
  pile->ClearChildren();
  size_t next_line = 0;
  CMlBox* gathering = nullptr;
  for (CMlBase* child : children) {
    if (child->GetKind() == cml_box) {
      pile->AddChild(child);
      gathering = nullptr;
      continue;
    }
    // A line is opened at exactly the places counted above, so next_line stays within the vector.
    // release() hands the box over to the pile.
    if (gathering == nullptr) gathering = pile->AddChild(lines[next_line++].release());
    gathering->AddChild(child);
  }
  pile->RebuildLines();
}

}  // namespace

// --- Equation and object lists ---------------------------------------------

int CMlMathType::Read_v5_equation(const CMlAttribute& attribute, CMlTemplate* root) {
  // The readers shared by both versions branch on generation_, so it is set before any record is
  // read.
  generation_ = 5;
  SkipBytes(5);  // version, platform, product, product version and subversion
  ReadZeroTerminated(k_application_key_limit);
  SkipBytes(1);  // equation options
  const int result = Read_v5_object_list(0, attribute, root, true);
  // Definitions belong to one equation; they are dropped on failure too, so the next equation
  // cannot pick them up.
  color_definitions_.clear();
  font_definitions_.clear();
  return result == 1 ? 1 : 0;
}

int CMlMathType::Read_v3_equation(const CMlAttribute& attribute, CMlTemplate* root) {
  generation_ = 3;
  SkipBytes(5);
  const int result = Read_v3_object_list(0, attribute, root, true);
  color_definitions_.clear();
  font_definitions_.clear();
  return result == 1 ? 1 : 0;
}

// Reads elements until one returns 0, which means an END record or the exact end of the data, and
// turns that into 1. Any failure becomes -1. The depth argument is the value depth_ must hold when
// the list closes.
int CMlMathType::Read_v5_object_list(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  CMlAttribute running = attribute;
  int result = 1;
  while (result == 1) result = Read_v5_element(running, parent, build);
  if (result == 0 && depth_ != depth) {
    report_error(15, Location("CMlMathType::Read_v5_object_list", "CMlMathType::Read_v3_object_list"));
    return -1;
  }
  return result == 0 ? 1 : -1;
}

int CMlMathType::Read_v3_object_list(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  // One loop serves both generations: the element reader knows which one it reads.
  return Read_v5_object_list(depth, attribute, parent, build);
}

int CMlMathType::ReadObjectList(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return generation_ == 3 ? Read_v3_object_list(depth, attribute, parent, build)
                          : Read_v5_object_list(depth, attribute, parent, build);
}

// --- Elements -----------------------------------------------------------------

int CMlMathType::ReadElement(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return generation_ == 3 ? Read_v3_element(attribute, parent, build) : Read_v5_element(attribute, parent, build);
}

// Returns 1 for an element read, 0 for an END record or the end of the data, and -1 for an error.
// Modifiers in front are applied first, then the tag picks the record's reader.
int CMlMathType::Read_v5_element(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  const char* location = Location("CMlMathType::Read_v5_element", "CMlMathType::Read_v3_element");
  // Modifiers change this copy first; the caller's attribute takes it over only once the record
  // has been read without error.
  CMlAttribute copy = attribute;
  if (Read_v5_attributes(copy, build) < 0) return -1;
  // Data that stops between two records closes the list as an END would; a position past the
  // length means a record claimed more than there is.
  if (GetPosition() == GetLength()) return 0;
  if (GetPosition() > GetLength()) {
    report_error(15, location);
    return -1;
  }
  const uint8_t tag = ReadByte();
  // In version 3 the tag 0x21 gives type 1 and options 2: a line with a ruler. In version 5 the
  // whole byte is the type.
  const int32_t type = generation_ == 3 ? tag & 0x0F : tag;
  const int32_t options = tag >> 4;  // version 3 only
  int result = 1;
  switch (type) {
    case k_end:
      result = 0;
      break;
    case k_line:
      result = generation_ == 3 ? ReadLine(options, copy, parent, build) : Read_v5_line(copy, parent, build);
      break;
    case k_char:
      result = generation_ == 3 ? Read_v3_char(copy, parent, build, options) : Read_v5_char(copy, parent, build);
      break;
    case k_tmpl:
      result = generation_ == 3 ? Read_v3_tmpl(copy, parent, build, options) : Read_v5_tmpl(copy, parent, build);
      break;
    case k_pile:
      result = generation_ == 3 ? ReadPile(options, copy, parent, build) : Read_v5_pile(copy, parent, build);
      break;
    case k_matrix:
      result = generation_ == 3 ? ReadMatrix(options, copy, parent, build) : Read_v5_matrix(copy, parent, build);
      break;
    case k_embell:
      result = generation_ == 3 ? ReadEmbell(options, copy, parent, build, true)
                                : Read_v5_embell(copy, parent, build, true);
      break;
    default:
      if (generation_ == 5 && type >= k_first_future && type <= k_last_future) {
        SkipBytes(ReadEscapedCount());
        break;
      }
      report_error(15, location);
      return -1;
  }
  if (result < 0) return -1;
  // Every line of a pile starts from the pile's style.
  if (!(type == k_line && parent != nullptr && parent->GetKind() == cml_multi_line)) attribute = copy;
  return type == k_end ? 0 : 1;
}

int CMlMathType::Read_v3_element(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return Read_v5_element(attribute, parent, build);
}

// Applies each modifier in turn and stops with the position still on the tag of the next record.
// Returns 1 when a record follows, 0 at the exact end of the data, -1 on failure.
int CMlMathType::Read_v5_attributes(CMlAttribute& attribute, bool build) {
  const int32_t last = generation_ == 3 ? k_last_v3_modifier : k_last_v5_modifier;
  for (;;) {
    if (GetPosition() == GetLength()) return 0;
    if (GetPosition() > GetLength()) {
      report_error(15, "CMlMathType::Read_v5_attribute");
      return -1;
    }
    const int32_t type = generation_ == 3 ? PeekByte(0) & 0x0F : PeekByte(0);
    if (type < k_first_modifier || type > last) return 1;
    SkipBytes(1);
    if (ReadModifier(type, attribute, build) < 0) return -1;
  }
}

int CMlMathType::ReadAttributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller) {
  return generation_ == 3 ? Read_v3_attributeOfElement(attribute, node, to_node, to_caller)
                          : Read_v5_attributeOfElement(attribute, node, to_node, to_caller);
}

// Reads one character of a template. Its modifiers go to the node, to the caller's attribute, to
// both or to neither, as the two flags ask; the character record behind them is then consumed. The
// template readers test for a negative result, so 0 counts as success.
int CMlMathType::Read_v5_attributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller) {
  const char* location =
      Location("CMlMathType::Read_v5_attributeOfElement", "CMlMathType::Read_v3_attributeOfElement");
  CMlAttribute copy = attribute;
  if (Read_v5_attributes(copy, true) < 0) return -1;
  if (to_node && node != nullptr) node->SetAttribute(copy);
  if (to_caller) attribute = copy;
  if (GetPosition() == GetLength()) return 0;
  if (GetPosition() > GetLength()) {
    report_error(15, location);
    return -1;
  }
  // The character itself is drawn by the template: parsed, never built.
  const uint8_t tag = PeekByte(0);
  const int32_t type = generation_ == 3 ? tag & 0x0F : tag;
  // Modifiers are already consumed, so in version 5 a type such as 50 is refused before its bytes
  // are read.
  const bool known = type <= k_embell || (generation_ == 5 && type >= k_first_future && type <= k_last_future);
  if (!known) {
    report_error(15, location);
    return -1;
  }
  CMlAttribute scratch = copy;
  return Read_v5_element(scratch, nullptr, false);
}

int CMlMathType::Read_v3_attributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller) {
  return Read_v5_attributeOfElement(attribute, node, to_node, to_caller);
}

int CMlMathType::SkipElements(int32_t count) {
  return generation_ == 3 ? Skip_v3_elements(count) : Skip_v5_elements(count);
}

// These records give no total length to jump over, so each is parsed with build false just to move
// the position. A count of 0 reads nothing and succeeds.
int CMlMathType::Skip_v5_elements(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    CMlAttribute fresh;
    const int result = Read_v5_element(fresh, nullptr, false);
    if (result == 1) continue;
    // An object list that ends before its template's elements: say where.
    if (result == 0) report_error(15, Location("CMlMathType::Skip_v5_elements", "CMlMathType::Skip_v3_elements"));
    return -1;
  }
  return 1;
}

int CMlMathType::Skip_v3_elements(int32_t count) { return Skip_v5_elements(count); }

// --- Lines, piles, matrices -------------------------------------------------

int CMlMathType::Read_v5_line(const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  // Version 5 keeps the options in a byte after the tag, version 3 in the tag's high four bits.
  // Past this point one reader serves both.
  return ReadLine(ReadByte(), attribute, parent, build);
}

int CMlMathType::Read_v5_pile(const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return ReadPile(ReadByte(), attribute, parent, build);
}

int CMlMathType::Read_v5_matrix(const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return ReadMatrix(ReadByte(), attribute, parent, build);
}

int CMlMathType::ReadLine(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  if (options == 0x01) return 1;  // a null line: nothing follows
  if (!EnterComposite(Location("CMlMathType::Read_v5_line", "CMlMathType::Read_v3_line"))) return -1;
  CMlAttribute copy = attribute;
  if (options & 0x08) Read_nudge(copy);
  if (options & 0x02) ReadRuler();
  CMlBox* box = nullptr;
  if (build) {
    box = parent->AddChild(new CMlBox());
    box->SetAttribute(copy);
  }
  int result = 1;
  // A list that opens with its END is an empty line: the END is consumed here and the box stays
  // empty.
  if (!AtEnd() && IsEndTag(PeekByte(0))) {
    SkipBytes(1);
  } else {
    result = ReadObjectList(depth_, copy, box, build);
  }
  // Takes back the level EnterComposite added, on failure as well as success.
  --depth_;
  return result < 0 ? -1 : 1;
}

int CMlMathType::ReadPile(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  if (!EnterComposite(Location("CMlMathType::Read_v5_pile", "CMlMathType::Read_v3_pile"))) return -1;
  CMlAttribute copy = attribute;
  if (options & 0x08) Read_nudge(copy);
  const int32_t horizontal = ReadSigned();
  const int32_t vertical = ReadSigned();
  if (options & 0x02) ReadRuler();
  CMlMultiLine* pile = nullptr;
  if (build) {
    // File codes 2, 3, 4 and 5 become 1, 2, 3 and 5; any other value falls back to 0. A file value
    // of 4 therefore reaches the node as 3.
    const int32_t h = horizontal == 2 ? 1 : horizontal == 3 ? 2 : horizontal == 4 ? 3 : horizontal == 5 ? 5 : 0;
    const int32_t v = vertical == 0 ? 1 : vertical == 2 ? 2 : 0;
    pile = parent->AddChild(new CMlMultiLine(h, v, 0));
    pile->SetAttribute(copy);
  }
  const int result = ReadObjectList(depth_, copy, pile, build);
  // Runs after the list has been read, since a run of stray objects can only be judged with its
  // neighbours in place.
  if (pile != nullptr) box_stray_lines(pile);
  --depth_;
  return result < 0 ? -1 : 1;
}

int CMlMathType::ReadMatrix(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  const char* location = Location("CMlMathType::Read_v5_matrix", "CMlMathType::Read_v3_matrix");
  if (!EnterComposite(location)) return -1;
  const int32_t depth = depth_;
  CMlAttribute copy = attribute;
  if (options & 0x08) Read_nudge(copy);
  ReadByte();  // the vertical alignment of the whole matrix
  const int32_t column_alignment = ReadSigned();
  const int32_t row_alignment = ReadSigned();
  const int32_t rows = ReadSigned();
  const int32_t columns = ReadSigned();
  // No writer gives a negative count: such a matrix is damaged data, which
  // read as none would leave an empty equation in the place of the file's.
  if (rows < 0 || columns < 0) {
    report_error(15, location);
    return -1;
  }
  // Rows numbering n have n + 1 partition lines, packed four to a byte and rounded up: 3 rows have
  // 4 lines in 1 byte, 4 rows have 5 lines in 2 bytes.
  SkipBytes((rows + 4) / 4);     // row partition lines
  SkipBytes((columns + 4) / 4);  // column partition lines

  CMlMatrix* matrix = nullptr;
  if (build) {
    // The limit guards the allocation of cells, so it is tested only when a matrix is to be built.
    if (rows > k_max_matrix_size || columns > k_max_matrix_size) {
      report_error(15, location);
      return -1;
    }
    const int32_t row_value = row_alignment == 0 ? 1 : row_alignment == 2 ? 2 : 0;
    const int32_t column_value =
        column_alignment >= 0 && column_alignment <= 3 ? column_alignment : column_alignment == 4 ? 5 : 0;
    matrix = parent->AddChild(new CMlMatrix(rows, columns, row_value, column_value));
    matrix->SetAttribute(copy);
  }
  // One attribute runs through all cells, row by row, so a style change in one cell holds for the
  // next, across row ends too.
  CMlAttribute running = copy;
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j) {
      const int result = ReadElement(running, matrix != nullptr ? matrix->GetCell(i, j) : nullptr, build);
      if (result == 0 && depth_ == depth) break;  // the row ends early
      if (result != 1) {
        if (result == 0) report_error(15, location);
        return -1;
      }
    }
  }
  CMlAttribute closing = copy;
  if (ReadElement(closing, nullptr, false) < 0) return -1;  // the END of the matrix's list
  --depth_;
  return 1;
}
