#pragma once
// Whole-file reads and atomic writes. A file is never written in place: the bytes go
// into a new temporary file beside the target, which is renamed over the target only
// when everything was written, so a failed or interrupted write leaves the old file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vq::platform {

// A descriptor of a regular file opened for reading, or -1 for anything else (a pipe, a
// device, a folder). It never waits: opening a pipe would wait for a writer. The caller
// closes it.
int open_regular_file_descriptor(const std::filesystem::path& path);

// The bytes of a regular file, or nothing when it cannot be opened or read or is larger
// than `max_size` bytes.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path,
                                           std::uintmax_t max_size);

// A new, empty file in the target's folder with a name no other file has
// (".<target name>.XXXXXX.tmp", the target's name cut when the whole would pass the
// file system's 255 bytes); empty path on failure. The caller removes or renames it.
std::filesystem::path make_temp_beside(const std::filesystem::path& target);

// Whether a file name has the form of those temporary files.
bool is_temp_beside_name(std::string_view name);
// The process of a "<name>.part-<process>" file, the form in which earlier versions
// wrote EPS and PDF files before their rename; -1 for any other name.
long part_file_process(std::string_view name);
// Removes the temporary files a killed save left in a folder: those of the form
// above that no save holds any more, and ".part-<process>" files whose process is
// gone; regular files of this user that no living writer keeps locked. Every save
// runs it on its folder. The number removed.
std::size_t remove_stale_temp_files(const std::filesystem::path& folder);

// Writes `bytes` to `path` (which exists or not) and flushes it; false on any error.
bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes);

// Runs `fill` on a temporary file beside `target`; when it returns true, the temporary
// file replaces the target, otherwise it is removed and the target keeps its bytes.
// The temporary file stays locked until then; stale ones in the folder go first,
// unless `sweep_stale` is false (a caller writing many files into one folder sweeps
// it once, not once per file). False when the temporary file cannot be made, `fill`
// fails or the rename fails.
bool replace_file_atomically(const std::filesystem::path& target,
                             const std::function<bool(const std::filesystem::path&)>& fill,
                             bool sweep_stale = true);
bool replace_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                             bool sweep_stale = true);

// Writes `bytes` as `target` the cheap way for a file that does not exist yet: they go
// into an unnamed file in the target's folder, which takes the target's name only once
// it holds them all, so the name never shows part of them and a failed or killed write
// leaves nothing behind. No descriptor is reopened and nothing is renamed or chmod-ed;
// the file gets the permissions of any new file. An existing target, or a file system
// without unnamed files, is replaced as replace_file_atomically does (`sweep_stale` as
// there). False on any error.
bool write_file_whole(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale = true);
// As write_file_whole, for a target the caller found absent a moment ago: it is
// not looked for again (each look is a system call, in a batch run one per
// output). A target that appeared since is replaced all the same.
bool write_absent_file_whole(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale = true);

}  // namespace vq::platform
