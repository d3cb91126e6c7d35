#pragma once
// The document of the toolkit's document/view framework: one open equation.
// It owns the headless document (the editor with the equation, caret,
// selection and undo lists, plus path, title, save type and recovery backup),
// runs the document's menu commands from one command table, and hands file
// reading and writing to that core document.
#include <cstdint>
#include <memory>
#include <string>

#include <wx/docview.h>

#include "app/command_table.h"
#include "app/document_host.h"
#include "app/editor_port.h"

class CChildFrameInDesign;
class CVelmorantDoc;
class ceqn_editor;
class CVelmorantView;
class edit_commands;
class format_commands;
class speech_commands;
class template_commands;
class wx_document_dialogs;

class CVelmorantDocument : public wxDocument, public document_host {
  wxDECLARE_DYNAMIC_CLASS(CVelmorantDocument);

 public:
  CVelmorantDocument();
  ~CVelmorantDocument() override;

  ceqn_editor& editor();
  CVelmorantDoc& core() { return *doc_; }
  // The toolkit document that holds a core document; null when none does.
  static CVelmorantDocument* of(const CVelmorantDoc* core);
  editor_port& port() { return *port_; }
  CVelmorantView* first_view() const;
  format_commands& formats() { return *formats_; }
  template_commands& templates() { return *templates_; }
  const command_table& commands() const { return commands_; }
  // Whether the id is one of the commands every document answers for.
  static bool is_document_command(std::int32_t command);

  // Replaces the equation and its settings by a native text; false (and the
  // document unchanged) when the text yields no equation.
  bool load_native_text(const std::string& text);
  // The whole document as native text; false on failure.
  bool write_native_text(std::string& out);

  // The document's modified flag follows the editor's modified mark.
  void sync_modified();
  // Path, title and modified flag taken over from the core document (after the
  // core opened, saved or renamed it).
  void sync_from_core();
  // The full refresh every document command ends with.
  void OnRefresh() { refresh(); }
  void SetZoom(std::int32_t percent);
  // The document's title, also on its notebook page.
  void set_document_title(const wxString& title);
  // The host link of a document made for the page-layout host (null for others).
  // The document owns it: the link, and an exchange it runs, end with the window.
  CChildFrameInDesign* host_link() const { return host_link_.get(); }
  void set_host_link(std::unique_ptr<CChildFrameInDesign> link);

  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& file) override;
  bool OnCloseDocument() override;
  bool Save() override;
  bool SaveAs() override;
  bool IsModified() const override;
  void Modify(bool modified) override;
  bool DoOpenDocument(const wxString& file) override;
  bool DoSaveDocument(const wxString& file) override;

  // document_host
  bool has_first_view() const override;
  bool has_main_window() const override;
  void hide_caret() override;
  void refresh() override;
  void local_refresh() override;
  void zoom_refresh() override;
  void set_zoom_combo(std::int32_t percent) override;
  void update_format_bars() override;
  void message(const std::string& text) override;
  void beep() override;
  document_dialogs& dialogs() override;
  bool clipboard_has_text() override;
  bool clipboard_has_equation() override;
  void set_paste_mode(bool as_text, bool as_tex) override;
  bool write_clipboard(const std::string& native_text, std::uint32_t flags) override;
  void make_clip(const std::string& native_text) override;
  bool host_mode() const override;
  void close_document() override;
  void host_update() override;
  bool convert_inline_tex() override;
  void toggle_switch(document_switch which) override;
  bool switch_on(document_switch which, bool& enabled) override;
  bool open_address(const std::string& address) override;

 private:
  // Commands end with a refresh: an edit they made raises the flag the close
  // prompt reads (it is lowered only where a save or load settles the document).
  void follow_modified_mark();
  void OnCommand(wxCommandEvent& e);
  void OnUpdateCommand(wxUpdateUIEvent& e);

  std::unique_ptr<CVelmorantDoc> doc_;
  std::unique_ptr<editor_port> port_;
  std::unique_ptr<format_commands> formats_;
  std::unique_ptr<template_commands> templates_;
  std::unique_ptr<edit_commands> edits_;
  std::unique_ptr<speech_commands> speech_;
  std::unique_ptr<document_dialogs> dialogs_;
  command_table commands_;
  // Last: it refers to the document and goes before the rest of it.
  std::unique_ptr<CChildFrameInDesign> host_link_;
};
