#pragma once
// Folders of the user's data: clips, style sets and the settings file, colours,
// temporary files, recovery backups, the MathML DTD and the tips of the day. Each
// getter creates the levels that are missing and returns the folder, or an empty path
// when it cannot be had.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Documents/"Velmorant Equation Editor"/"VelmorantPro"/"Velmorant User Data v7", or, without
// a Documents folder, the program folder's "Velmorant User Data v7". A level that cannot
// be created shows "Can not create [Velmorant User Data v7] folder! ..." once per run.
std::filesystem::path get_user_data_folder();

// "Clips", or its sub-folder `subfolder` (only that last level is created: a sub-folder
// fails while the clips folder itself does not exist yet).
std::filesystem::path get_clips_folder(std::string_view subfolder = {});
// The DefaultPathStyleSet folder when UseDefaultPathStyleSet is on and that path is
// longer than two characters and an existing folder; else the user-data "StyleSets".
std::filesystem::path get_style_sets_folder();
std::filesystem::path get_color_folder();
std::filesystem::path get_temporary_folder();
std::filesystem::path get_auto_recovery_folder();

// The file "MATHML.DTD" in the user-data folder, written from the built-in MathML
// entity DTD when it does not exist (an existing file is never overwritten); empty when
// it cannot be had.
std::filesystem::path get_mathml_dtd_path();
// The tip of the day's "tips.txt" in the style-set folder, written from the built-in
// tips when it does not exist (the user's own file is never overwritten); empty when
// it cannot be had.
std::filesystem::path get_tips_file_path();

// Names of the sub-folders of the clips folder, sorted.
std::vector<std::string> list_clip_folders();
