#include "elements/char_run_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_kept_format.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_write.h"
#include "core/services/code_page.h"
#include "elements/box_pair_rules.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"

namespace {

constexpr uint32_t k_char_mask = 0x1087E;    // "\C", "\u", "\W"
constexpr uint32_t k_symbol_mask = 0x87E;    // "\S": a style only when set explicitly
constexpr int32_t k_symbol_ids = 716;        // ids 0..715; the rest write the fallback row

enum class run_kind { text, unicode, symbol, wide, none };

// Plain characters (and the single-byte variant, which is written as plain
// so that it reads back) go to "\u" when their code is 128..255, as do the
// characters beyond the code page.
run_kind kind_of(const ceq* n) {
  switch (n->subtype) {
    case celem_char::plain:
    case celem_char::single_byte:
      return n->value >= 128 && n->value <= 255 ? run_kind::unicode : run_kind::text;
    case celem_char::symbol: return run_kind::symbol;
    case celem_char::wide: return run_kind::wide;
    case celem_char::unicode: return run_kind::unicode;
    default: return run_kind::none;
  }
}

bool is_plain(const ceq* n) { return n->subtype == celem_char::plain || n->subtype == celem_char::single_byte; }

bool joins(run_kind k, const ceq* p) {
  if (p->kind != ceq_kind_char) return false;
  switch (k) {
    case run_kind::text: return is_plain(p);
    case run_kind::unicode:
      return (is_plain(p) && p->value >= 128 && p->value <= 255) || p->subtype == celem_char::unicode;
    case run_kind::symbol: return p->subtype == celem_char::symbol;
    case run_kind::wide: return p->subtype == celem_char::wide;
    default: return false;
  }
}

// Characters share a run when what is written for them agrees. Face, face
// flags and size count only where the node carries its own (layout fills
// them in for every character, and a run must not split over that).
// The level written for a character: its own unless layout replaced an
// explicit one (a character's level is its size level).
int32_t written_level(const ceq* n) { return n->kept ? stored_size_level(n) : n->level; }

bool same_format(const ceq* a, const ceq* b) {
  const uint32_t flags = a->flags & k_char_mask;
  if (flags != (b->flags & k_char_mask) || !a->nudge.equals_point(b->nudge) ||
      written_level(a) != written_level(b) || a->style != b->style || a->color != b->color ||
      a->spacing_class != b->spacing_class)
    return false;
  if ((flags & ceq_flag_face) && stored_face(a) != stored_face(b)) return false;
  if ((flags & ceq_flag_face_flags) && a->font.face_flags != b->font.face_flags) return false;
  return !(flags & ceq_flag_size) || stored_font_size(a) == stored_font_size(b);
}

// A letter of a function name where the name before it ends: it starts a run
// of its own, so that reading tells the two names apart again (a run set in
// the function style, or in a face of its own, is read as one word).
bool begins_own_name(const ceq* p) {
  return box_pairs::has_function_style(p) && box_pairs::starts_function_name(p->prev, p);
}

bool has_accents(const ceq* n) {
  const auto* info = node_info_as<const cinfo_char>(n);
  return info && info->accents;
}

// Per kind of run (in run_kind order): the letter of its token ("\\C",
// "\\u", "\\S", "\\W") and the most bytes one entry can take (an escaped
// code pair, or a comma and a number).
struct run_token {
  char letter;
  uint32_t entry_room;
};
constexpr run_token k_run_tokens[] = {
    {'C', 4}, {'u', 1 + k_native_int_room}, {'S', 1 + k_native_int_room}, {'W', 4}};

char* emit_entry(char* at, run_kind k, const ceq* n, bool first) {
  const auto code = static_cast<uint16_t>(n->value);
  switch (k) {
    case run_kind::text:
      // Codes below 5 and from 256 up travel as two bytes (high, low): the
      // reader takes a byte below 5 as the high byte of a pair.
      if (code < 5 || code > 255) return native_emit_code16(at, code);
      return native_emit_byte(at, static_cast<uint8_t>(code));
    case run_kind::unicode: {
      if (!first) *at++ = ',';
      if (n->subtype == celem_char::unicode) return native_emit_uint(at, static_cast<uint32_t>(n->value));
      // Positions the code page leaves undefined keep their own number (a
      // code point of 0 would read back as "?").
      const uint16_t cp = cp1252_to_unicode(code);
      return native_emit_uint(at, cp != 0 ? cp : code);
    }
    case run_kind::symbol:
      if (!first) *at++ = ',';
      return native_emit_int(at, n->value >= 0 && n->value < k_symbol_ids ? n->value : ceqn_table::get_symbol(-1).id);
    case run_kind::wide: return native_emit_code16(at, code);
    default: return at;
  }
}

// Writes the "\A" header and "{" of every accent in the list, the most
// recently attached (last) outermost; returns how many braces to close.
uint32_t write_accent_headers(ceqn& doc, mystring& out, const ceq* first) {
  if (!first) return 0;
  // A character carries one accent or two: the heap only beyond a few.
  std::array<const ceq*, 4> few;
  std::vector<const ceq*> many;
  uint32_t count = 0;
  for (const ceq* a = first; a; a = a->next_accent, ++count) {
    if (count < few.size()) {
      few[count] = a;
    } else {
      if (many.empty()) many.assign(few.begin(), few.end());
      many.push_back(a);
    }
  }
  const ceq* const* accents = many.empty() ? few.data() : many.data();
  for (uint32_t i = count; i-- > 0;) {
    celem_accent::write_header(doc, out, accents[i]);
    native_put(out, '{');
  }
  return count;
}

}  // namespace

