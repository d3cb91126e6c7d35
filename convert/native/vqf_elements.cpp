// Element readers: characters, wide characters, symbols, Unicode characters,
// spaces, accents and multi-line boxes.
#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

// 2 letters, 6 digits, 0 anything else.
int character_class(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 2;
  if (c >= '0' && c <= '9') return 6;
  return 0;
}

// The character of an editor special code (a byte below 5, then a byte): the
// figure, en and em dashes; 0 for codes without a character of their own.
int32_t special_code_character(int32_t code) {
  switch (code) {
    case 301: return 0x2012;
    case 464: return 0x2013;
    case 465: return 0x2014;
    default: return 0;
  }
}

// One byte of a run's argument text, or a backslash and the byte it escapes.
size_t byte_end(std::string_view text, size_t at) { return text[at] == '\\' && at + 1 < text.size() ? at + 2 : at + 1; }
unsigned char byte_at(std::string_view text, size_t at) {
  return static_cast<unsigned char>(text[at] == '\\' && at + 1 < text.size() ? text[at + 1] : text[at]);
}

// Where the first character of a run's argument text ends, as its reader
// takes the text apart: a "\C" character is a byte (maybe escaped), or a
// special code of two (a byte below 5, then the next), after any commas; a
// "\u" or "\S" character is the number before the first comma; a "\W"
// character is two bytes. npos for a command that is no run, or no character.
size_t first_character_end(std::string_view name, std::string_view text) {
  constexpr size_t npos = std::string_view::npos;
  if (name == "\\u" || name == "\\S") {
    for (size_t i = 0; i < text.size(); i = byte_end(text, i))
      if (text[i] == ',') return i;
    return text.size();
  }
  const bool wide = name == "\\W";
  if (!wide && name != "\\C") return npos;
  size_t at = text.find_first_not_of(',');
  if (at == npos) return npos;
  size_t end = byte_end(text, at);
  // The second byte of a pair lies before the next comma.
  if ((wide || byte_at(text, at) < 5) && end < text.size() && text[end] != ',') end = byte_end(text, end);
  return end;
}

// A run command holding `arguments` in place of its own.
std::string run_command(const vqf_reader::CommandInfo& info, std::string_view arguments) {
  std::string out(info.name);
  if (!info.attributes.empty()) out.append("[").append(info.attributes).append("]");
  return out.append("(").append(arguments).append(")");
}

}  // namespace

// The face of a character attribute from its block: a style number with bit
// 0x20 gives plain (0); a style number of the eleven character styles gives
// that style's face; any other number (and no number with no face of its
// own) gives the face of the character's class.
int32_t vqf_reader::CharacterFontStyle(const CMlAttribute& block, int character_class) const {
  int32_t n = block.variant;
  if (n != -1) {
    if (n >= 0 && (n & 0x20) != 0) return 0;
    if (n >= 0 && n <= 10) return style_attributes_[n].style;
    return style_attributes_[character_class].style;
  }
  return block.style == 0 ? style_attributes_[character_class].style : block.style;
}

bool vqf_reader::ReadCharacter(std::string_view attributes, std::string_view arguments, int strut,
                               CMlTemplate* parent) {
  if (arguments.empty()) return Fail(3, "ReadCharacter");  // no item at all
  CMlAttribute block;
  ReadAttribute(attributes, block);
  // A node's style: its class's character style, or the block's own.
  auto style_node = [&](CMlBase* node, std::string_view text, int klass, bool whole_run) {
    CMlAttribute& a = node->Attribute();
    if (block.mode == 0) {
      a = style_attributes_[klass];
      if (whole_run && is_function_name(text)) a.style = 0;
    } else {
      a = block;
      a.style = CharacterFontStyle(block, klass);
      bool plain_style_number = block.variant >= 0 && (block.variant & 0x20) == 0;
      if (policy_.styles_plain_letters && plain_style_number && a.style == 0 && klass == 2) a.style = 1;
    }
    a.spacing_class = block.spacing_class;
  };
  // A run of characters of one class is one node; a mixed run, a node per character.
  auto add_run = [&](const std::string& run) {
    if (run.empty()) return;
    const int first_class = character_class(static_cast<unsigned char>(run[0]));
    bool uniform = true;
    for (char c : run) uniform = uniform && character_class(static_cast<unsigned char>(c)) == first_class;
    if (uniform) {
      style_node(parent->AddChild(new CMlCharacter(run, 0, strut)), run, first_class, true);
      return;
    }
    for (char c : run) {
      std::string one(1, c);
      style_node(parent->AddChild(new CMlCharacter(std::move(one), 0, strut)), std::string_view(&c, 1),
                 character_class(static_cast<unsigned char>(c)), false);
    }
  };
  // The characters with their escapes removed, in runs parted by the
  // editor's special codes: a byte below 5 and the byte after it are one code
  // (high byte, low byte), whose dashes become their Unicode characters
  // instead of a control byte; another code parts nothing.
  std::string run;
  ForEachArgument(arguments, [&](std::string_view item) {
    for (size_t i = 0; i < item.size(); ++i) {
      if (item[i] == '\\' && i + 1 < item.size()) ++i;
      auto byte = static_cast<unsigned char>(item[i]);
      if (byte < 5 && i + 1 < item.size()) {
        size_t low = i + 1;
        if (item[low] == '\\' && low + 1 < item.size()) ++low;
        int32_t code = byte * 256 + static_cast<unsigned char>(item[low]);
        i = low;
        int32_t dash = special_code_character(code);
        if (dash != 0) {
          add_run(run);
          run.clear();
          parent->AddChild(new CMlUnicode(static_cast<uint16_t>(dash), strut))->SetAttribute(block);
        }
        continue;
      }
      run += item[i];
    }
  });
  add_run(run);
  return true;  // only commas: no character, no node
}

