// The content scanner: attribute blocks, command dispatch, script grouping,
// boxes, alignment marks, slots and the matrix-line look-ups.
#include <iterator>

#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"

namespace {

// Turns native text into tree nodes below a given parent. ReadContent walks the commands with one
// look-ahead, gathers script templates around their base, and sends the others to ReadCommand,
// whose box handler comes back to ReadContent for the nested body. A strut set by one command
// waits in ReadContent for a later character. Malformed input ends in Fail or a false result that
// callers pass up, while an unknown command only warns. The matrix-line look-ups at the end answer
// from two lists held by the reader.
constexpr const char* k_unsupported = "The VQF command is not supported. Ignored.";

// The first argument of a "\T" command, or -1 when it has none.
int template_subtype(const vqf_reader::CommandInfo& info, bool& has_argument) {
  const vqf_reader::leading_arguments<1> items(info.arguments);
  has_argument = !items.empty();
  return has_argument ? vqf_reader::ReadInt(items[0]) : -1;
}

// Command texts read as one: a single command stays a view into the content,
// several are joined into a text of their own (rare: scripts on scripts).
class command_run {
 public:
  void add(std::string_view command) {
    if (joined_.empty() && view_.empty()) {
      view_ = command;
      return;
    }
    // The first command so far exists only as a view, so it is copied before the second is
    // appended.
    if (joined_.empty()) joined_ = view_;
    joined_ += command;
    // Renewed after each append, since a growing string may move its buffer and leave the old view
    // dangling.
    view_ = joined_;
  }
  std::string_view text() const { return view_; }

 private:
  std::string_view view_;
  std::string joined_;
};

bool is_pre_script(int subtype) { return subtype >= 18 && subtype <= 20; }
bool is_post_script(int subtype) { return subtype >= 15 && subtype <= 17; }

}  // namespace

bool vqf_reader::ReadAttribute(std::string_view text, CMlAttribute& attribute) {
  attribute.variant = -1;
  attribute.mode = 0;
  attribute.spacing_class = -1;
  // No block: mode stays 0, which tells the callers to use the style of the character's own class.
  if (text.empty()) return true;
  const leading_arguments<9> fields(text);  // the fields an attribute group has
  // Fields the block leaves out take their values from this entry; the copy also overwrites the
  // three defaults set above.
  attribute = style_attributes_[2];
  // Zero marks "no face given", so that callers can fill in the face of the character's class.
  attribute.style = 0;
  int32_t color_index = 0;
  if (policy_.reads_nudges) {
    if (fields.given(0)) attribute.nudge_x = ReadInt(fields[0]), attribute.mode = 1;
    if (fields.given(1)) attribute.nudge_y = ReadInt(fields[1]), attribute.mode = 1;
  }
  if (fields.given(3)) attribute.variant = ReadInt(fields[3]), attribute.mode = 1;
  // The class is no style: a run of the character style keeps it too.
  if (fields.given(4)) attribute.spacing_class = ReadInt(fields[4]);
  if (fields.given(6)) attribute.size = ReadReal(fields[6]), attribute.mode = 1;
  if (fields.given(7)) attribute.style = ReadInt(fields[7]), attribute.mode = 1;
  if (fields.given(8)) color_index = ReadInt(fields[8]), attribute.mode = 1;
  // The colour is looked up even when just another field was given; the index is then 0.
  if (attribute.mode == 1) return preference_->GetColor(color_index, attribute.color, platform_);
  return true;
}

bool vqf_reader::ReadContent(std::string_view text, CMlTemplate* parent) {
  // Nested bodies recurse through here, so this limit is what bounds stack use on deeply nested
  // input.
  if (depth_ >= k_max_depth) return Fail(3, "ReadContent");
  // Lowers the depth on every return path, including the early failures.
  struct depth_guard {
    int& depth;
    explicit depth_guard(int& d) : depth(d) { ++depth; }
    ~depth_guard() { --depth; }
  } guard(depth_);

  // Each command is parsed once: the one a look-ahead stops at is the next turn's.
  command_cursor cursor(text);
  CommandInfo info;
  bool more = cursor.next(info);
  CommandInfo next;
  // The next command after the one at hand; false past the last.
  auto advance = [&] { return cursor.next(next); };
  // The subtype of a template among the commands that follow (-1 for other commands).
  auto subtype_of = [&](const CommandInfo& command, int& out) {
    if (IsMark(command.text)) return out = -1, true;
    bool ok = true;
    out = command.name == "\\T" ? template_subtype(command, ok) : -1;
    if (!ok) return Fail(3, "ReadContent");
    return true;
  };
  int strut = 0;
  while (more) {
    const std::string_view command = info.text;
    bool have_next = advance();
    // The next turn takes the command the look-ahead stopped at.
    auto go_on = [&] {
      info = next;
      more = have_next;
    };
    if (command == "&") {
      if (!ReadAlign(parent)) return false;
      go_on();
      continue;
    }
    if (command == "#" || command == "|") {
      go_on();
      continue;
    }

    // Script templates gather around their base into one multi-script node.
    int subtype = -1;
    if (!subtype_of(info, subtype)) return false;
    if (is_pre_script(subtype)) {
      command_run pre, base, post;
      pre.add(command);
      bool base_taken = false, post_taken = false;
      for (; have_next; have_next = advance()) {
        int kind = -1;
        if (!subtype_of(next, kind)) return false;
        // Groups run pre-scripts, one base, post-scripts. With subtypes 18, a character, 15, then
        // another character, the first three form one node and the last is left for the next turn.
        // A pre-script after the base also ends the group and opens a new one.
        if (is_pre_script(kind) && !base_taken && !post_taken) {
          pre.add(next.text);
        } else if (is_post_script(kind)) {
          post.add(next.text);
          post_taken = true;
        } else if (!base_taken && !post_taken) {
          base.add(next.text);
          base_taken = true;
        } else {
          break;
        }
      }
      if (!ReadMultiScript(base.text(), "", pre.text(), post.text(), parent)) return false;
      go_on();
      continue;
    }
    // Scripts with nothing before them ("{}^{14}_{6}C") stand on an empty base.
    const bool baseless = is_post_script(subtype);
    command_run post;
    if (baseless) post.add(command);
    for (; have_next; have_next = advance()) {
      int kind = -1;
      if (!subtype_of(next, kind)) return false;
      if (!is_post_script(kind)) break;
      post.add(next.text);
    }
    if (!post.text().empty()) {
      // A baseless script already sits in post, so passing the command as base as well would read
      // it twice.
      if (!ReadMultiScript(baseless ? std::string_view() : command, "", "", post.text(), parent)) return false;
      go_on();
      continue;
    }
    if (!ReadCommand(info, command, strut, parent)) return false;
    go_on();
  }
  return true;
}

