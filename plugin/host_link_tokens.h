#pragma once
// The messages of the host link as the plug-in sends and expects them.
// The identity query and its answer depend on the host version (host_version.h).
namespace vq_token {
inline constexpr const char* docname = "VQ_I_DOCNAME";
inline constexpr const char* new_equation = "VQ_R_NEW_EQUATION";
inline constexpr const char* edit_equation = "VQ_R_EDIT_EQUATION";
inline constexpr const char* use_style_set = "VQ_R_USE_STYLESET";
inline constexpr const char* force_use_style_set = "VQ_R_FORCE_USE_STYLESET";
inline constexpr const char* apply_style_set = "VQ_R_APPLY_STYLESET";
inline constexpr const char* convert_text = "VQ_R_CONVERT_TEXT_TO_EPS";
inline constexpr const char* convert_image = "VQ_R_CONVERT_IMAGE_TO_EPS";
inline constexpr const char* save_and_close = "VQ_R_SAVE_AND_CLOSE";
inline constexpr const char* save = "VQ_R_SAVE";
inline constexpr const char* close = "VQ_R_CLOSE";
inline constexpr const char* rgb = "VQ_I_RGB";
inline constexpr const char* eps = "VQ_R_EPS";
inline constexpr const char* ok = "OK";
inline constexpr const char* disconnect = "VQ_R_DISCONNECT";
// The style-set names of the editor's default and factory settings.
inline constexpr const char* default_style_set = "..sSet_Default..";
inline constexpr const char* factory_style_set = "..sSet_Factory..";
}  // namespace vq_token
