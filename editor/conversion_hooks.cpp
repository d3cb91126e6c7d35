#include "editor/conversion_hooks.h"

#include "platform/service_slot.h"

namespace {

constexpr const char* k_not_available = "The converter is not available.";

// Before the converters are installed: every conversion fails cleanly.
class missing_converters final : public conversion_hooks {
 public:
  // The refusing conversions leave `out` as it was, so callers must go by the result and not by
  // the string.
  bool mathml_to_vqf(std::string_view, std::string&, const conversion_import_settings&) override { return false; }
  bool latex_to_vqf(std::string_view, std::string&, const conversion_import_settings&, bool& wrapped,
                    std::string&) override {
    // Set even on failure, so that the caller does not take the wrapped text, which is not filled
    // here, for a result.
    wrapped = false;
    return false;
  }
  bool asciimath_to_vqf(std::string_view, std::string&, const conversion_import_settings&) override { return false; }
  bool speech_to_vqf(std::string_view, std::string&, const conversion_import_settings&) override { return false; }
  bool mtef_to_vqf(std::string_view, std::string&, const conversion_import_settings&) override { return false; }
  bool is_latex_text(std::string_view) override { return false; }
  // Needs no stored state: this class has just one reason to fail, so the answer is the same
  // whether or not a conversion was tried.
  void last_error(std::string& message, std::string& location) override {
    message = k_not_available;
    location = "conversion";
  }
  bool mathml_dtd_path(std::string& out) override {
    out.clear();
    return false;
  }
};

class missing_tex_importer final : public tex_import_hook {
 public:
  // Empties `content`, unlike the refusing conversions above, so no earlier text remains in it.
  bool parse_tex(std::string_view, std::string& content) override {
    content.clear();
    return false;
  }
};

// Built on the first call; the lambda tells the slot how to make its default object.
vq::platform::service_slot<conversion_hooks>& converters() {
  static vq::platform::service_slot<conversion_hooks> s(
      []() -> std::unique_ptr<conversion_hooks> { return std::make_unique<missing_converters>(); });
  return s;
}

vq::platform::service_slot<tex_import_hook>& tex_importer() {
  static vq::platform::service_slot<tex_import_hook> s(
      []() -> std::unique_ptr<tex_import_hook> { return std::make_unique<missing_tex_importer>(); });
  return s;
}

}  // namespace

conversion_hooks& get_conversion_hooks() { return converters().get(); }
// Ownership of the hooks passes to the slot, so the caller should go on with the returned
// reference, not a pointer kept from before.
conversion_hooks& set_conversion_hooks(std::unique_ptr<conversion_hooks> hooks) {
  return converters().set(std::move(hooks));
}
void reset_conversion_hooks() { converters().reset(); }

tex_import_hook& get_tex_import_hook() { return tex_importer().get(); }
tex_import_hook& set_tex_import_hook(std::unique_ptr<tex_import_hook> hook) {
  return tex_importer().set(std::move(hook));
}
void reset_tex_import_hook() { tex_importer().reset(); }
