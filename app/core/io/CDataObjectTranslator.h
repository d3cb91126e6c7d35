#pragma once
// Finds the equation inside an embedded equation object that is pasted or
// dropped: the object's kind comes from its "Object Descriptor" (the user type
// name as UTF-16 after the 52-byte fixed part); this program's objects carry
// their native text, MathType 6 and Equation 3.0 objects their MTEF data.
#include <cstdint>
#include <span>
#include <string>

#include "editor/clipboard_hooks.h"

class CDataObjectTranslator final : public object_translator {
 public:
  bool translate(const vq::platform::data_object& data, std::string& out, std::string& refusal) override {
    return Translate(&data, &out, &refusal);
  }

  // True when `out` was given an equation; when a MathType object's data
  // cannot be read, `refusal` (when given) says why.
  static bool Translate(const vq::platform::data_object* data, std::string* out, std::string* refusal = nullptr);
  // The native text from "\INFORMATION" through the group that follows
  // "\CONTENT"; false when either is missing or the group never closes.
  static bool FindNativeText(std::span<const uint8_t> bytes, std::string* out);
  // Finds MTEF data by its header signature and converts it (the converter,
  // else the direct MTEF reader); false when none is found or it does not
  // convert (`out` unchanged; `refusal`, when given, then holds the direct
  // reader's reason).
  static bool ConvertMtef(std::span<const uint8_t> bytes, std::string* out, std::string* refusal = nullptr);
};
