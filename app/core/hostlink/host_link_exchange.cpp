#include "app/core/hostlink/host_link_exchange.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/core/document/CVelmorantDoc.h"
#include "core/armour/armoured_text.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "platform/codepage.h"

namespace hl = host_link;

namespace {

constexpr std::size_t k_swatch_bytes = 56;

// The payload length as "%d" reads it; 0 for text that is not a number.
std::int64_t parse_length(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  std::int64_t n = 0;
  const auto r = std::from_chars(text.data() + i, text.data() + text.size(), n);
  return r.ec == std::errc() ? n : 0;
}

// Cuts `s` to at most n bytes without splitting a UTF-8 character: the window shows
// titles and swatch names as UTF-8, and a split one shows as nothing.
void cut_utf8(std::string& s, std::size_t n) { s.resize(vq::platform::utf8_prefix(s, n).size()); }

std::uint16_t component(const std::string& bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= std::uint64_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
  const double v = std::bit_cast<double>(bits);
  // Truncated toward zero; whatever lies outside 0..65535 is held at its end.
  if (!(v > 0)) return 0;
  return v >= 65535.0 ? 65535 : static_cast<std::uint16_t>(v);
}

// Reads exactly n bytes in receives of at most the rest.
bool receive_exact(host_link_connection& c, std::size_t n, std::string& out) {
  out.clear();
  std::string piece;
  while (out.size() < n) {
    const auto rest = static_cast<std::int32_t>(std::min<std::size_t>(n - out.size(), hl::k_receive_size));
    if (!c.next(piece, rest)) return false;
    out += piece;
  }
  return true;
}

struct exchange_state {
  std::vector<host_swatch> swatches;
  std::string style_set;
  bool apply = false;
};

bool receive_swatch(host_link_connection& c, exchange_state& s) {
  std::string name, colour;
  if (!c.send(hl::ok) || !c.next(name) || !c.send(hl::ok) || !receive_exact(c, k_swatch_bytes, colour) ||
      !c.send(hl::ok))
    return false;
  cut_utf8(name, hl::k_max_swatch_name);
  s.swatches.push_back({name, component(colour, 0), component(colour, 8), component(colour, 16)});
  return true;
}

bool receive_payload(host_link_connection& c, host_link_document& doc) {
  std::string message;
  if (!c.send(hl::ok) || !c.next(message)) return false;
  const std::int64_t length = parse_length(message);
  if (length < hl::k_min_payload || length > hl::k_max_payload) return false;
  std::string text;
  if (!c.send(hl::ok) || !receive_exact(c, static_cast<std::size_t>(length), text)) return false;
  std::string native;
  // A payload that holds no equation is no edit: an empty window sent back by Update
  // would replace the host's equation.
  return unarmour_native_text(text, native) && doc.load_native_text(native);
}

void apply_style_set(host_link_document& doc, const std::string& path) {
  ceqn_editor& ed = doc.editor();
  bool applied = false;
  if (path == hl::default_style_set) {
    applied = apply_style_set_file(ed, (get_style_sets_folder() / hl::default_settings_file).string());
  } else if (path == hl::factory_style_set) {
    ed.load_defaults();
    applied = true;
  } else if (const std::string file = host_style_set_path(path); !file.empty()) {
    applied = apply_style_set_file(ed, file);
  }
  // A restyled equation goes back to the host as changed.
  if (applied) ed.modified = 1;
  doc.refresh();
}

// Sets the connection's deadline for the exchange and lifts it afterwards (the
// result at the window's close has its own waits).
class deadline_scope {
 public:
  deadline_scope(host_link_connection& c, std::chrono::milliseconds total) : c_(c) {
    c_.set_deadline(std::chrono::steady_clock::now() + total);
  }
  ~deadline_scope() { c_.clear_deadline(); }
  deadline_scope(const deadline_scope&) = delete;
  deadline_scope& operator=(const deadline_scope&) = delete;

 private:
  host_link_connection& c_;
};

exchange_outcome fail(host_link_connection& c, host_link_document& doc) {
  c.close();
  doc.show_message(std::string(hl::not_understood));
  doc.close_window();
  return exchange_outcome::failed;
}

}  // namespace

