#pragma once
// What the host link needs of the document window that serves one job.
#include <cstdint>
#include <string>
#include <vector>

class ceqn_editor;

// A colour the host sends with its name, for the window's colour lists.
struct host_swatch {
  std::string name;  // at most 63 characters
  std::uint16_t red = 0, green = 0, blue = 0;
};

class host_link_document {
 public:
  virtual ~host_link_document() = default;
  // The number of this use of a host document name in this editor (1, 2, ...).
  virtual std::int32_t count_host_title(const std::string& name) = 0;
  virtual void set_title(const std::string& title) = 0;
  // Replaces the equation and its settings by native text, keeps the title and
  // redraws; false (nothing changed) when the text holds no equation.
  virtual bool load_native_text(const std::string& native) = 0;
  virtual void set_host_swatches(const std::vector<host_swatch>& swatches) = 0;
  // The document's equation, for style sets and the EPS.
  virtual ceqn_editor& editor() = 0;
  // Shows the equation again after its settings changed.
  virtual void refresh() = 0;
  // The Update command of host mode: the window closes and keeps the change without asking.
  virtual void host_update() = 0;
  virtual void show_message(const std::string& text) = 0;
  virtual void close_window() = 0;
};
