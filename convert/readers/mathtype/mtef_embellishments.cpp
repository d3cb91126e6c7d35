// EMBELL records: dots, primes, accents and arrows over or under a character.
// A character's embellishments follow it in the data but wrap it in the tree,
// the last one outermost.
#include <vector>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"

namespace {

enum class embellishment_node { accent, over_arrow, under_arrow };

// One record type and the node it becomes. The meaning of kind and value depends on node, so a
// row's columns cannot be read without it.
struct embellishment_row {
  int32_t type;
  embellishment_node node;
  int32_t kind;   // accent position, or the under/over kind
  int32_t value;  // accent code, or the arrow kind
};

// clang-format off
constexpr embellishment_row k_embellishments[] = {
    {2, embellishment_node::accent, 2, 8},   {3, embellishment_node::accent, 2, 9},
    {4, embellishment_node::accent, 2, 10},  {5, embellishment_node::accent, 1, 5},
    {6, embellishment_node::accent, 1, 6},   {7, embellishment_node::accent, 0, 16},
    {8, embellishment_node::accent, 2, 4},   {9, embellishment_node::accent, 2, 12},
    {10, embellishment_node::accent, 4, 0},  {11, embellishment_node::accent, 2, 3},
    {12, embellishment_node::over_arrow, 44, 29}, {13, embellishment_node::over_arrow, 44, 31},
    {14, embellishment_node::over_arrow, 44, 53}, {15, embellishment_node::over_arrow, 44, 51},
    {16, embellishment_node::accent, 4, 1},  {17, embellishment_node::accent, 2, 2},
    {18, embellishment_node::accent, 1, 7},  {19, embellishment_node::accent, 2, 25},
    {20, embellishment_node::accent, 2, 13}, {21, embellishment_node::accent, 4, 18},
    {22, embellishment_node::accent, 4, 0},  {23, embellishment_node::accent, 4, 17},
    {33, embellishment_node::under_arrow, 43, 30}, {34, embellishment_node::under_arrow, 43, 29},
    {35, embellishment_node::under_arrow, 43, 31}, {36, embellishment_node::under_arrow, 43, 54},
    {37, embellishment_node::under_arrow, 43, 52},
};
// clang-format on

constexpr int32_t k_v3_only_over_equation = 19;  // version 3 has no such accent
// Compared with the whole tag byte in version 5, but only with its low four bits in version 3.
constexpr int32_t k_embell_record = 6;
constexpr int32_t k_percent = 0x25;

// Returns null for a type outside the table, such as 24; ReadEmbell turns that into a warning and
// goes on.
const embellishment_row* find_embellishment(int32_t type, int32_t generation) {
  if (generation == 3 && type == k_v3_only_over_equation) return nullptr;
  for (const embellishment_row& row : k_embellishments) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

// The box an embellishment node puts its base into.
CMlTemplate* inner_box(CMlBase* node) {
  // A null node also gives null, as dynamic_cast passes null through.
  if (auto* accent = dynamic_cast<CMlAccent*>(node)) return accent->GetBase();
  if (auto* mark = dynamic_cast<CMlUnderOver*>(node)) return mark->GetBox();
  return nullptr;
}

}  // namespace

// Here the options are a byte of their own. Version 3 packs them into the tag, so ReadEmbell takes
// them as an argument.
int CMlMathType::Read_v5_embell(const CMlAttribute& attribute, CMlTemplate* parent, bool build, bool placeholder) {
  return ReadEmbell(ReadByte(), attribute, parent, build, placeholder);
}

// Reads the rest of one record and, when building, adds its node to parent. With build false it
// only moves the reading position, and parent may be null. An unknown type or an unavailable arrow
// gives a warning and still returns 1, so reading goes on.
int CMlMathType::ReadEmbell(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build,
                            bool placeholder) {
  // The nudge belongs to this embellishment alone; the copy keeps it out of the attribute that the
  // caller goes on using.
  CMlAttribute copy = attribute;
  if (options & 0x08) Read_nudge(copy);
  const int32_t type = ReadByte();
  // Must stay after the nudge and type are read, or a pass without building would leave the
  // position inside the record.
  if (!build) return 1;

  const embellishment_row* row = find_embellishment(type, generation_);
  if (row == nullptr) {
    report_warning("Over equation", k_not_converted);
    return 1;
  }
  CMlTemplate* node = nullptr;
  if (row->node == embellishment_node::accent) {
    node = new CMlAccent(row->kind, row->value, -1);
  } else {
    const bool over = row->node == embellishment_node::over_arrow;
    // Checked before the node is created, so giving up here leaves nothing to free and parent
    // unchanged.
    const bool available = over ? is_vector_arrow_available(row->value, Platform(), Version())
                                : is_arrow_kind_available(row->value, Platform(), Version());
    if (!available) {
      report_warning(over ? "Overarrow" : "Underarrow", k_not_converted);
      return 1;
    }
    node = new CMlUnderOver(row->kind, row->value);
  }
  parent->AddChild(node)->SetAttribute(copy);
  // An embellishment met on its own marks the place of its missing character.
  if (placeholder) CreateCharacter(k_percent, copy, inner_box(node));
  return 1;
}

// Both generations share one reader, which tells them apart by generation_.
CMlTemplate* CMlMathType::Read_v5_EmbellFromCharOption(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return ReadEmbellishmentsOfCharacter(attribute, parent, build);
}

CMlTemplate* CMlMathType::Read_v3_EmbellFromCharOption(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  return ReadEmbellishmentsOfCharacter(attribute, parent, build);
}

// Works in two passes because the last embellishment must be built first. The first pass notes
// where each record starts; the second visits them backwards, each going into the box of the one
// before. For a dot then a prime, the prime is added to parent and the dot goes into the prime's
// box. Returns the innermost box, where the character belongs, or null on failure.
CMlTemplate* CMlMathType::ReadEmbellishmentsOfCharacter(CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  const char* location =
      Location("CMlMathType::Read_v5_EmbellFromCharOption", "CMlMathType::Read_v3_EmbellFromCharOption");
  // A version 3 tag of 0x86 is record 6 with options 8, which means that a nudge follows.
  auto is_embell = [&](uint8_t tag) { return (generation_ == 3 ? tag & 0x0F : tag) == k_embell_record; };
  // In version 5 this reads a byte, so it must be called exactly once per record, straight after
  // the tag.
  auto options_of = [&](uint8_t tag) -> int32_t { return generation_ == 3 ? tag >> 4 : ReadByte(); };

  const int64_t start = GetPosition();
  CMlAttribute scratch = attribute;
  std::vector<int64_t> kept;
  for (;;) {
    // Taken ahead of the attribute records, so the second pass reads again those that apply to
    // this embellishment.
    const int64_t at = GetPosition();
    if (Read_v5_attributes(scratch, false) < 0) return nullptr;
    if (AtEnd()) {
      report_error(15, location);
      return nullptr;
    }
    const uint8_t tag = ReadByte();
    // Any other tag ends the list. The byte taken here does no harm, as the position is set anew
    // below.
    if (!is_embell(tag)) break;
    kept.push_back(at);
    // Each embellishment nests the character one level deeper.
    if (depth_ + static_cast<int64_t>(kept.size()) > k_max_tree_depth) {
      report_refusal(input_refusal::too_deep, location);
      return nullptr;
    }
    // Only steps over the record: with build false the null parent is not touched.
    if (ReadEmbell(options_of(tag), scratch, nullptr, false, false) < 0) return nullptr;
  }
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    SetPosition(*it);
    if (Read_v5_attributes(scratch, build) < 0) return nullptr;
    if (AtEnd()) {
      report_error(15, location);
      return nullptr;
    }
    const uint8_t tag = ReadByte();
    // The index a new child will get, taken before reading so that the child can be fetched
    // afterwards.
    const int n = parent->GetChildCount();
    if (ReadEmbell(options_of(tag), scratch, parent, build, false) < 0) return nullptr;
    // An embellishment that was only warned about leaves the parent as it was.
    if (CMlTemplate* box = inner_box(parent->GetChild(n))) parent = box;
  }
  // The records lie ahead again after this call, so whoever continues from here must still pass
  // over them.
  SetPosition(start);
  return parent;
}

// Reads elements without building until the end of the list, leaving the caller's attribute alone.
// A result of 0 counts as the end only at the depth where the skipping began; at another depth, or
// with any result besides 1, it fails with -1.
int CMlMathType::SkipEmbellishments(const CMlAttribute& attribute) {
  CMlAttribute copy = attribute;
  const int32_t depth = depth_;
  for (;;) {
    const int result = ReadElement(copy, nullptr, false);
    if (result == 1) continue;
    if (result == 0 && depth_ == depth) return 1;
    return -1;
  }
}
