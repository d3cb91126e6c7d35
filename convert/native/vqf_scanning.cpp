// The scanning layer of the native-text readers: bracketed groups, names,
// argument items, commands and numbers.
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <system_error>

#include "convert/native/vqf_reader.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/ascii_classes.h"

namespace {

char opener_of(int kind) { return kind == 1 ? '(' : kind == 2 ? '{' : '['; }
char closer_of(int kind) { return kind == 1 ? ')' : kind == 2 ? '}' : ']'; }

// The index the scanners use now, or null.
thread_local const vqf_reader::bracket_index_scope* t_bracket_index = nullptr;

// Scans one group from the opener at `open`; returns the position after its
// closer (or the text's end) and, when asked, the text inside.
size_t scan_group(int kind, std::string_view text, size_t open, std::string_view* inside) {
  if (const auto answer = vqf_reader::bracket_index_scope::group_end(text, open); answer.known) {
    if (!answer.closed) {
      if (inside != nullptr) *inside = text.substr(open + 1);
      return text.size();
    }
    if (inside != nullptr) *inside = text.substr(open + 1, answer.end - open - 2);
    return answer.end;
  }
  char opener = opener_of(kind), closer = closer_of(kind);
  int depth = 0;
  // Jumps from bracket to bracket (memchr) rather than walking every byte.
  size_t next_open = text.find(opener, open + 1);
  size_t next_close = text.find(closer, open + 1);
  while (next_close != std::string_view::npos) {
    if (next_open < next_close) {
      if (!vqf_reader::IsEscapedAt(text, next_open)) ++depth;
      next_open = text.find(opener, next_open + 1);
      continue;
    }
    size_t at = next_close;
    next_close = text.find(closer, at + 1);
    if (vqf_reader::IsEscapedAt(text, at)) continue;
    if (depth == 0) {
      if (inside != nullptr) *inside = text.substr(open + 1, at - open - 1);
      return at + 1;
    }
    --depth;
  }
  if (inside != nullptr) *inside = text.substr(open + 1);
  return text.size();
}

}  // namespace

vqf_reader::bracket_index_scope::bracket_index_scope(std::string_view text)
    : text_(text), outer_(t_bracket_index) {
  // Positions are kept in 32 bits: a longer text is scanned as it comes.
  if (text.size() >= k_never_closed) return;
  closer_.assign(text.size(), 0);
  // One stack of open brackets per kind; a bracket after an odd run of
  // backslashes is escaped, as for the scan.
  pooled_vector<uint32_t> open[3];
  size_t backslashes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool escaped = backslashes % 2 == 1;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    if (escaped) continue;
    int kind = -1;
    bool opens = false;
    switch (c) {
      case '(': kind = 0, opens = true; break;
      case ')': kind = 0; break;
      case '{': kind = 1, opens = true; break;
      case '}': kind = 1; break;
      case '[': kind = 2, opens = true; break;
      case ']': kind = 2; break;
      default: continue;
    }
    pooled_vector<uint32_t>& stack = open[kind];
    if (opens) {
      stack.push_back(static_cast<uint32_t>(i));
    } else if (!stack.empty()) {
      closer_[stack.back()] = static_cast<uint32_t>(i + 1);
      stack.pop_back();
    }
  }
  for (const pooled_vector<uint32_t>& stack : open) {
    for (const uint32_t at : stack) closer_[at] = k_never_closed;
  }
  t_bracket_index = this;
}

vqf_reader::bracket_index_scope::~bracket_index_scope() { t_bracket_index = outer_; }

vqf_reader::bracket_index_scope::group_answer vqf_reader::bracket_index_scope::group_end(std::string_view text,
                                                                                        size_t open) {
  const bracket_index_scope* index = t_bracket_index;
  if (index == nullptr || index->closer_.empty()) return {};
  const char* base = index->text_.data();
  const std::less<const char*> before;
  if (before(text.data(), base) || before(base + index->text_.size(), text.data() + text.size())) return {};
  const size_t start = static_cast<size_t>(text.data() - base);
  // The scan sees the backslashes of the view only: the index agrees with it
  // when none stands just before the view.
  if (start != 0 && base[start - 1] == '\\') return {};
  const uint32_t closer = index->closer_[start + open];
  if (closer == 0) return {};
  // An opener never closed, or closed past the view's end: the scan of the
  // view meets no closer of its own and runs to the view's end.
  if (closer == k_never_closed || closer - start > text.size()) return {true, false, 0};
  return {true, true, closer - start};
}

std::string vqf_reader::GetGroup(int kind, std::string_view text, size_t& position) {
  return std::string(GetGroupView(kind, text, position));
}

std::string_view vqf_reader::GetGroupView(int kind, std::string_view text, size_t& position) {
  if (position >= text.size()) return {};
  size_t p = position;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p >= text.size() || text[p] != opener_of(kind)) return {};
  std::string_view inside;
  position = scan_group(kind, text, p, &inside);
  return inside;
}

