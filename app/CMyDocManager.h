#pragma once
// The document manager: File New opens a new document from the first template
// and titles it "<its own title>-<n>" ("Equation-1") with one process-wide counter.
#include <cstdint>
#include <string>

#include <wx/docview.h>

class CMyDocManager : public wxDocManager {
 public:
  // The base is initialised here so that its file history is ours.
  CMyDocManager() : wxDocManager(0, false) { Initialize(); }
  // Four recent files, kept in the profile ("Recent File List", File1..File4).
  wxFileHistory* OnCreateFileHistory() override;
  void load_recent_files();
  // The one document template. It takes every path: the document picks the reader
  // by the name's extension itself, and a file of any other name is read as stored
  // equation data.
  void add_equation_template();
  void save_recent_files();
  // File New; the new document, or null (beeps when it cannot be made).
  wxDocument* new_document();
  // The counter of new documents so far (never reset in a run).
  static std::int32_t title_counter();
  static void reset_title_counter_for_tests();
  // A document made for the host gives its number back.
  static void give_back_title_number();
  // A new document closed unused (a file that did not open into it) gives its number
  // back, when it was the last one given: the next File New takes it.
  static void give_back_title_of(const std::string& title);
};
