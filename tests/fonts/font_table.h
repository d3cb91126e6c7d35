#pragma once
// The generated code tables (build/generated/vq/*.inc) as arrays for the tests.
#include <cstdint>
#include <span>
#include <string>

namespace vq::test {

struct symbol_code {
  int id;
  int slot;
  int code;
};

struct size_variant_run {
  int id;  // -1: an alternative design reached through the variant tables
  int slot;
  int first_code;
  bool vertical;
};

struct font_face {
  const char* family;
  const char* style;
  const char* ps_name;
  const char* file;
  bool symbol_cmap;
  const char* layout;
};

std::span<const symbol_code> symbol_codes();
std::span<const size_variant_run> size_variant_runs();
std::span<const font_face> font_faces();

// Layout name of a font slot 0-15.
std::string slot_layout(int slot);

// The regular face of the default font set (set 0) for a font slot.
const font_face& default_face(int slot);

}  // namespace vq::test