bool vqf_reader::ReadWideCharacter(std::string_view attributes, std::string_view arguments, int strut,
                                   CMlTemplate* parent) {
  vqf_reader::text_views items = SplitArgumentViews(arguments);
  CMlAttribute unused;
  ReadAttribute(attributes, unused);
  for (std::string_view item : items) {
    // The editor escapes each byte of a double-byte code that is one of the
    // native text's bracket characters; the pairs are cut after unescaping.
    std::string bytes;
    for (size_t i = 0; i < item.size(); ++i) {
      if (item[i] == '\\' && i + 1 < item.size()) ++i;
      bytes += item[i];
    }
    for (size_t i = 0; i < bytes.size(); i += 2) parent->AddChild(new CMlCharacter(bytes.substr(i, 2), 1, strut));
  }
  return true;
}

bool vqf_reader::ReadSymbol(std::string_view attributes, std::string_view arguments, int strut,
                            CMlTemplate* parent) {
  CMlAttribute block;
  ReadAttribute(attributes, block);
  if (arguments.empty()) return Fail(3, "ReadSymbol");  // no item at all
  ForEachArgument(arguments, [&](std::string_view item) {
    int32_t number = ReadInt(item);
    int klass = is_upper_greek_symbol(number) ? 4 : is_lower_greek_symbol(number) ? 3 : 0;
    CMlAttribute a;
    if (block.mode == 0) {
      a = style_attributes_[klass];
    } else {
      a = block;
      if (block.style == 0) a.style = style_attributes_[klass].style;
    }
    if (policy_.styles_plain_letters && a.mode == 1 && (klass == 3 || klass == 4) && a.style == 0) {
      a.style = platform_ != 0 ? 1 : 4;
    }
    parent->AddChild(new CMlSymbol(number, strut))->SetAttribute(a);
  });
  return true;
}

bool vqf_reader::ReadUnicode(std::string_view attributes, std::string_view arguments, int strut,
                             CMlTemplate* parent) {
  vqf_reader::text_views items = SplitArgumentViews(arguments);
  CMlAttribute block;
  ReadAttribute(attributes, block);
  if (items.empty()) return Fail(3, "ReadUnicode");
  // Every code point: the editor keeps characters beyond 16 bits too.
  for (std::string_view item : items) parent->AddChild(new CMlUnicode(ReadInt(item), strut))->SetAttribute(block);
  return true;
}

bool vqf_reader::ReadSpace(std::string_view arguments, CMlTemplate* parent) {
  const leading_arguments<1> items(arguments);
  if (items.empty()) return Fail(3, "ReadSpace");
  parent->AddChild(new CMlSpace(ReadInt(items[0])));
  return true;
}

bool vqf_reader::ReadAccent(std::string_view attributes, std::string_view arguments, std::string_view body,
                            CMlTemplate* parent) {
  const leading_arguments<2> items(arguments);
  if (items.size() < 2) return Fail(3, "ReadAccent");
  vqf_reader::text_views commands = SplitCommands(body);
  int32_t position = ReadInt(items[0]);
  int32_t code = ReadInt(items[1]);
  CMlTemplate* node;
  CMlBox* box;
  if (position == 4) {
    CMlThrough* through = parent->AddChild(new CMlThrough(-1, code));
    node = through;
    box = through->GetBox();
  } else {
    CMlAccent* accent = parent->AddChild(new CMlAccent(position, code, -1));
    node = accent;
    box = accent->GetBase();
  }
  CMlAttribute style;
  ReadAttribute(attributes, style);
  node->SetAttribute(style);
  if (commands.empty()) return true;  // an empty body: an empty accent box
  // The editor hangs the accent on the first character its braces hold, and
  // the rest of the body stands after that character: read so here too.
  std::string_view first = commands.front();
  std::string head, tail;
  CommandInfo info;
  if (!GetCommandInfo(first, info)) return false;
  const size_t cut = first_character_end(info.name, info.arguments);
  const size_t rest = cut == std::string_view::npos ? cut : info.arguments.find_first_not_of(',', cut);
  if (rest != std::string_view::npos) {
    head = run_command(info, info.arguments.substr(0, cut));
    tail = run_command(info, info.arguments.substr(rest));
    first = head;
  }
  if (!ReadContent(first, box)) return false;
  if (!tail.empty() && !ReadContent(tail, parent)) return false;
  if (commands.size() < 2) return true;
  return ReadContent(body.substr(static_cast<size_t>(commands[1].data() - body.data())), parent);
}

bool vqf_reader::ReadMultiBox(std::string_view arguments, std::string_view body, CMlTemplate* parent) {
  const leading_arguments<2> items(arguments);
  if (items.size() < 2) return Fail(3, "ReadMultiBox");
  vqf_reader::text_views commands = SplitCommands(body);
  CMlMultiLine* lines = parent->AddChild(
      new CMlMultiLine(ReadInt(items[0]), ReadInt(items[1]), static_cast<int32_t>(commands.size())));
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!ReadContent(commands[i], static_cast<CMlTemplate*>(lines->GetLine(static_cast<int32_t>(i))))) return false;
  }
  return true;
}