bool vqf_reader::ReadCommand(const CommandInfo& info, std::string_view, int& strut, CMlTemplate* parent) {
  std::string_view name = info.name;
  if (name == "\\T") return ReadTemplate(info.arguments, info.attributes, info.body, parent);
  if (name == "\\B") return ReadBox(info.body, parent);
  if (name == "\\M") return ReadMultiBox(info.arguments, info.body, parent);
  if (name == "\\A") return ReadAccent(info.attributes, info.arguments, info.body, parent);
  if (name == "\\C") {
    bool ok = ReadCharacter(info.attributes, info.arguments, strut, parent);
    strut = 0;
    return ok;
  }
  if (name == "\\W") return ReadWideCharacter(info.attributes, info.arguments, strut, parent);
  if (name == "\\S") {
    bool ok = ReadSymbol(info.attributes, info.arguments, strut, parent);
    strut = 0;
    return ok;
  }
  if (name == "\\u") {
    bool ok = ReadUnicode(info.attributes, info.arguments, strut, parent);
    strut = 0;
    return ok;
  }
  if (name == "\\SP") return ReadSpace(info.arguments, parent);
  if (name == "\\MS") return strut = 1, true;
  if (name == "\\MSA") return strut = 2, true;
  if (name == "\\MSD") return strut = 3, true;
  if (name == "\\MSH") {
    int32_t height = ReadInt(info.arguments);
    // Heights 3 to 5 become struts 4 to 6, because 1 to 3 are taken by \MS, \MSA and \MSD. Another
    // height leaves the pending strut alone.
    if (height >= 3 && height <= 5) strut = height + 1;
    return true;
  }
  return ReadUnsupported(name, parent);
}

bool vqf_reader::ReadUnsupported(std::string_view name, CMlTemplate* parent) {
  report_warning(k_unsupported, std::string(name));
  if (unsupported_comments_) parent->AddChild(new CMlComment(std::string(k_unsupported) + " : " + std::string(name)));
  // Counts as success, so one unknown command does not abort the rest of the equation.
  return true;
}

bool vqf_reader::ReadBox(std::string_view body, CMlTemplate* parent) {
  return ReadContent(body, parent->AddChild(new CMlBox()));
}

bool vqf_reader::ReadAlign(CMlTemplate* parent) {
  parent->AddChild(new CMlAlign());
  // Climbs from the parent to the nearest box that is directly a line of a multi-line node, and
  // flags just that node. Without one, the mark is still added and nothing is flagged.
  for (CMlBase* node = parent; node != nullptr; node = node->GetParent()) {
    CMlTemplate* up = node->GetParent();
    if (node->GetKind() == cml_box && up != nullptr && up->GetKind() == cml_multi_line) {
      up->SetAlignmentFlag(1);
      break;
    }
  }
  return true;
}

bool vqf_reader::ReadSlot(int kind, std::string_view template_attributes, std::string_view text,
                          CMlTemplate* parent) {
  vqf_reader::text_views commands = SplitCommands(text);
  if (commands.empty()) return Fail(3, "ReadSlot");
  CMlSlot* slot = parent->AddChild(new CMlSlot(kind));
  CMlAttribute style;
  // The slot's style is worked out from the last command, its content from the first; with a
  // single command both are the same text. The check above keeps front and back valid.
  ReadTemplateAttribute(template_attributes, commands.back(), style);
  slot->SetAttribute(style);
  return ReadContent(commands.front(), slot->GetBox());
}

bool vqf_reader::HasHorizontalLine(int32_t a, int32_t b) const {
  for (const MatrixLine& line : horizontal_lines_) {
    // The first entry with this index decides, even if a later one would cover b. For index 2
    // spanning 1 to 3, (2, 3) is true and (2, 4) false.
    if (line.index == a) return line.first <= b && b <= line.last;
  }
  return false;
}

bool vqf_reader::HasVerticalLine(int32_t a, int32_t b) const {
  for (const MatrixLine& line : vertical_lines_) {
    // Roles are swapped against the horizontal look-up: b picks the line and a is tested against
    // its inclusive span.
    if (line.index == b) return line.first <= a && a <= line.last;
  }
  return false;
}

void vqf_reader::RestoreMatrixLines(std::list<MatrixLine>& horizontal, std::list<MatrixLine>& vertical) {
  // Swapping hands the reader's current lines back in the caller's lists, so a second call with
  // the same lists undoes the first.
  horizontal_lines_.swap(horizontal);
  vertical_lines_.swap(vertical);
}

void vqf_reader::ClearMatrixLines() {
  horizontal_lines_.clear();
  vertical_lines_.clear();
}
