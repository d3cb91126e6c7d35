#pragma once
// The document of the toolkit's document/view framework: one open equation.
// It owns the editor (the equation with its caret, selection and undo lists)
// and hands file reading and writing to the headless core.
#include <cstdint>
#include <memory>
#include <string>

#include <wx/docview.h>

#include "app/editor_port.h"

class ceqn_editor;
class CVelmorantView;

class CVelmorantDocument : public wxDocument {
  wxDECLARE_DYNAMIC_CLASS(CVelmorantDocument);

 public:
  CVelmorantDocument();
  ~CVelmorantDocument() override;

  ceqn_editor& editor() { return *editor_; }
  editor_port& port() { return *port_; }
  CVelmorantView* first_view() const;

  // Replaces the equation and its settings by a native text; false (and the
  // document unchanged) when the text yields no equation.
  bool load_native_text(const std::string& text);
  // The whole document as native text; false on failure.
  bool write_native_text(std::string& out);

  // The document's modified flag follows the editor's modified mark.
  void sync_modified();
  // The full refresh every document command ends with: layout, scroll to the
  // caret, render and repaint the first view, format bars.
  void OnRefresh();
  // The zoom of the view: set_view_rate, scroll to the caret, the zoom box, refresh.
  void SetZoom(std::int32_t percent);
  // The document's title, also on its notebook page.
  void set_document_title(const wxString& title);

  bool OnNewDocument() override;
  bool DoOpenDocument(const wxString& file) override;
  bool DoSaveDocument(const wxString& file) override;

 private:
  std::unique_ptr<ceqn_editor> editor_;
  std::unique_ptr<editor_port> port_;
};
