/*
 * Builds the list of the main window's keys and an HTML page around it. shortcut_rows joins two
 * tables, the keys from window_keys and the commands of the menu, by command id, so that a key is
 * described by its menu path. Keys the menu does not account for follow under a fixed or numbered
 * name, and those that insert a palette item go into a list of their own. shortcut_keys_page lays
 * both lists out as tables, then adds the tips and the web links. No state is kept here between
 * calls, so rows and page are built anew each time.
 */
#include "app/help_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/accelerator_resource.h"
#include "app/command_ids.h"
#include "app/menu_resource.h"
#include "app/web_pages.h"
#include "app/window_keys.h"
#include "platform/resources/embedded_resources.h"

namespace {

// Quotes are escaped too, because the page puts one result inside a double-quoted href. Working
// character by character keeps the ampersand of an entity just written from being escaped again.
std::string html_escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A caption as the menu shows it: no mnemonic marks, no shortcut text.
std::string shown_caption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size() && caption[i] != '\t'; ++i) {
    // A single & is dropped and a doubled one gives one: in "Cut && Paste" the first is kept
    // because another & follows it, the second dropped because a blank does.
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    out += caption[i];
  }
  return out;
}

struct command_row {
  std::string path;     // "File > Open..."
  std::string caption_key;  // the key the caption names ("Ctrl+D"), as written there
  std::int32_t id = 0;
};

// Every command of the menus, in menu order, with the path to it.
void collect_commands(const std::vector<menu_entry>& menu, const std::string& prefix, std::vector<command_row>& out) {
  // Popups recurse with their caption added to the prefix; entries that are neither popup nor
  // command add nothing.
  for (const menu_entry& e : menu) {
    if (e.what == menu_entry::kind::popup) {
      collect_commands(e.items, prefix + shown_caption(e.caption) + " > ", out);
    } else if (e.what == menu_entry::kind::command) {
      const std::size_t tab = e.caption.find('\t');
      out.push_back({prefix + shown_caption(e.caption),
                     tab == std::string::npos ? std::string() : e.caption.substr(tab + 1), e.id});
    }
  }
}

// A key as a caption writes it ("Ctrl+shift+V", "Shift+Ctrl+Alt+T"): modifiers in
// any order and case. Nothing when the caption names no key of the tables.
std::optional<key_press> caption_key(std::string_view text) {
  key_press press;
  for (;;) {
    const std::size_t plus = text.find('+');
    // A plus that ends the text is the key itself, not a separator: "Ctrl++" loses "Ctrl+" in the
    // first round, and the "+" that remains stops the loop.
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    std::string modifier(text.substr(0, plus));
    for (char& c : modifier) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (modifier == "ctrl") press.ctrl = true;
    else if (modifier == "shift") press.shift = true;
    else if (modifier == "alt") press.alt = true;
    else return std::nullopt;
    text.remove_prefix(plus + 1);
  }
  press.key = virtual_key_of_name(text);
  // With nothing returned, shortcut_rows puts no key ahead of the others in the row.
  if (press.key == 0) return std::nullopt;
  return press;
}

bool same_keys(const key_press& a, const key_press& b) {
  return a.key == b.key && a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

// Commands that no menu names, by id.
// clang-format off
constexpr std::pair<std::int32_t, const char*> k_commands_of_no_menu[] = {
    {cmd::next_pane, "Next document window"},
    {cmd::previous_pane, "Previous document window"},
};

// What the Ctrl keys of the editor insert.
struct item_name {
  palette_kind kind;
  std::int32_t group, item;
  const char* name;
};
constexpr item_name k_item_names[] = {
    {palette_kind::template_item, 0, 0, "Parentheses ( ) around the selection"},
    {palette_kind::template_item, 0, 1, "Square brackets [ ] around the selection"},
    {palette_kind::template_item, 0, 2, "Braces { } around the selection"},
    {palette_kind::template_item, 0, 3, "Angle brackets around the selection"},
    {palette_kind::template_item, 0, 4, "Vertical bars | | around the selection"},
    {palette_kind::template_item, 0, 5, "Double vertical bars around the selection"},
    {palette_kind::template_item, 1, 0, "Fraction"},
    {palette_kind::template_item, 1, 1, "Small fraction"},
    {palette_kind::template_item, 2, 0, "Superscript"},
    {palette_kind::template_item, 2, 1, "Subscript"},
    {palette_kind::template_item, 2, 2, "Subscript and superscript"},
    {palette_kind::template_item, 3, 3, "Bar over the character before the caret"},
    {palette_kind::template_item, 3, 6, "Prime after the character before the caret"},
    {palette_kind::template_item, 3, 7, "Double prime after the character before the caret"},
    {palette_kind::template_item, 3, 19, "Tilde over the character before the caret"},
    {palette_kind::template_item, 4, 2, "Slash through the character before the caret"},
    {palette_kind::template_item, 4, 3, "Backslash through the character before the caret"},
    {palette_kind::template_item, 5, 0, "Square root"},
    {palette_kind::template_item, 5, 1, "Root with a slot for its index"},
    {palette_kind::template_item, 6, 4, "Integral with lower and upper limits"},
    {palette_kind::template_item, 10, 0, "Bar over the selection"},
    {palette_kind::template_item, 10, 1, "Bar under the selection"},
    {palette_kind::template_item, 14, 0, "Frame around the selection"},
};
// clang-format on

std::string name_of_item(const palette_item& item) {
  for (const item_name& n : k_item_names) {
    if (n.kind == item.kind && n.group == item.group && n.item == item.item) return n.name;
  }
  // Numbers are shown counted from one, so template item 4 of group 3, which the table lacks,
  // reads "Template 5 of palette group 4".
  return std::string(item.kind == palette_kind::template_item ? "Template" : "Symbol") + " " +
         std::to_string(item.item + 1) + " of palette group " + std::to_string(item.group + 1);
}

// The tips of the day, one a line ("; " comments, blank lines and lines that
// start with a blank left out, as the tip of the day leaves them).
std::vector<std::string> built_in_tips() {
  std::vector<std::string> tips;
  const std::optional<std::string_view> text = vq::platform::find_text_resource("tips/tips.txt");
  if (!text) return tips;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // npos + 1 wraps to 0, so without this test a last line with no line break would be read again
    // without end.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Taken off before the tests below, so that a blank line ending in CR LF counts as empty.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') continue;
    tips.emplace_back(line);
  }
  return tips;
}

}  // namespace

