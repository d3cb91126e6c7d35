/*
 * Gives the metafile code its shared numbers in three groups: EMF record types, WMF record
 * functions, and the GDI values found inside records. They are file data, so changing one changes
 * which files are recognised.
 */
#pragma once
// Record numbers and values of enhanced (EMF) and Windows (WMF) metafiles, as
// the formats define them; only those this program writes or plays.
#include <cstdint>

namespace vq::platform::emr {

// clang-format off
inline constexpr uint32_t header               = 1;
inline constexpr uint32_t polygon              = 3;
inline constexpr uint32_t polyline             = 4;
inline constexpr uint32_t set_window_org_ex    = 10;
inline constexpr uint32_t set_viewport_org_ex  = 12;
inline constexpr uint32_t eof                  = 14;
inline constexpr uint32_t set_bk_mode          = 18;
inline constexpr uint32_t set_rop2             = 20;
inline constexpr uint32_t set_text_color       = 24;
inline constexpr uint32_t set_bk_color         = 25;
inline constexpr uint32_t move_to_ex           = 27;
// Names its object by table slot, or by a stock value whose high bit keeps it apart from ordinary
// slots.
inline constexpr uint32_t select_object        = 37;
// EMF creation records carry the slot their object goes into, so a player need not work it out.
inline constexpr uint32_t create_pen           = 38;
inline constexpr uint32_t create_brush_indirect = 39;
inline constexpr uint32_t delete_object        = 40;
inline constexpr uint32_t ellipse              = 42;
inline constexpr uint32_t rectangle            = 43;
inline constexpr uint32_t round_rect           = 44;
inline constexpr uint32_t arc                  = 45;
inline constexpr uint32_t line_to              = 54;
inline constexpr uint32_t begin_path           = 59;
inline constexpr uint32_t end_path             = 60;
inline constexpr uint32_t close_figure         = 61;
inline constexpr uint32_t fill_path            = 62;
inline constexpr uint32_t stroke_and_fill_path = 63;
inline constexpr uint32_t stroke_path          = 64;
inline constexpr uint32_t gdi_comment          = 70;
inline constexpr uint32_t fill_rgn             = 71;
inline constexpr uint32_t ext_select_clip_rgn  = 75;
inline constexpr uint32_t bit_blt              = 76;
inline constexpr uint32_t ext_create_font_indirect_w = 82;
inline constexpr uint32_t ext_text_out_a       = 83;
inline constexpr uint32_t ext_text_out_w       = 84;
// The same shapes as polygon and polyline with 16-bit coordinates, so 4 bytes a point instead of
// 8.
inline constexpr uint32_t polygon16            = 86;
inline constexpr uint32_t polyline16           = 87;
// clang-format on

inline constexpr uint32_t signature = 0x464D4520;  // " EMF"
inline constexpr uint32_t version = 0x00010000;
// The 88-byte basic header plus extensions of 12 and 8 bytes; from_emf accepts headers from 88
// bytes up.
inline constexpr uint32_t header_size = 108;

// Stock objects (high bit set) that stand for "nothing" in a selection.
inline constexpr uint32_t stock_null_brush = 0x80000005;
// 0x80000000 plus the GDI stock index, here 8 for NULL_PEN.
inline constexpr uint32_t stock_null_pen = 0x80000008;
inline constexpr uint32_t stock_system_font = 0x8000000D;

}  // namespace vq::platform::emr

namespace vq::platform::wmf {

// clang-format off
inline constexpr uint16_t eof                = 0x0000;
inline constexpr uint16_t set_bk_mode        = 0x0102;
inline constexpr uint16_t set_rop2           = 0x0104;
inline constexpr uint16_t select_object      = 0x012D;
inline constexpr uint16_t delete_object      = 0x01F0;
inline constexpr uint16_t set_bk_color       = 0x0201;
inline constexpr uint16_t set_text_color     = 0x0209;
inline constexpr uint16_t set_window_org     = 0x020B;
inline constexpr uint16_t set_viewport_org   = 0x020D;
// Parameters are stored in reverse of the GDI call: y first, then x.
inline constexpr uint16_t line_to            = 0x0213;
inline constexpr uint16_t move_to            = 0x0214;
// WMF creation records carry no slot. Writer and player must both give a new object the lowest
// free one, or later select_object and delete_object records reach the wrong object.
inline constexpr uint16_t create_pen_indirect   = 0x02FA;
inline constexpr uint16_t create_font_indirect  = 0x02FB;
inline constexpr uint16_t create_brush_indirect = 0x02FC;
inline constexpr uint16_t polygon            = 0x0324;
inline constexpr uint16_t polyline           = 0x0325;
inline constexpr uint16_t ellipse            = 0x0418;
inline constexpr uint16_t rectangle          = 0x041B;
inline constexpr uint16_t poly_polygon       = 0x0538;
inline constexpr uint16_t round_rect         = 0x061C;
inline constexpr uint16_t pat_blt            = 0x061D;
inline constexpr uint16_t escape             = 0x0626;
inline constexpr uint16_t arc                = 0x0817;
inline constexpr uint16_t ext_text_out       = 0x0A32;
// clang-format on

inline constexpr uint16_t escape_mfcomment = 15;
inline constexpr uint32_t placeable_key = 0x9AC6CDD7;
// These 22 bytes stand before the ordinary header; from_wmf needs them already skipped, as it
// reads its header at offset 0.
inline constexpr uint32_t placeable_header_size = 22;
// In bytes, while the header's own size field counts 16-bit words: 18 / 2 = 9.
inline constexpr uint32_t header_size = 18;

}  // namespace vq::platform::wmf

namespace vq::platform::gdi {

inline constexpr uint32_t transparent = 1;
inline constexpr uint32_t opaque = 2;
// Drawing the same thing twice with this mix restores the pixels: a screen bit 1 under a pen bit 0
// becomes 0, then 1 again.
inline constexpr uint32_t r2_notxorpen = 10;
inline constexpr uint32_t r2_copypen = 13;
inline constexpr uint32_t ps_solid = 0;
inline constexpr uint32_t ps_dot = 2;
inline constexpr uint32_t ps_null = 5;
inline constexpr uint32_t bs_solid = 0;
inline constexpr uint32_t bs_null = 1;
inline constexpr uint32_t patcopy = 0x00F00021;
// Replaces the clip region instead of combining with it.
inline constexpr uint32_t rgn_copy = 5;

}  // namespace vq::platform::gdi
