#pragma once
// Folders of the user's data.
#include <filesystem>

// Documents/"Velmorant Equation Editor"/"VelmorantPro"/"Velmorant User Data v7";
// not created here. Empty when the Documents folder cannot be named.
std::filesystem::path get_user_data_folder();

// Where the settings file "DefaultSetting7.5.vqd" and the style sets live: the
// DefaultPathStyleSet folder when UseDefaultPathStyleSet is on and that path is longer
// than two characters and an existing folder; else the user-data folder's "StyleSets",
// created when missing. An empty path when neither can be had: callers must check.
std::filesystem::path get_style_sets_folder();
