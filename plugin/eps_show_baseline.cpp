/*
 * Switches the baseline guide inside an EPS file by overwriting a single character, then asks the
 * host to refresh the link of the graphic in the frame. The text step works on a string alone; the
 * file step reads, calls it, writes back and refreshes, in that order, so the host sees the new
 * bytes.
 */
#include "plugin/eps_show_baseline.h"

#include "plugin/byte_buffer.h"
#include "plugin/eps_header.h"
#include "plugin/equation_folders.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/plugin_session.h"
#include "plugin/stream_bytes.h"

bool set_show_baseline_flag(std::string& text, bool on) {
  const std::int32_t n = count_eps_lines(text);
  std::size_t start = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line(text.data() + start, end - start);
    if (starts_with_show_baseline(line)) {
      // A line too short to hold the flag is left alone.
      if (line.size() <= 12) return false;
      // One character replaces another, so the file's length and all offsets in it stay the same.
      text[start + 12] = on ? '1' : '0';
      return true;
    }
    start = end + 1;
  }
  return false;
}

bool set_eps_show_baseline(const UIDRef& frame, const std::string& file, bool on) {
  IHostSession* session = vq_session();
  if (!session->Files()->Exists(file) || session->Files()->FileSize(file) <= 0) return false;
  byte_buffer bytes;
  if (read_file_bytes(file, bytes)) return false;
  std::string text(bytes.view());
  // A text without the flag is no failure: the write is skipped and the refresh still follows.
  if (set_show_baseline_flag(text, on) && !write_file_bytes(file, text)) return false;
  IDataBase* db = frame.GetDataBase();
  const std::vector<UID> children = db ? db->Children(frame.GetUID()) : std::vector<UID>{};
  // The frame must hold exactly one child, the graphic to refresh; the file may already be
  // rewritten when this returns false.
  if (children.size() != 1) return false;
  return session->Commands()->RefreshLink(UIDRef(db, children[0])) == kSuccess;
}
