/*
 * Turns the bytes of a MathType equation into the conversion tree and holds the low-level reads
 * the record readers rest on. ReadMathType has the MTEF bytes put into data_, then Read_mt picks
 * the record grammar from the first byte, lets it fill the root and finishes the tree, which
 * OutputVqf writes out afterwards. The primitives share position_, and depth_ bounds how deep
 * records may nest.
 */
#include "convert/readers/mathtype/CMlMathType.h"

#include <memory>
#include <new>
#include <vector>

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "platform/number_format.h"

CMlMathType::CMlMathType(const ImportSettings& settings) : foreign_reader(settings) {}

CMlMathType::~CMlMathType() = default;

bool CMlMathType::ReadMathType(const uint8_t* bytes, int32_t length) {
  try {
    return ExtractMTEF(bytes, length) && Read_mt();
  } catch (const std::bad_alloc&) {
    // An exception from ExtractMTEF comes before the release guard of Read_mt exists, so the data
    // is dropped here.
    data_.clear();
    report_error(1, "CMlMathType::ReadMathType");
    return false;
  }
}

bool CMlMathType::OutputVqf(std::string& out) {
  try {
    if (!JoinVqf(out)) {
      report_error(15, "CMlMathType::OutputVqf");
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlMathType::OutputVqf");
    return false;
  }
}

bool CMlMathType::Read_mt() {
  // The data is used up by this read, whatever its outcome.
  struct release {
    CMlMathType& reader;
    ~release() {
      reader.data_.clear();
      reader.data_.shrink_to_fit();
      reader.position_ = 0;
      reader.depth_ = 0;
    }
  } release_data{*this};

  position_ = 0;
  depth_ = 0;
  pending_high_surrogate_ = 0;
  v3_variable_style_ = -1;
  if (!StartRead("CMlMathType::Read_mt SetVersionNumber")) return false;
  if (data_.empty()) {
    report_error(15, "CMlMathType::Read_mt");
    return false;
  }
  CMlAttribute base = StyleAttribute(2);
  base.style = 0;
  GetRoot()->SetAttribute(base);
  std::string unit;
  GetPreference()->GetFontSize(0, full_size_, unit);

  // The version byte is looked at without moving position_, so the equation reader starts on it.
  // Taken as signed, 0x80 and above are negative and end in the error below.
  const int32_t version = static_cast<int8_t>(data_[0]);
  int result = 0;
  if ((version >= 1 && version <= 4) || version == 101) {
    result = Read_v3_equation(base, GetRoot());
  } else if (version == 5 || version == 6) {
    result = Read_v5_equation(base, GetRoot());
  } else {
    report_error(16, "CMlMathType::Read_mt version : " + vq::platform::format_int(version));
    return false;
  }
  // An equation reader that answers 0 fails the read just as -1 does.
  if (result != 1) return false;
  GatherTopLevel();
  if (!WithinDepthLimit("CMlMathType::Read_mt")) return false;
  FinishTree();
  return true;
}

void CMlMathType::GatherTopLevel() {
  // An equation of several top-level objects is one row: a pile stands
  // alone only when nothing follows it.
  CMlTopEquation* root = GetRoot();
  if (root->GetChildCount() <= 1) return;
  // The row is made first: a node past the read's budget throws while the
  // root still owns its children.
  auto row = std::make_unique<CMlBox>();
  // The pointers are copied while the root still lists them; ClearChildren then lets go of them,
  // so that the row alone holds them.
  std::vector<CMlBase*> children;
  children.reserve(static_cast<size_t>(root->GetChildCount()));
  for (int i = 0; i < root->GetChildCount(); ++i) children.push_back(root->GetChild(i));
  root->ClearChildren();
  for (CMlBase* child : children) row->AddChild(child);
  root->AddChild(row.release());
}

// --- Reading primitives ------------------------------------------------------

uint8_t CMlMathType::ReadByte() {
  uint8_t byte = PeekByte(0);
  // The position moves on even past the end, where the byte reads as 0.
  ++position_;
  return byte;
}

uint8_t CMlMathType::PeekByte(int64_t offset) const {
  int64_t at = position_ + offset;
  return at >= 0 && at < GetLength() ? data_[static_cast<size_t>(at)] : 0;
}

uint16_t CMlMathType::ReadWord() {
  uint16_t low = ReadByte();
  return static_cast<uint16_t>(low | ReadByte() << 8);
}

uint16_t CMlMathType::ReadEscapedCount() {
  uint8_t first = ReadByte();
  // The bytes FF 2C 01 give 300; a first byte up to 254 is itself the count.
  return first < 255 ? first : ReadWord();
}

int32_t CMlMathType::ReadNibble() {
  if (nibble_half_) {
    nibble_half_ = false;
    return nibble_byte_ & 0x0F;
  }
  // The high half comes first: 0x5A answers 5, then 10. The whole byte is consumed with its first
  // half.
  nibble_byte_ = ReadByte();
  nibble_half_ = true;
  return nibble_byte_ >> 4;
}

std::string CMlMathType::ReadZeroTerminated(size_t limit) {
  // The end of the data reads as the terminating zero.
  std::string text;
  for (uint8_t byte = ReadByte(); byte != 0; byte = ReadByte()) {
    // What exceeds the limit is dropped but still consumed, so the position ends after the zero.
    if (text.size() < limit) text += static_cast<char>(byte);
  }
  return text;
}

bool CMlMathType::EnterComposite(const char* location) {
  if (depth_ >= k_max_tree_depth) {
    report_refusal(input_refusal::too_deep, location);
    return false;
  }
  ++depth_;
  return true;
}
