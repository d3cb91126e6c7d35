/*
 * Builds a menu tree from a line-based text and looks up commands in it. load_menu fetches the
 * text by id and passes it to parse_menu, which keeps a stack of open popups and adds each entry
 * to the innermost one. One bad line discards the whole menu, so a caller gets a complete tree or
 * nothing.
 */
#include "app/menu_resource.h"

#include "platform/number_format.h"
#include "platform/resources/embedded_resources.h"

namespace {

// Also drops a trailing carriage return, so texts with CR LF line ends parse the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A quoted caption with \t, \\ and \" escapes; nothing when malformed.
std::optional<std::string> quoted(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::optional<std::vector<menu_entry>> parse_menu(std::string_view text) {
  std::vector<menu_entry> top;
  // These pointers go into the vectors of the tree. They stay valid because new entries go only
  // into the innermost open popup: the vector that holds an open popup does not grow until its
  // END. Adding to an outer level earlier could reallocate it and leave them dangling.
  std::vector<menu_entry*> open;  // the popups being filled
  const auto target = [&]() -> std::vector<menu_entry>& { return open.empty() ? top : open.back()->items; };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line[0] == '#') continue;
    if (line == "END") {
      // An END with no popup open is malformed, just as a popup still open after the last line is.
      if (open.empty()) return std::nullopt;
      open.pop_back();
    } else if (line == "SEPARATOR") {
      target().push_back({menu_entry::kind::separator, 0, {}, false, {}});
    } else if (line.starts_with("POPUP ")) {
      const auto caption = quoted(trim(line.substr(6)));
      if (!caption) return std::nullopt;
      target().push_back({menu_entry::kind::popup, 0, *caption, false, {}});
      open.push_back(&target().back());
    } else if (line.starts_with("ITEM ")) {
      const std::string_view rest = trim(line.substr(5));
      const std::size_t space = rest.find(' ');
      if (space == std::string_view::npos) return std::nullopt;
      const auto id = vq::platform::parse_int32(rest.substr(0, space));
      std::string_view tail = trim(rest.substr(space + 1));
      // CHECK stands outside the quotes, so a caption that itself ends in that word still ends in
      // a quote and does not match. The 6 below is the length of " CHECK" with its space.
      const bool checkable = tail.ends_with(" CHECK");
      if (checkable) tail = trim(tail.substr(0, tail.size() - 6));
      const auto caption = quoted(tail);
      if (!id || !caption) return std::nullopt;
      target().push_back({menu_entry::kind::command, *id, *caption, checkable, {}});
    } else {
      return std::nullopt;
    }
  }
  if (!open.empty()) return std::nullopt;
  return top;
}

std::optional<std::vector<menu_entry>> load_menu(std::int32_t id) {
  const auto text = vq::platform::find_text_resource("menus/" + std::to_string(id) + ".txt");
  if (!text) return std::nullopt;
  return parse_menu(*text);
}

const menu_entry* find_menu_command(const std::vector<menu_entry>& menu, std::int32_t id) {
  for (const menu_entry& e : menu) {
    // Popups and separators carry id 0, so the kind is tested too. The result points into the
    // given menu and lasts only as long as that tree is unchanged.
    if (e.what == menu_entry::kind::command && e.id == id) return &e;
    if (e.what == menu_entry::kind::popup) {
      if (const menu_entry* found = find_menu_command(e.items, id)) return found;
    }
  }
  return nullptr;
}