std::string host_style_set_path(const std::string& name) {
  if (name.empty()) return {};
  const std::filesystem::path relative(name);
  if (relative.is_absolute()) return {};
  for (const auto& part : relative) {
    if (part == "..") return {};
  }
  return (get_style_sets_folder() / relative).string();
}

exchange_outcome run_host_link_exchange(host_link_connection& c, host_link_document& doc,
                                        const exchange_limits& limits) {
  // The exchange holds the window's event loop: a peer may not keep it for long.
  const deadline_scope deadline(c, limits.total_time);
  exchange_state s;
  std::string message;
  if (!c.next(message)) return fail(c, doc);
  const std::string_view answer = hl::identity_answer(message);
  if (answer.empty() || !c.send(answer) || !c.next(message)) return fail(c, doc);
  if (message == hl::supports_edit && (!c.send(hl::yes) || !c.next(message))) return fail(c, doc);
  if (message != hl::docname) return fail(c, doc);
  std::string name;
  if (!c.send(hl::ok) || !c.next(name)) return fail(c, doc);
  std::string title = std::string(hl::title_prefix) + name + "-" + std::to_string(doc.count_host_title(name));
  cut_utf8(title, hl::k_max_title);
  doc.set_title(title);
  if (!c.send(hl::ok)) return fail(c, doc);
  for (;;) {
    if (!c.next(message)) return fail(c, doc);
    if (message != hl::swatch) break;
    if (s.swatches.size() >= limits.max_swatches || !receive_swatch(c, s)) return fail(c, doc);
  }
  if (message == hl::use_style_set || message == hl::force_use_style_set) {
    std::string path;
    if (!c.send(hl::ok) || !c.next(path)) return fail(c, doc);
    // The plug-in sends the request right after the path: one read may hold both.
    if (path.size() >= hl::apply_style_set.size() &&
        path.compare(path.size() - hl::apply_style_set.size(), std::string::npos, hl::apply_style_set) == 0) {
      message = std::string(hl::apply_style_set);
      path.resize(path.size() - hl::apply_style_set.size());
    } else if (!c.next(message)) {
      return fail(c, doc);
    }
    s.style_set = path.substr(0, hl::k_max_style_set_path);
  }
  if (message == hl::new_equation) {
    s.apply = false;
  } else if (message == hl::edit_equation || message == hl::apply_style_set) {
    s.apply = message == hl::apply_style_set;
    if (!receive_payload(c, doc)) return fail(c, doc);
  } else {
    return fail(c, doc);
  }
  if (!s.swatches.empty()) doc.set_host_swatches(s.swatches);
  if (s.apply) {
    apply_style_set(doc, s.style_set);
    doc.host_update();
  }
  return exchange_outcome::editing;
}

bool send_host_link_result(host_link_connection& c, bool save, bool close,
                           const std::function<bool(std::string&)>& write_eps, const exchange_limits& limits) {
  // The window waits on its own event loop here too: a peer that answers or drains
  // the EPS slowly, each step within the wait, may not keep it for long either.
  const deadline_scope deadline(c, limits.total_time);
  bool delivered = !save;
  std::string message;
  const std::string_view notice = save ? (close ? hl::save_and_close : hl::save) : hl::close;
  if ((save || close) && c.send(notice)) {
    if (save) {
      std::string eps;
      delivered = c.next(message) && message == hl::ok && c.send(hl::eps) && c.next(message) && message == hl::ok &&
                  write_eps && write_eps(eps) && c.send(std::to_string(eps.size())) && c.next(message) &&
                  message == hl::ok && c.send(eps);
    }
    // The plug-in acknowledges the EPS and then disconnects; both may come in one read.
    if (close && c.next(message) && message == hl::ok) c.next(message);
  }
  if (close) c.close();
  return delivered;
}

bool host_link_keeps_change(bool modified, bool no_prompt, const std::function<bool()>& ask) {
  return modified && (no_prompt || (ask && ask()));
}

bool write_host_link_eps(ceqn_editor& editor, std::string& out) {
  eps_options options = eps_options::from_user_settings();
  options.color_mode = 2;
  return write_eps(&editor, out, nullptr, options);
}