shortcut_list shortcut_rows() {
  shortcut_list list;
  // A missing accelerator table counts as an empty one, and window_keys is still asked. A missing
  // menu leaves commands empty, so every key is then described by the second loop below.
  const std::vector<window_key> keys = window_keys(load_accelerators(128).value_or(std::vector<accelerator>{}));
  std::vector<command_row> commands;
  if (const auto menu = load_menu(128)) collect_commands(*menu, "", commands);
  // shown[i] belongs to keys[i] and marks it as listed, so a key is given out once. When two menu
  // entries share a command id, the first in menu order takes all its keys and the later one gets
  // no row.
  std::vector<bool> shown(keys.size(), false);
  for (const command_row& c : commands) {
    shortcut_row row{{}, c.path, c.id, std::nullopt};
    // The key the menu names first, then the others in the window's order.
    const std::optional<key_press> named = caption_key(c.caption_key);
    // Two rounds: the first takes the key the caption names, the second the rest. With F5 and
    // Ctrl+D on one command and Ctrl+D in its caption, the row reads "Ctrl+D, F5".
    for (const bool first : {true, false}) {
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].command != c.id || shown[i]) continue;
        if (first && !(named && same_keys(*named, keys[i].key))) continue;
        row.keys.push_back(keys[i].name);
        shown[i] = true;
      }
    }
    // Menu commands without a key are left out.
    if (!row.keys.empty()) list.commands.push_back(std::move(row));
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (shown[i]) continue;
    const window_key& k = keys[i];
    std::vector<shortcut_row>& rows = k.item ? list.building : list.commands;
    // Several keys for one command or item share a row. The item is compared as well as the
    // command, so keys that insert different items stay apart even when their command numbers are
    // equal.
    const auto same = std::find_if(rows.begin(), rows.end(), [&](const shortcut_row& r) {
      return r.command == k.command && r.item == k.item;
    });
    if (same != rows.end()) {
      same->keys.push_back(k.name);
      continue;
    }
    std::string what;
    if (k.item) {
      what = name_of_item(*k.item);
    } else {
      // The number is the fallback; the loop replaces it when the id has a name in the table.
      what = "Command " + std::to_string(k.command);
      for (const auto& [id, name] : k_commands_of_no_menu) {
        if (id == k.command) what = name;
      }
    }
    rows.push_back({{k.name}, what, k.command, k.item});
  }
  return list;
}

std::string shortcut_keys_page() {
  std::string page = "<html><head><title>Velmorant Shortcut Keys</title></head><body>\n";
  page += "<h2>Velmorant Shortcut Keys</h2>\n";
  const shortcut_list list = shortcut_rows();
  // Headings go in unescaped and so must already be valid HTML; the keys and descriptions are
  // escaped.
  const auto table = [&page](const char* heading, const std::vector<shortcut_row>& rows) {
    page += std::string("<h3>") + heading + "</h3>\n<table cellpadding=\"2\">\n";
    for (const shortcut_row& r : rows) {
      std::string keys;
      for (const std::string& k : r.keys) keys += (keys.empty() ? "" : ", ") + k;
      page += "<tr><td><b>" + html_escaped(keys) + "</b></td><td>" + html_escaped(r.what) + "</td></tr>\n";
    }
    page += "</table>\n";
  };
  table("Commands", list.commands);
  table("Building an equation", list.building);
  page += "<p>After Ctrl+T the next key chooses a template, after Ctrl+K a symbol or a space, after Ctrl+G a Greek "
          "letter (with Shift a capital).</p>\n";
  page += "<h3>Tips</h3>\n<ul>\n";
  // Without the tips resource the list is empty, but its heading stays.
  for (const std::string& tip : built_in_tips()) page += "<li>" + html_escaped(tip) + "</li>\n";
  page += "</ul>\n<h3>On the web</h3>\n<p>";
  const std::pair<std::int32_t, const char*> links[] = {{cmd::home_page, "Velmorant HomePage"},
                                                         {cmd::report_bug_page, "Report a Bug"},
                                                         {cmd::ask_question_page, "Ask a Question"}};
  for (const auto& [id, text] : links)
    page += "<a href=\"" + html_escaped(web_page_address(id)) + "\">" + text + "</a><br>\n";
  page += "</p></body></html>\n";
  return page;
}
