#include "convert/native/vqf_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/settings/read_records.h"
#include "core/native/native_format.h"

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether every line end of the text stands between records: after a closing
// bracket or an opening brace, or between a keyword and its brace. The text
// then reads the same with its line ends as without them, so it is read as it
// stands (native text breaks every record onto a line of its own, and copying
// a long header only to drop its line ends cost more than reading it).
bool line_ends_between_records(std::string_view text, size_t start = 0) {
  // The next CR and LF are each looked for again only once passed: a text
  // without CRs was scanned to its end for one at every line.
  auto next_of = [&](char c, size_t from) {
    const void* at = from < text.size() ? memchr(text.data() + from, c, text.size() - from) : nullptr;
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : text.size();
  };
  size_t next_cr = next_of('\r', start), next_lf = next_of('\n', start);
  auto next_line_end = [&](size_t from) {
    if (next_cr < from) next_cr = next_of('\r', from);
    if (next_lf < from) next_lf = next_of('\n', from);
    return std::min(next_cr, next_lf);
  };
  for (size_t at = next_line_end(start); at < text.size();) {
    size_t end = at;
    while (end < text.size() && (text[end] == '\r' || text[end] == '\n')) ++end;
    const char before = at > 0 ? text[at - 1] : '{';
    const char after = end < text.size() ? text[end] : '}';
    const bool after_record = before == ')' || before == '}' || before == '{';
    const bool before_record = after == '\\' || after == '}' || after == '{';
    const bool keyword_and_brace = is_letter(before) && after == '{';
    if (!(after_record && before_record) && !keyword_and_brace) return false;
    at = next_line_end(end);
  }
  return true;
}

// The position after blanks and line ends: a group of the header may open on the next line.
size_t after_line_ends(std::string_view text, size_t position) {
  while (position < text.size() && (text[position] == ' ' || text[position] == '\r' || text[position] == '\n'))
    ++position;
  return position;
}

