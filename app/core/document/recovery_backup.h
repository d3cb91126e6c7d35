#pragma once
// The recovery backup of one document: while automatic recovery is on
// ("CheckAutoRecover2"), the document's native text is copied into the AutoRecovery
// folder at most every 15 seconds while it changes, and the copy is deleted when the
// document closes. After a crash the copies stay and the next start offers them.
//
// A backup "<t>-<n>.vqf" (t: seconds since 1970 when the name was chosen, n: the first
// free counter from 1) is written into a temporary file and renamed into place, so it
// is never torn. Beside it, "<t>-<n>.vqf.lock" stays locked by the owning process while
// the document is open: another instance never takes a live backup, and the lock goes
// with the process when it dies.
#include <cstdint>
#include <filesystem>
#include <vector>

class ceqn_editor;
class CVelmorantDoc;

class recovery_backup {
 public:
  recovery_backup() = default;
  // Forgets the editor; the file stays (only remove() deletes it).
  ~recovery_backup();
  recovery_backup(const recovery_backup&) = delete;
  recovery_backup& operator=(const recovery_backup&) = delete;

  // For a document created or opened: removes the file of an earlier attachment, then
  // remembers the editor when automatic recovery is on. Always true.
  bool attach(ceqn_editor* editor);
  // When the document closes: false while backups are off; otherwise deletes the file,
  // forgets path and editor, true.
  bool remove();
  // Timer tick: false while off or when a backup could not be written; true otherwise
  // (also when nothing was due: unchanged, or less than 15 seconds since the last).
  bool write_if_due();

  bool is_on() const { return editor_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  bool choose_file_name();
  void release_lock();

  ceqn_editor* editor_ = nullptr;
  std::filesystem::path path_;
  std::int64_t last_write_ = 0;
  int lock_fd_ = -1;
};

// Backups in the AutoRecovery folder that no running process owns, oldest first (by
// the second and the counter in their names "<seconds>-<n>.vqf").
std::vector<std::filesystem::path> list_recoverable_backups();
// Loads a backup into the document; only after a successful load are the backup and its
// lock file deleted. A backup that does not load (or is owned by a running process)
// stays where it is and the document is unchanged.
bool recover_backup(const std::filesystem::path& backup, CVelmorantDoc& doc);

// Start-up recovery: the first 100 backups that no running process owns (the others
// stay for the next start) are each opened in a new document of the main window,
// titled "Recovered Equation-n" (n from 1), untitled on disk and marked modified, so
// that closing it asks to save; the backup is deleted once loaded. Empty equations are
// deleted unopened, and so is every backup when `discard` is set (Shift held). A
// backup that cannot be read is kept. Returns the number opened.
int recover_auto_saved_files(bool discard);
