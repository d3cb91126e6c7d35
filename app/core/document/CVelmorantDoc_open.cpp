// Opening a file into the document by its final extension.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/open_dispatch.h"
#include "app/core/io/open_filters.h"
#include "core/base/input_refusal.h"
#include "core/services/message_texts.h"
#include "core/services/run_state.h"
#include "platform/notifier.h"

namespace {

void show(const std::string& text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
}

// Size of a regular file that can be opened for reading; nothing when it cannot.
std::optional<off_t> readable_size(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular) return std::nullopt;
  return st.st_size;
}

}  // namespace

bool CVelmorantDoc::OnOpenDocument(const std::string& path) {
  get_run_state().missing_fonts.clear();
  take_input_refusal();
  const open_outcome outcome = run_open_chain(*this, path, open_table_chain(path));
  // A file refused at an equation limit says which, rather than that it is malformed.
  const std::string refusal = input_refusal_message(take_input_refusal());
  if (outcome.out_of_memory) return false;
  if (outcome.loaded) {
    CheckMissingFonts();
    SetPathName(path);
    backup_.attach(this);
    return true;
  }

  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    // A new file: the document opens empty under that name. The file is made only when
    // no file of the name exists, so nothing is ever replaced.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      clear_marks();
    } else {
      show(load_message_text(msg_incorrect_format));
    }
  } else if (const std::optional<off_t> size = readable_size(path)) {
    if (*size > 0) {
      // A reader that refused the file has said why: that is the verdict. Else
      // said as File > Open says it of a file chosen under all files.
      if (!outcome.refusal_said) {
        show(outcome.all_unavailable && !outcome.unavailable_text.empty() ? outcome.unavailable_text
             : !refusal.empty()                                          ? refusal
                                                                         : open_refusal_text(path, k_open_all_files_filter));
      }
      // The document stays open and empty, but untitled: a Save asks for a name
      // rather than replace the file that could not be read.
      SetTitle(untitled_title);
      backup_.attach(this);
      return true;
    }
  } else {
    // Locked or not permitted: report and leave the file alone. The document does not
    // open, so a later Save cannot overwrite a file that was never read.
    show(load_message_text(msg_cannot_open_file) + "\n" + path);
    return false;
  }
  SetPathName(path);
  backup_.attach(this);
  return true;
}
