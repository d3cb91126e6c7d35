/*
 * Lets the document take over everything that was read, then copies its saved spacings, styles and
 * sizes back for the parts whose mask bits are clear. The saving has to come before
 * apply_settings, since the old values are gone afterwards.
 */
#include "core/services/imported_settings.h"

#include <string>

#include "core/model/ceqn.h"
#include "core/native/ceqn_document_settings.h"

bool apply_imported_settings(ceqn& doc, const ceqn_document_settings& read,
                             std::uint32_t part_mask) {
  // Start from the whole set, then put back the parts the mask leaves out.
  cunit spacings[k_spacing_count];
  ceqn_style styles[k_style_count];
  cunit sizes[k_size_count];
  for (std::int32_t i = 0; i < k_spacing_count; ++i) spacings[i] = doc.spacings[i];
  for (std::int32_t i = 0; i < k_style_count; ++i) styles[i] = doc.styles[i];
  for (std::int32_t i = 0; i < k_size_count; ++i) sizes[i] = doc.sizes[i];
  doc.apply_settings(read);
  // One bit of the four is enough to select a part: 0x0001 keeps the spacings read just as 0x000F
  // does.
  if ((part_mask & 0x000F) == 0) {
    for (std::int32_t i = 0; i < k_spacing_count; ++i) doc.spacings[i] = spacings[i];
  }
  if ((part_mask & 0x00F0) == 0) {
    for (std::int32_t i = 0; i < k_style_count; ++i) doc.styles[i] = styles[i];
  }
  if ((part_mask & 0x0F00) == 0) {
    for (std::int32_t i = 0; i < k_size_count; ++i) doc.sizes[i] = sizes[i];
  }
  if ((part_mask & 0xF000) != 0) doc.replace_color_table(&read.colors);
  return true;
}
