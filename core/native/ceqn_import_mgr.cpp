#include "core/native/ceqn_import_mgr.h"

#include <string>
#include <utility>
#include <vector>

#include "core/base/input_refusal.h"
#include "core/base/mybufferinputstream.h"
#include "core/base/node_budget.h"
#include "core/base/vq_error.h"
#include "core/layout/auto_styles.h"
#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/native_element_reader.h"
#include "core/native/native_information_reader.h"
#include "core/native/native_settings_reader.h"

namespace {

// Remaining bytes of a stream, taken out of it.
std::string drain(mybufferinputstream* stream) {
  std::string bytes;
  if (!stream || !stream->is_open()) return bytes;
  int32_t n = stream->available();
  if (n <= 0) return bytes;
  bytes.resize(static_cast<size_t>(n));
  bytes.resize(stream->read(bytes.data(), static_cast<uint32_t>(n)));
  return bytes;
}

// The settings record of the last reader of this thread, kept for the next
// one: filling it again reuses the buffers of its style and font names
// instead of making and dropping some eighty strings. When it still holds
// the settings of the kept head below, unchanged, a reader of that head has
// nothing to fill.
thread_local std::unique_ptr<ceqn_document_settings> t_spare_settings;
thread_local uint64_t t_spare_holds_kept_head = 0;

// The head (the information and setting blocks) of the last text this thread
// read whole, with what reading it made. The equations of one document or
// one run share their head, some six thousand bytes of settings: a text that
// begins with the same bytes gets the same settings without reading them.
struct kept_head {
  uint64_t number = 0;  // a new one for every head kept
  std::string text;     // the bytes the head was read from
  ceqn_document_settings settings;
  std::vector<std::pair<int32_t, std::string>> fonts;  // its "\FONT" lines
};
thread_local std::unique_ptr<kept_head> t_kept_head;

}  // namespace

ceqn_import_mgr::ceqn_import_mgr() {
  if ((owned_settings_ = std::move(t_spare_settings))) {
    defaults_pending_ = true;
    holds_kept_head_ = t_spare_holds_kept_head;
  } else {
    owned_settings_ = std::make_unique<ceqn_document_settings>();
  }
  settings_ = owned_settings_.get();
}

ceqn_import_mgr::ceqn_import_mgr(ceqn_document_settings& target) : settings_(&target) {}

ceqn_import_mgr::~ceqn_import_mgr() {
  if (owned_settings_ && !t_spare_settings) {
    t_spare_settings = std::move(owned_settings_);
    t_spare_holds_kept_head = holds_kept_head_;
  }
}

void ceqn_import_mgr::load_pending_defaults() const {
  defaults_pending_ = false;
  holds_kept_head_ = 0;
  settings_->load_defaults();
}

void ceqn_import_mgr::attach(std::string_view text) {
  lex_.reset(text);
  depth_ = 0;
  row_ = row_state{};
  fonts_.clear();
  unsupported_glyph_told_ = false;
}

ceq* ceqn_import_mgr::read(mybufferinputstream* stream, int32_t level) {
  if (!stream || !stream->is_open()) return nullptr;
  std::string bytes = drain(stream);
  return read(std::string_view(bytes), level);
}

ceq* ceqn_import_mgr::read(std::string_view text, int32_t level) {
  attach(text);
  struct whole_text {
    ceqn_import_mgr& m;
    explicit whole_text(ceqn_import_mgr& mgr) : m(mgr) {
      m.reading_whole_text_ = true;
      m.root_lines_styled_ = false;
      m.root_row_styled_ = false;
      m.root_kind_ = -1;
    }
    ~whole_text() { m.reading_whole_text_ = false; }
  } scope(*this);
  node_budget_scope budget;
  try {
    read_head(text);
    ceq_ptr root(read_content(level));
    if (root->kind == ceq_kind_box && !root_row_styled_) {
      apply_auto_styles(root.get());
    } else if (root->kind == ceq_kind_multibox && !root_lines_styled_) {
      for (ceq* line = root->child; line; line = line->next) apply_auto_styles(line);
    }
    lex_.reset({});
    return root.release();
  } catch (const vq_error& e) {
    lex_.reset({});
    if (budget.spent()) {
      note_input_refusal(input_refusal::too_large);
    } else if (e.code() == vq_err_too_deep) {
      note_input_refusal(input_refusal::too_deep);
    }
    return nullptr;
  }
}

