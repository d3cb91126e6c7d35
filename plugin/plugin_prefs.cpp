/*
 * Moves the two preference records between the plug-in globals and their files. One transfer
 * function per record serves both reading and writing, because the stream itself knows its
 * direction, so the order of the transfer calls is the file format. The plug-in preferences start
 * with a version number and fall back to their defaults when the file is absent or has another
 * version; the conversion preferences carry no version and get defaults built from translated
 * strings when their file can't be opened.
 */
#include "plugin/plugin_prefs.h"

#include <memory>

#include "plugin/data_folders.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr std::int32_t k_prefs_version = 2;

// A flag or integer read over the current value only while the stream is good.
void xfer_checked(IPMStream& s, std::int16_t& field) {
  // The transfer works on a copy, so when a file ends early this field and the later checked ones
  // keep the defaults that were set before reading.
  std::int16_t v = field;
  s.XferInt16(v);
  if (s.IsWriting() || s.GetStreamState() == kStreamGood) field = v;
}

// The ten fields after the version, in file order.
void xfer_plugin_fields(IPMStream& s, plugin_prefs& p) {
  // Both directions run through this order: moving, adding or dropping a line changes the file
  // layout and calls for a new k_prefs_version.
  xfer_checked(s, p.embed_graphics);
  xfer_checked(s, p.delete_unused_files);
  xfer_checked(s, p.remove_empty_folder);
  xfer_checked(s, p.folder_next_to_document);
  xfer_checked(s, p.default_names);
  xfer_checked(s, p.name_counter);
  p.editor_path.ReadWrite(&s);
  p.fixed_folder.ReadWrite(&s);
  p.name_pattern.ReadWrite(&s);
  xfer_checked(s, p.spare_flag);
}

void xfer_conversion(IPMStream& s, conversion_prefs& c) {
  s.XferBool(c.conversion_switch);
  // Each pair is stored together as opening, closing and flag, so changing k_pair_count shifts the
  // two target fields that follow.
  for (std::int32_t i = 0; i < k_pair_count; ++i) {
    c.opening[static_cast<std::size_t>(i)].ReadWrite(&s);
    c.closing[static_cast<std::size_t>(i)].ReadWrite(&s);
    s.XferBool(c.pair_flag[static_cast<std::size_t>(i)]);
  }
  s.XferInt16(c.target_index);
  s.XferBool(c.target_switch);
}

}  // namespace

void read_plugin_prefs() {
  plugin_prefs& p = globals().prefs;
  // Defaults go in first, so each early return below leaves a complete record and not values from
  // an earlier read.
  p = plugin_prefs{};
  std::string file;
  IHostSession* session = vq_session();
  if (!plugin_prefs_file(file) || !session->Files()->Exists(file)) return;
  std::unique_ptr<IPMStream> in(session->Streams()->CreateFileStreamRead(file));
  if (!in) return;
  std::int32_t version = 0;
  in->XferInt32(version);
  // Another version is turned away before any field is read, since its layout could differ.
  if (in->GetStreamState() != kStreamGood || version != k_prefs_version) {
    in->Close();
    return;
  }
  xfer_plugin_fields(*in, p);
  in->Close();
}

void write_plugin_prefs() {
  std::string file;
  if (!plugin_prefs_file(file)) return;
  std::unique_ptr<IPMStream> out(vq_session()->Streams()->CreateFileStreamWrite(file, WriteMode::replace));
  if (!out) return;
  plugin_prefs& p = globals().prefs;
  // The record gets the current version before writing, as the reader refuses a file with any
  // other.
  p.format_version = k_prefs_version;
  out->XferInt32(p.format_version);
  xfer_plugin_fields(*out, p);
  out->Close();
}

void read_conversion_prefs() {
  std::string file;
  IHostSession* session = vq_session();
  if (!conversion_prefs_file(file) || !session->Files()->Exists(file)) {
    set_conversion_defaults();
    return;
  }
  std::unique_ptr<IPMStream> in(session->Streams()->CreateFileStreamRead(file));
  if (!in) {
    set_conversion_defaults();
    return;
  }
  xfer_conversion(*in, globals().conversion);
  in->Close();
}

void write_conversion_prefs() {
  std::string file;
  if (!conversion_prefs_file(file)) return;
  std::unique_ptr<IPMStream> out(vq_session()->Streams()->CreateFileStreamWrite(file, WriteMode::replace));
  if (!out) return;
  xfer_conversion(*out, globals().conversion);
  out->Close();
}

// Needs the session to be set: without one translate() returns the key itself, and the keys would
// become the opening and closing strings. Plain TeX and LaTeX use one string for both ends, MathML
// has two, and the fifth pair stays empty.
void set_conversion_defaults() {
  conversion_prefs& c = globals().conversion;
  c = conversion_prefs{};
  const std::string tex = translate("0x7D200kVQEqConversionPlainTeXInitialString");
  const std::string latex = translate("0x7D200kVQEqConversionLaTeXInitialString");
  c.opening = {PMString(tex), PMString(latex), PMString(translate("0x7D200kVQEqConversionMathMLInitialString")),
               PMString(translate("0x7D200kVQEqConversionVQDInitialString")), PMString()};
  c.closing = {PMString(tex), PMString(latex), PMString(translate("0x7D200kVQEqConversionMathMLInitialString1")),
               PMString(translate("0x7D200kVQEqConversionVQDInitialString1")), PMString()};
}
