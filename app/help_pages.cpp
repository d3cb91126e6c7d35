#include "app/help_pages.h"

#include <cstdint>
#include <vector>

#include "app/accelerator_resource.h"
#include "app/command_ids.h"
#include "app/menu_resource.h"
#include "app/web_pages.h"
#include "platform/resources/embedded_resources.h"

namespace {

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
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    out += caption[i];
  }
  return out;
}

struct command_row {
  std::string path;  // "File > Open..."
  std::int32_t id = 0;
};

// Every command of the menus, in menu order, with the path to it.
void collect_commands(const std::vector<menu_entry>& menu, const std::string& prefix, std::vector<command_row>& out) {
  for (const menu_entry& e : menu) {
    if (e.what == menu_entry::kind::popup) {
      collect_commands(e.items, prefix + shown_caption(e.caption) + " > ", out);
    } else if (e.what == menu_entry::kind::command) {
      out.push_back({prefix + shown_caption(e.caption), e.id});
    }
  }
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
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') continue;
    tips.emplace_back(line);
  }
  return tips;
}

}  // namespace

std::string shortcut_keys_page() {
  std::string page = "<html><head><title>Velmorant Shortcut Keys</title></head><body>\n";
  page += "<h2>Velmorant Shortcut Keys</h2>\n<h3>Commands</h3>\n<table cellpadding=\"2\">\n";
  const std::vector<accelerator> keys = load_accelerators(128).value_or(std::vector<accelerator>{});
  std::vector<command_row> commands;
  if (const auto menu = load_menu(128)) collect_commands(*menu, "", commands);
  for (const command_row& c : commands) {
    std::string shortcut;
    for (const accelerator& a : keys) {
      if (a.command != c.id) continue;
      if (!shortcut.empty()) shortcut += ", ";
      shortcut += a.name;
    }
    if (shortcut.empty()) continue;
    page += "<tr><td><b>" + html_escaped(shortcut) + "</b></td><td>" + html_escaped(c.path) + "</td></tr>\n";
  }
  page += "</table>\n<h3>Tips</h3>\n<ul>\n";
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
