/*
 * Dispatches saving and opening through arrays of callables, indexed by the enum value of the file
 * type. Setters fill the slots, lookups turn an out-of-range type or an empty slot into null, and
 * write() and read() either call what the lookup found or return a refusal worded from the name
 * arrays. One lazily built table serves the process, and it lasts until it is reset. Range checks
 * come before slot arithmetic throughout, since the index functions check nothing themselves.
 */
#include "app/core/io/document_formats.h"

#include <memory>

namespace {

// clang-format off
constexpr std::string_view k_import_names[k_import_kind_count] = {
    "Velmorant files", "metafiles", "EPS files", "PDF files", "BMP files", "JPEG files",
    "GIF files", "PNG files", "SVG files", "MathML files", "TeX files", "AsciiMath files",
    "Speech Text files",
};
// Order follows the numeric values of save_type, which slot_of() shifts down by one: value 2 gives
// slot 1, "WMF". A reordered enum needs the same change here.
constexpr std::string_view k_save_names[k_save_type_count] = {
    "Velmorant file", "WMF", "EPS", "PDF", "BMP", "JPEG", "GIF", "PNG", "SVG", "MathML",
    "AMS LaTeX", "LaTeX", "Plain TeX", "MediaWIKI TeXvc", "AsciiMath", "Speech Text",
};
// clang-format on

std::size_t slot_of(save_type type) { return std::size_t(static_cast<std::int32_t>(type) - 1); }
// Import kinds count from 0, so no shift is needed: eps is 2 and finds "EPS files".
std::size_t slot_of(import_kind kind) { return std::size_t(static_cast<std::int32_t>(kind)); }
// Must hold before slot_of(): a value of 0 would become -1 and wrap to a huge index.
bool valid(save_type type) { return save_type_from_index(static_cast<std::int32_t>(type)).has_value(); }
bool valid(import_kind kind) {
  return static_cast<std::int32_t>(kind) >= 0 && static_cast<std::int32_t>(kind) < k_import_kind_count;
}

std::unique_ptr<document_formats>& table() {
  static std::unique_ptr<document_formats> formats;
  return formats;
}

}  // namespace

void document_formats::set_writer(save_type type, document_writer writer) {
  if (valid(type)) writers_[slot_of(type)] = std::move(writer);
}

void document_formats::set_reader(import_kind kind, document_reader reader) {
  if (valid(kind)) readers_[slot_of(kind)] = std::move(reader);
}

void document_formats::set_equation_counter(import_kind kind, equation_counter counter) {
  // Other kinds are dropped silently; at most one of the two tests matches, so the counter is
  // moved only once.
  if (kind == import_kind::mathml) mathml_counter_ = std::move(counter);
  if (kind == import_kind::latex) latex_counter_ = std::move(counter);
}

const document_writer* document_formats::writer(save_type type) const {
  if (!valid(type)) return nullptr;
  const document_writer& w = writers_[slot_of(type)];
  // An empty std::function would throw when called, so an unfilled slot is reported as null.
  return w ? &w : nullptr;
}

const document_reader* document_formats::reader(import_kind kind) const {
  if (!valid(kind)) return nullptr;
  const document_reader& r = readers_[slot_of(kind)];
  return r ? &r : nullptr;
}

const equation_counter* document_formats::counter(import_kind kind) const {
  const equation_counter* c = kind == import_kind::mathml  ? &mathml_counter_
                              : kind == import_kind::latex ? &latex_counter_
                                                           : nullptr;
  return c != nullptr && *c ? c : nullptr;
}

io_result document_formats::write(save_type type, ceqn_editor& doc,
                                  const std::filesystem::path& file) const {
  const document_writer* w = writer(type);
  if (w == nullptr) return io_result::not_available(not_available_text(type));
  return (*w)(doc, file);
}

io_result document_formats::read(import_kind kind, const std::filesystem::path& file,
                                 std::int32_t equation, std::string& native_text) const {
  // Cleared before the lookup, so an unavailable kind leaves no text from an earlier read.
  native_text.clear();
  const document_reader* r = reader(kind);
  if (r == nullptr) return io_result::not_available(not_available_text(kind));
  return (*r)(file, equation, native_text);
}

document_formats& get_document_formats() {
  auto& t = table();
  if (!t) {
    t = std::make_unique<document_formats>();
    install_builtin_formats(*t);
  }
  return *t;
}

// Destroys the table, so references and pointers obtained from it earlier must not be used
// afterwards.
void reset_document_formats() { table().reset(); }

std::string not_available_text(save_type type) {
  if (!valid(type)) return "This file type is not available.";
  return "Saving as " + std::string(k_save_names[slot_of(type)]) + " is not available.";
}

std::string not_available_text(import_kind kind) {
  if (!valid(kind)) return "This file type is not available.";
  return "Opening " + std::string(k_import_names[slot_of(kind)]) + " is not available.";
}
