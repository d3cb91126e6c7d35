#pragma once
// A host-mode document window as the host link sees it, recording what the
// exchange does to it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/core/hostlink/host_link_document.h"
#include "editor/ceqn_editor.h"

namespace vq::test {

class fake_host_link_document : public host_link_document {
 public:
  std::int32_t count_host_title(const std::string& name) override { return ++uses[name]; }
  void set_title(const std::string& t) override { title = t; }
  bool load_native_text(const std::string& native) override {
    loaded = native;
    ++loads_seen;
    return loads;
  }
  void set_host_swatches(const std::vector<host_swatch>& s) override { swatches = s; }
  ceqn_editor& editor() override { return ed; }
  void refresh() override { ++refreshes; }
  void host_update() override { ++updates; }
  void show_message(const std::string& text) override { messages.push_back(text); }
  void close_window() override { ++closed; }

  std::map<std::string, std::int32_t> uses;
  std::string title, loaded;
  std::vector<host_swatch> swatches;
  std::vector<std::string> messages;
  int refreshes = 0, updates = 0, closed = 0, loads_seen = 0;
  bool loads = true;  // whether the text holds an equation
  ceqn_editor ed;
};

}  // namespace vq::test
