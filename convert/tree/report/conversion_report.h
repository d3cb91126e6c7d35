#pragma once
// The reporting functions every reader, writer and the XML wrapper use.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/CMlWarning.h"
#include "core/base/input_refusal.h"

// Warning messages whose item names what an import left out: an attribute
// with its value (mathbackground="yellow"), and an action of MathML whose
// selected content was kept (item: the action's type).
inline constexpr const char* k_attribute_ignored = "The attribute is not supported. Ignored.";
inline constexpr const char* k_action_ignored = "The action is not supported. Its selected content was kept.";
// A colour left out with the background it stood on: on white paper it would
// not be seen (item: the attribute with its value, mathcolor="white").
inline constexpr const char* k_colour_unseen = "The colour is invisible without its background. Left out.";
// An entity reference that names no character the reader knows (item: its name).
inline constexpr const char* k_entity_ignored = "The entity is not defined. Ignored.";
// A letter alphabet a character cannot be drawn in (item: "the sans-serif
// style of U+1D7AA").
inline constexpr const char* k_alphabet_ignored = "The alphabet is not supported. Ignored.";

// Stores the code and location in the error record; returns 0.
int report_error(int32_t code, const std::string& location);
// A read refused at an equation limit: the error that names the limit (code 19-21)
// at `location`, and the refusal noted for the command that tells the user. Returns 0.
int report_refusal(input_refusal why, const std::string& location);
// Appends one warning; returns 0.
int report_warning(const std::string& item, const std::string& message);
// Appends one warning whose message is the number ("%d").
void report_warning_number(const std::string& item, int32_t number);
// Warns that the character is drawn without the letter alphabet `variant`
// (33 double-struck, 34 script, 35 fraktur, 36 sans-serif, 37 monospace) it
// was given in; nothing for any other variant.
void report_alphabet_lost(int32_t code_point, int32_t variant);
// Empties both records (the first step of every entry point).
void clear_conversion_reports();

// What one conversion left in this thread's records, to be read on another
// thread as if that thread had converted.
struct conversion_reports {
  int32_t error_code = 0;
  std::string error_location;
  std::vector<CMlWarning::Entry> warnings;
  input_refusal refusal = input_refusal::none;
};
// This thread's records as they stand; the noted refusal is taken (cleared).
conversion_reports take_conversion_reports();
// Puts `reports` into this thread's records: the error and warnings replace
// them, and a refusal is noted (none leaves the noted one, as a conversion
// that refuses nothing does).
void restore_conversion_reports(const conversion_reports& reports);
