#pragma once
// The plug-in's data folder (preferences and the temporary equation folder),
// the editor's style-set folder and the list of style sets the menus offer.
#include <string>
#include <vector>

// "Velmorant Plug-ins" in "Velmorant Equation Editor" in the user's documents
// folder, created level by level; false when it cannot be used.
bool get_plugin_data_folder(std::string& out);
// The documents-based folder, else "Velmorant Data" in the host's folder; false
// only when neither can be made.
bool choose_data_folder(std::string& out);
bool plugin_prefs_file(std::string& out);
bool conversion_prefs_file(std::string& out);
// The editor's style-set folder, or empty.
std::string find_style_sets_folder();
// The default and factory entries, "-", the style sets of the folder, or the
// not-found entry when there is none.
std::vector<std::string> list_style_sets();