bool ends_with(std::string_view text, const char* suffix) {
  std::string s = suffix;
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

vqf_reader::vqf_reader(const vqf_reader_policy& policy) : policy_(policy) {}

namespace {

// The records of the last reader of this thread that ended: a read of a kept
// head copies into their buffers instead of making some sixty strings and
// lists anew.
thread_local CMlPreference t_spare_records;

}  // namespace

vqf_reader::~vqf_reader() {
  ReturnKeptRecords();
  if (preference_) std::swap(t_spare_records, *preference_);
}

std::string vqf_reader::Location(const char* method) const { return std::string(policy_.class_name) + "::" + method; }

bool vqf_reader::Fail(int code, const char* method) const {
  report_error(code, Location(method));
  return false;
}

// The heads (information and settings, the bytes ahead of "\CONTENT") of the
// last texts this thread read whole, with what reading each gave: an editor
// writes the same head for every equation, and finding, scanning and parsing
// its 6 KB was most of a conversion. A few are kept, not one: the equations of
// a document that carry one more record (a font of their own) would each make
// the common head be read again. Only a head whose groups all end inside it is
// kept, so that what it gave depends on its own bytes alone.
struct vqf_reader::head_memo {
  std::string head;  // empty: nothing kept
  int platform = 0;
  CMlInformation information;
  CMlPreference records;  // as the settings block gave them
  CMlAttribute style_attributes[11];
  // A reader holds `records` (and the memo is not used until it gives them back).
  bool lent = false;
  uint64_t last_use = 0;  // the memo least recently used is the one replaced

  // The text begins with the kept head and "\CONTENT" follows it. The head
  // holds no "\CONTENT" and the keyword overlaps no suffix of it, so that is
  // the keyword's first occurrence.
  bool begins(std::string_view text) const {
    return !head.empty() && text.size() > head.size() && text.compare(0, head.size(), head) == 0 &&
           text.compare(head.size(), native_token::content.size(), native_token::content) == 0;
  }
};

struct vqf_reader::kept_heads {
  head_memo memos[4];
  uint64_t uses = 0;

  // The kept head the text begins with, not lent; null if none. The one used
  // last is tried first: heads share most of their bytes, and comparing one
  // that differs near its end costs nearly a whole comparison.
  head_memo* find(std::string_view text) {
    head_memo* last = std::max_element(std::begin(memos), std::end(memos), [](const head_memo& a, const head_memo& b) {
      return a.last_use < b.last_use;
    });
    if (!last->lent && last->begins(text)) return last;
    for (head_memo& memo : memos) {
      if (&memo != last && !memo.lent && memo.begins(text)) return &memo;
    }
    return nullptr;
  }
  // The memo a new head replaces: an empty one, else the least recently used
  // one not lent; null when every one is lent.
  head_memo* to_replace() {
    head_memo* oldest = nullptr;
    for (head_memo& memo : memos) {
      if (!memo.lent && (oldest == nullptr || memo.last_use < oldest->last_use)) oldest = &memo;
    }
    return oldest;
  }
  void used(head_memo& memo) { memo.last_use = ++uses; }
};

vqf_reader::kept_heads& vqf_reader::KeptHeads() {
  thread_local kept_heads heads;
  return heads;
}

void vqf_reader::ReturnKeptRecords() {
  head_memo* memo = std::exchange(lent_head_, nullptr);
  if (memo == nullptr) return;
  memo->lent = false;
  if (preference_ && preference_->Revision() == lent_revision_) {
    std::swap(*preference_, memo->records);
  } else {
    memo->head.clear();
  }
}

bool vqf_reader::ReadVqf(std::string_view native_text) {
  ReturnKeptRecords();
  kept_heads& heads = KeptHeads();
  head_memo* found = heads.find(native_text);
  // A head's line ends were judged when it was kept, with the same backslash after it.
  const bool kept_head = found != nullptr && line_ends_between_records(native_text, found->head.size());
  // A text with a line end inside a record (not one of the writer's) is read
  // without its line ends, as the reader always read it.
  std::string_view text = native_text;
  std::string stripped;
  if (!kept_head && !line_ends_between_records(native_text)) {
    stripped = native_text;
    stripped.erase(std::remove_if(stripped.begin(), stripped.end(), [](char c) { return c == '\r' || c == '\n'; }),
                   stripped.end());
    text = stripped;
  }
  renew_read_records(preference_scope_, information_, preference_, root_);
  if (policy_.sets_current_preference) {
    preference_scope_ = std::make_unique<current_preference_scope>(preference_.get());
  }
  ClearMatrixLines();
  depth_ = 0;

  size_t content_at = 0;
  bool keep_head = false;
  head_memo* memo_to_fill = nullptr;
  if (kept_head) {
    head_memo& memo = *found;
    heads.used(memo);
    platform_ = memo.platform;
    *information_ = memo.information;
    if (policy_.derives_latex_size) {
      // That read sets the document size in the records: it works on a copy.
      t_spare_records = memo.records;
      std::swap(*preference_, t_spare_records);
    } else {
      // Lent, not copied: most reads change nothing in them.
      std::swap(*preference_, memo.records);
      memo.lent = true;
      lent_head_ = &memo;
      lent_revision_ = preference_->Revision();
    }
    version_ = information_->GetVersion();
    content_at = memo.head.size();
  } else {
    size_t head_end = 0;  // past the last group the head's reading took
    if (!ReadHead(text, head_end)) return false;
    content_at = find_native_keyword(text, native_token::content);
    if (content_at == std::string::npos) return Fail(3, "ReadVqf");
    memo_to_fill = text.data() == native_text.data() && head_end <= content_at ? heads.to_replace() : nullptr;
    keep_head = memo_to_fill != nullptr;
    if (keep_head) {
      head_memo& memo = *memo_to_fill;
      heads.used(memo);
      memo.head.clear();
      memo.platform = platform_;
      memo.information = *information_;
      memo.records = *preference_;
    }
  }

  size_t position = after_line_ends(text, content_at + 8);
  std::string content(GetGroupView(2, text, position));
  if (content.find_first_of("\r\n") != std::string::npos)
    content.erase(std::remove_if(content.begin(), content.end(), [](char c) { return c == '\r' || c == '\n'; }),
                  content.end());
  if (content.empty()) return Fail(3, "ReadVqf");
  const bracket_index_scope brackets(content);

  if (policy_.derives_latex_size) preference_->SetLatexDocumentSize();
  double full_size = 0;
  std::string full_unit;
  if (!preference_->GetFontSize(0, full_size, full_unit)) {
    // A size with an unknown unit code is reported too, never a silent failure.
    if (CMlError::GetInstance().GetCode() == 0) report_error(3, Location("ReadVqf"));
    return false;
  }
  uint32_t color0 = 0;
  preference_->GetColor(0, color0, platform_);
  if (kept_head) {
    std::copy(std::begin(found->style_attributes), std::end(found->style_attributes), style_attributes_);
  } else {
    SetUpStyleAttributes();
    if (keep_head) {
      std::copy(std::begin(style_attributes_), std::end(style_attributes_), memo_to_fill->style_attributes);
      memo_to_fill->head.assign(text.substr(0, content_at));
    }
  }

  CMlAttribute& root = root_->Attribute();
  root.mode = 1;
  root.nudge_x = root.nudge_y = 0;
  root.color = color0;
  root.color_index = 0;
  root.size = full_size;
  root.size_unit = policy_.root_size_unit ? full_unit : std::string();
  root.style = 0;
  root.font_index = -1;
  root.variant = -1;

  if (!ReadContent(content, root_.get())) return false;

  double script_size = 0, sub_size = 0;
  std::string script_unit, sub_unit;
  for (int32_t index : {1, 2}) {
    double& size = index == 1 ? script_size : sub_size;
    std::string& unit = index == 1 ? script_unit : sub_unit;
    if (!preference_->GetFontSize(index, size, unit)) {
      if (CMlError::GetInstance().GetCode() == 0) report_error(3, Location("ReadVqf"));
      return false;
    }
  }
  if (policy_.propagates_script_sizes) {
    int32_t level = 1;
    root_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  }
  return true;
}

bool vqf_reader::ReadHead(std::string_view text, size_t& head_end) {
  // Creator: "... <platform word> <version text>".
  size_t creator = find_native_keyword(text, native_token::creator);
  if (creator == std::string::npos) return Fail(3, "ReadVqf");
  size_t position = after_line_ends(text, creator + 8);
  std::string group(GetGroupView(1, text, position));
  head_end = position;
  size_t last_blank = group.rfind(' ');
  if (group.empty() || last_blank == std::string::npos || last_blank == 0) return Fail(3, "ReadVqf");
  size_t word_blank = group.rfind(' ', last_blank - 1);
  if (word_blank == std::string::npos) return Fail(3, "ReadVqf");
  std::string word = group.substr(word_blank + 1, last_blank - word_blank - 1);
  if (word == "Win") {
    platform_ = 0;
  } else if (word == "Mac") {
    platform_ = 1;
  } else {
    report_error(7, policy_.version_word_location);
    return false;
  }
  if (!information_->ParseVersion(platform_, group.substr(last_blank + 1))) {
    report_error(7, policy_.version_table_location);
    return false;
  }
  version_ = information_->GetVersion();

  size_t setting = find_native_keyword(text, native_token::setting);
  if (setting == std::string::npos) return Fail(3, "ReadVqf");
  position = after_line_ends(text, setting + 8);
  std::string_view settings = GetGroupView(2, text, position);
  head_end = std::max(head_end, position);
  // A block of line ends alone is as empty as one without them.
  if (settings.find_first_not_of("\r\n") == std::string_view::npos || !ReadSettingsBlock(settings))
    return Fail(3, "ReadVqf");
  return true;
}

// The last settings block this thread read and the records it gave: an
// editor writes the same block for every equation of a document (and of a
// batch), so most conversions find theirs here.
struct vqf_reader::settings_memo {
  std::string block;
  CMlPreference records;
};

bool vqf_reader::ReadSettingsBlock(std::string_view block) {
  thread_local settings_memo memo;
  if (!memo.block.empty() && memo.block == block) {
    *preference_ = memo.records;
    return true;
  }
  if (!ParseSettingsBlock(block)) return false;
  memo.block.assign(block);
  memo.records = *preference_;
  return true;
}

bool vqf_reader::ParseSettingsBlock(std::string_view block) {
  enum class record { style, size, spacing, vq_font, font, color };
  // Both forms are read, whatever the compact switch says: a text written
  // with the other setting of the switch still has its sizes and fonts. The
  // editor's writer shortens "\VQFONTS" to "\mf"; "\vf" is read as well.
  const struct {
    std::string_view forms[3];
    record kind;
  } k_keywords[] = {{{"\\STYLE", "\\st"}, record::style},
                    {{"\\SIZE", "\\sz"}, record::size},
                    {{"\\SPACING", "\\sp"}, record::spacing},
                    {{"\\VQFONTS", "\\mf", "\\vf"}, record::vq_font},
                    {{"\\FONT"}, record::font},
                    {{"\\COLOR"}, record::color}};
  constexpr size_t k_count = sizeof(k_keywords) / sizeof(k_keywords[0]);
  // Every occurrence of each keyword text, left to right, as a plain
  // substring search per keyword would find them: an occurrence inside the
  // argument group of the same keyword's previous record is passed over.
  size_t next_search[k_count] = {};
  std::string_view text = block;
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 1)) {
    for (size_t k = 0; k < k_count; ++k) {
      if (at < next_search[k]) continue;
      std::string_view keyword;
      for (std::string_view form : k_keywords[k].forms) {
        if (!form.empty() && text.compare(at, form.size(), form) == 0) {
          keyword = form;
          break;
        }
      }
      if (keyword.empty()) continue;
      size_t position = at + keyword.size();
      std::string_view group = GetGroupView(1, text, position);
      if (group.empty()) return false;
      next_search[k] = position;
      // Missing items of a short line take their defaults (0 and "").
      std::string_view items[6];
      SplitArguments(group, items, 6);
      auto name = [&](size_t i) { return std::string(items[i]); };
      auto number = [&](size_t i) { return ReadInt(items[i]); };
      auto real = [&](size_t i) { return ReadReal(items[i]); };
      switch (k_keywords[k].kind) {
        case record::style: preference_->AddStyle({number(0), name(1), number(2)}); break;
        case record::size: preference_->AddSize({number(0), number(1), real(2)}); break;
        case record::spacing: {
          CMlPreference::Spacing spacing;
          for (int i = 0; i < 3; ++i) spacing.values[i] = number(static_cast<size_t>(i));
          preference_->AddSpacing(spacing);
          break;
        }
        case record::vq_font: preference_->AddVqFont({number(0), name(1)}); break;
        case record::font: preference_->AddFont({number(0), name(1)}); break;
        case record::color: preference_->AddColor({number(0), name(1), real(2), real(3), real(4), real(5)}); break;
      }
    }
  }
  return true;
}

void vqf_reader::SetUpStyleAttributes() {
  uint32_t color0 = 0;
  preference_->GetColor(0, color0, platform_);
  for (int index = 0; index < 11; ++index) {
    CMlAttribute& a = style_attributes_[index];
    a = CMlAttribute();
    CMlPreference::Style style;
    if (!preference_->GetStyle(index, style)) continue;  // mode 0, the unset values
    a.mode = 1;
    a.color = color0;
    a.font_name = style.font_name;
    int32_t face = 0;
    if (style.flags & 1) face |= 2;
    if (style.flags & 2) face |= 4;
    if (ends_with(style.font_name, " Bold Italic")) face |= 6;
    if (ends_with(style.font_name, " Italic")) face |= 4;
    if (ends_with(style.font_name, " Bold")) face |= 2;
    a.style = face;
  }
}