void ceqn_import_mgr::read_head(std::string_view text) {
  // Only a reader that starts from the defaults has the settings a head makes.
  const bool from_defaults = owned_settings_ != nullptr;
  if (from_defaults && take_kept_head(text)) return;
  head_fonts_.clear();
  head_told_ = false;
  native_information_reader::read(*this);
  native_information_reader::version_alert(*this);
  native_settings_reader::read_block(*this);
  native_settings_reader::finish(*this);
  if (from_defaults && !head_told_) keep_head(text.substr(0, lex_.position()));
}

// The kept head's settings and fonts when the text begins with its bytes; the
// version alert and the missing fonts are told again, as a reading tells them.
bool ceqn_import_mgr::take_kept_head(std::string_view text) {
  const kept_head* kept = t_kept_head.get();
  if (!kept || !text.starts_with(kept->text)) return false;
  defaults_pending_ = false;
  if (holds_kept_head_ != kept->number) settings_->copy_from(kept->settings);
  holds_kept_head_ = kept->number;
  lex_.seek(kept->text.size());
  native_information_reader::version_alert(*this);
  for (const auto& [index, face] : kept->fonts) native_settings_reader::font_line(*this, index, face);
  return true;
}

void ceqn_import_mgr::keep_head(std::string_view head) const {
  thread_local uint64_t last_number = 0;
  if (!t_kept_head) t_kept_head = std::make_unique<kept_head>();
  kept_head& kept = *t_kept_head;
  kept.number = ++last_number;
  kept.text.assign(head);
  kept.settings.copy_from(settings());
  kept.fonts = head_fonts_;
  holds_kept_head_ = kept.number;
}

bool ceqn_import_mgr::reads_root_row() const {
  return reading_whole_text_ && depth_ == 1 && root_kind_ == ceq_kind_box;
}

void ceqn_import_mgr::root_line_read(ceq* line) {
  // The root is read at depth 1; a multi-line box elsewhere (deeper down, or
  // a cell of a root row box) keeps its styles.
  if (!reading_whole_text_ || depth_ != 1 || root_kind_ != ceq_kind_multibox) return;
  for (ceq* l = line; l; l = l->next) apply_auto_styles(l);
  root_lines_styled_ = true;
}

bool ceqn_import_mgr::read_settings(mybufferinputstream* stream) {
  std::string bytes = drain(stream);
  return read_settings(std::string_view(bytes));
}

bool ceqn_import_mgr::read_settings(std::string_view text) {
  attach(text);
  bool ok = true;
  try {
    native_information_reader::read(*this);
    native_settings_reader::read_block(*this);
  } catch (const vq_error&) {
    ok = false;  // what was read before the error stays
  }
  native_settings_reader::finish(*this);
  lex_.reset({});
  return ok;
}

ceq* ceqn_import_mgr::read_content(int32_t level) {
  std::string keyword;
  read_keyword(keyword);
  if (keyword != "\\CONTENT") throw_vq_error(vq_err_malformed_text);
  expect('{');
  ceq_ptr root(read_element(level));
  // One root: a box, a multi-line box or a row box, alone.
  if (!root || root->next ||
      (root->kind != ceq_kind_box && root->kind != ceq_kind_multibox &&
       root->kind != ceq_kind_rowbox))
    throw_vq_error(vq_err_malformed_text);
  expect('}');
  return root.release();
}

ceq* ceqn_import_mgr::read_element(int32_t level) { return native_element_reader::read_element(*this, level); }

ceq* ceqn_import_mgr::read_template(int32_t level) {
  return native_element_reader::read_template(*this, level);
}

ceq* ceqn_import_mgr::read_variable(int32_t level) {
  return native_element_reader::read_variable(*this, level);
}

void ceqn_import_mgr::read_attribute_block(ceq_attrib& out, uint32_t accepted_mask) {
  native_element_reader::read_attribute_block(*this, out, accepted_mask);
}

size_t ceqn_import_mgr::read_int_arguments(int32_t* out, size_t max) {
  // Nearly always a few digits and commas: views split off the text.
  if (std::string_view list; lex_.read_plain_list('(', ')', list))
    return split_plain_list(list, max, [&](size_t i, std::string_view text) { out[i] = parse_int(text); });
  ceqn_args args;
  const size_t count = lex_.read_arguments('(', ')', args);
  for (size_t i = 0; i < max && i < count; ++i) out[i] = parse_int(args[i]);
  return count;
}

const std::string* ceqn_import_mgr::font_name(int32_t index) const {
  auto it = fonts_.find(index);
  return it == fonts_.end() ? nullptr : &it->second;
}
