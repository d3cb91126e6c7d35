// Readers of the templates that decorate one slot: under/over glyphs, wide
// accents, strike-throughs, frames and accent templates.
#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlUnderOver.h"

namespace {

// Items of command 1 when it is the named command with enough items.
bool glyph_items(vqf_reader& reader, const vqf_reader::text_views& c, const char* command, size_t needed,
                 vqf_reader::text_views& items, bool& reported) {
  // Tells the caller who has failed: true means GetCommandInfo already went through Fail, so the
  // caller just returns false; false means a wrong shape (too few commands, another name, too few
  // items) that the caller must still report under its own name.
  reported = false;
  if (c.size() < 2) return false;
  vqf_reader::CommandInfo info;
  if (!reader.GetCommandInfo(c[1], info)) return reported = true, false;
  if (info.name != command) return false;
  // The items are views into the template's body, so they are good only while that text lives.
  items = vqf_reader::SplitArgumentViews(info.arguments);
  return items.size() >= needed;
}

}  // namespace

// Command 0 is the decorated slot and command 1 the glyph; the glyph is checked first because the
// node's constructor needs its code.
bool vqf_reader::ReadUnderOver(int kind, std::string_view attributes, std::string_view body,
                               CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  vqf_reader::text_views items;
  bool reported = false;
  if (!glyph_items(*this, c, "\\V", 1, items, reported)) return reported ? false : Fail(3, "ReadUnderOver");
  // Made only after the checks have passed, so no early return can leave the node without the
  // parent that StyleAndAppend hangs it on.
  CMlUnderOver* node = new CMlUnderOver(kind, ReadInt(items[0]));
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetBox());
}

bool vqf_reader::ReadWide(std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  vqf_reader::text_views items;
  bool reported = false;
  if (!glyph_items(*this, c, "\\VS", 1, items, reported)) return reported ? false : Fail(3, "ReadWide");
  CMlWide* node = new CMlWide(ReadInt(items[0]));
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetBox());
}

bool vqf_reader::ReadNegate(std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  vqf_reader::text_views items;
  bool reported = false;
  if (!glyph_items(*this, c, "\\V", 1, items, reported)) return reported ? false : Fail(3, "ReadNegate");
  // CMlThrough takes two codes and its two users fill one each: here the first is set and the
  // second is -1, while ReadAccent2 passes -1 first and its code second.
  CMlThrough* node = new CMlThrough(ReadInt(items[0]), -1);
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetBox());
}

bool vqf_reader::ReadTempBox(std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  vqf_reader::text_views items;
  bool reported = false;
  if (!glyph_items(*this, c, "\\V", 1, items, reported)) return reported ? false : Fail(3, "ReadTempBox");
  // A frame glyph without its style (the editor reads one) is the plain box.
  CMlTempBox* node = new CMlTempBox(items.size() >= 2 ? ReadInt(items[1]) : 0);
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, node->GetBox());
}

bool vqf_reader::ReadAccent2(std::string_view attributes, std::string_view body, CMlTemplate* parent) {
  vqf_reader::text_views c = SplitCommands(body);
  vqf_reader::text_views items;
  bool reported = false;
  if (!glyph_items(*this, c, "\\A", 2, items, reported)) return reported ? false : Fail(3, "ReadAccent2");
  // The first item picks the node type. Items 4 and 7 give CMlThrough(-1, 7), while items 2 and 7
  // give CMlAccent(2, 7, -1). Both branches must set node and box, since the shared ending styles
  // the one and reads command 0 into the other.
  int32_t position = ReadInt(items[0]);
  int32_t code = ReadInt(items[1]);
  CMlTemplate* node;
  CMlBox* box;
  if (position == 4) {
    CMlThrough* through = new CMlThrough(-1, code);
    node = through;
    box = through->GetBox();
  } else {
    CMlAccent* accent = new CMlAccent(position, code, -1);
    node = accent;
    box = accent->GetBase();
  }
  StyleAndAppend(node, parent, attributes, c);
  return ReadSlotCommand(c, 0, box);
}