ceq* char_run_writer::write(ceqn& doc, mystring& out, ceq* n, ceq* end) {
  // A long text's nodes and records are out of the cache: the next node is
  // asked for while this one's record is awaited.
  if (n->next) __builtin_prefetch(n->next);
  const auto* info = node_info_as<const cinfo_char>(n);
  if (!info) return nullptr;
  const ceq* stop = end ? end->next : nullptr;
  const run_kind k = kind_of(n);
  if (k == run_kind::none) {
    // Nothing to write for an unknown variant; the rest of the row still is.
    return n->next == stop ? nullptr : n->next;
  }

  // The run is n up to p. The braces of n's accents hold the whole run:
  // reading hangs the accents on the run's first character again.
  ceq* p = n->next;
  uint32_t entries = 1;
  while (p && p != stop && joins(k, p) && same_format(n, p) && !has_accents(p) && !begins_own_name(p)) {
    if (p->next) __builtin_prefetch(p->next);
    ++entries;
    p = p->next;
  }

  const uint32_t braces = write_accent_headers(doc, out, info->accents);
  // Token, entries, closing bracket and braces in one stretch of room; an
  // attribute block (rare) goes between the token and the entries.
  const run_token& token = k_run_tokens[static_cast<int>(k)];
  const uint32_t mask = k == run_kind::symbol ? k_symbol_mask : k_char_mask;
  const bool attributes = ceqn_export_mgr::has_attributes(n, mask);
  if (attributes) {
    const char head[] = {'\\', token.letter};
    native_put(out, std::string_view(head, sizeof head));
    ceqn_export_mgr::write_attributes(doc, out, n, mask);
  }
  char* at = native_room(out, 4 + entries * token.entry_room + braces);
  if (!attributes) {
    *at++ = '\\';
    *at++ = token.letter;
  }
  *at++ = '(';
  bool first = true;
  for (const ceq* q = n; q != p; q = q->next, first = false) at = emit_entry(at, k, q, first);
  *at++ = ')';
  at = std::fill_n(at, braces, '}');
  native_commit(out, at);
  return p == stop ? nullptr : p;
}