void vqf_reader::SkipGroup(int kind, std::string_view text, size_t& position) {
  if (position >= text.size()) return;
  size_t p = position;
  while (p < text.size() && text[p] == ' ') ++p;
  position = p;
  if (p >= text.size() || text[p] != opener_of(kind)) return;
  position = scan_group(kind, text, p, nullptr);
}

std::string vqf_reader::GetName(std::string_view text, size_t& position) {
  size_t start = position;
  SkipName(text, position);
  return std::string(text.substr(start, position - start));
}

void vqf_reader::SkipName(std::string_view text, size_t& position) {
  while (position < text.size() && is_ascii_letter(text[position])) ++position;
}

vqf_reader::text_views vqf_reader::SplitArgumentViews(std::string_view text) {
  vqf_reader::text_views items;
  ForEachArgument(text, [&](std::string_view item) { items.push_back(item); });
  return items;
}

bool vqf_reader::IsEscapedAt(std::string_view text, size_t position) {
  size_t run = 0;
  while (position > run && text[position - run - 1] == '\\') ++run;
  return run % 2 == 1;
}

size_t vqf_reader::SplitArguments(std::string_view text, std::string_view* items, size_t capacity) {
  size_t count = 0;
  ForEachArgument(text, [&](std::string_view item) {
    if (count < capacity) items[count] = item;
    ++count;
  });
  return count < capacity ? count : capacity;
}


namespace {

// The command whose backslash stands at `start`: its name, its groups and its
// whole text, which takes in the blanks where it looked for a group it lacks.
size_t read_command(std::string_view text, size_t start, vqf_reader::CommandInfo& info) {
  auto group = [&](int kind, size_t& position) {
    while (position < text.size() && text[position] == ' ') ++position;
    return vqf_reader::GetGroupView(kind, text, position);
  };
  size_t position = start + 1;
  vqf_reader::SkipName(text, position);
  info.name = text.substr(start, position - start);
  info.attributes = group(3, position);
  info.arguments = group(1, position);
  info.body = group(2, position);
  info.text = text.substr(start, position - start);
  return position;
}

}  // namespace

bool vqf_reader::command_cursor::next(CommandInfo& info) {
  // Other bytes than a backslash and the marks part nothing.
  while (position_ < text_.size()) {
    const char c = text_[position_];
    if (c == '\\') {
      position_ = read_command(text_, position_, info);
      return true;
    }
    if (c == '&' || c == '#' || c == '|') {
      info = CommandInfo{text_.substr(position_, 1), text_.substr(position_, 1), {}, {}, {}};
      ++position_;
      return true;
    }
    ++position_;
  }
  return false;
}

vqf_reader::text_views vqf_reader::SplitCommands(std::string_view text) {
  vqf_reader::text_views commands;
  commands.reserve(16);  // most bodies hold fewer: one allocation, not five
  command_cursor cursor(text);
  for (CommandInfo info; cursor.next(info);) commands.push_back(info.text);
  return commands;
}

bool vqf_reader::GetCommandInfo(std::string_view command, CommandInfo& info) {
  if (IsMark(command)) {
    info = CommandInfo{command, command, {}, {}, {}};
    return true;
  }
  if (command.empty() || command[0] != '\\') return Fail(3, "GetCommandInfo");
  read_command(command, 0, info);
  info.text = command;
  return true;
}

int32_t vqf_reader::ReadInt(std::string_view item) {
  size_t i = 0;
  while (i < item.size() && item[i] == ' ') ++i;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
  int64_t value = 0;
  for (; i < item.size() && is_ascii_digit(item[i]); ++i) {
    value = value * 10 + (item[i] - '0');
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(negative ? -value : value);
}

double vqf_reader::ReadReal(std::string_view item) {
  size_t i = 0;
  while (i < item.size() && item[i] == ' ') ++i;
  size_t start = i;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  size_t digits = 0;
  while (i < item.size() && is_ascii_digit(item[i])) ++i, ++digits;
  if (i < item.size() && item[i] == '.') {
    ++i;
    while (i < item.size() && is_ascii_digit(item[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < item.size() && (item[i] == 'e' || item[i] == 'E')) {
    size_t e = i + 1;
    if (e < item.size() && (item[e] == '+' || item[e] == '-')) ++e;
    if (e < item.size() && is_ascii_digit(item[e])) {
      i = e;
      while (i < item.size() && is_ascii_digit(item[i])) ++i;
    }
  }
  // Locale-free: the text holds only [+-]digits[.digits][e[+-]digits].
  std::string_view number = item.substr(start, i - start);
  if (!number.empty() && number[0] == '+') number.remove_prefix(1);
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
    value = tiny ? 0 : (number[0] == '-' ? -1e300 : 1e300);
  }
  return value;
}
