#pragma once
// The host link's messages as the editor receives and sends them, the
// editor's identity answers, and the limits of the exchange.
#include <cstdint>
#include <string_view>

namespace host_link {

inline constexpr std::int32_t k_receive_size = 8192;
inline constexpr std::int32_t k_socket_buffer = 16384;
inline constexpr std::int32_t k_wait_ms = 5000;
inline constexpr std::int32_t k_min_payload = 11;
inline constexpr std::int32_t k_max_payload = 131072;
inline constexpr std::size_t k_max_swatch_name = 63;
inline constexpr std::size_t k_max_style_set_path = 255;
inline constexpr std::size_t k_max_title = 1023;

inline constexpr std::string_view supports_edit = "VQ_Q_SUPPORT_EQUATION_EDIT";
inline constexpr std::string_view yes = "YES";
inline constexpr std::string_view docname = "VQ_I_DOCNAME";
inline constexpr std::string_view swatch = "VQ_I_SWATCH";
inline constexpr std::string_view use_style_set = "VQ_R_USE_STYLESET";
inline constexpr std::string_view force_use_style_set = "VQ_R_FORCE_USE_STYLESET";
inline constexpr std::string_view new_equation = "VQ_R_NEW_EQUATION";
inline constexpr std::string_view edit_equation = "VQ_R_EDIT_EQUATION";
inline constexpr std::string_view apply_style_set = "VQ_R_APPLY_STYLESET";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view save_and_close = "VQ_R_SAVE_AND_CLOSE";
inline constexpr std::string_view save = "VQ_R_SAVE";
inline constexpr std::string_view close = "VQ_R_CLOSE";
inline constexpr std::string_view eps = "VQ_R_EPS";
inline constexpr std::string_view disconnect = "VQ_R_DISCONNECT";
inline constexpr std::string_view default_style_set = "..sSet_Default..";
inline constexpr std::string_view factory_style_set = "..sSet_Factory..";
inline constexpr std::string_view default_settings_file = "DefaultSetting7.5.vqd";
inline constexpr std::string_view title_prefix = "From InDesign: ";
inline constexpr std::string_view not_understood =
    "This version of Velmorant can not understand the request.\nPlease try using a newer version.";
inline constexpr std::string_view save_prompt = "Do you want to save this change?";

// The answer to a first message: an identity answer (one per host version) or the
// link version; empty for a message that is no query.
std::string_view identity_answer(std::string_view query);

}  // namespace host_link
