#pragma once
// Conversions between text, pictures and equations: the selection (text, or a
// picture carrying equation data) to an equation, math around the caret to an
// equation, an equation to text. The editor converts in an edit job.
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/host/HostTypes.h"
#include "plugin/host/IActions.h"
#include "plugin/host/PMString.h"

class IVQSuite;

struct delimiter_pair {
  PMString opening;
  PMString closing;
};
using delimiter_pair_list = std::vector<delimiter_pair>;

struct delimited_math_search {
  std::uint8_t searching = 1;  // 1 until an opening delimiter is found
  std::int32_t caret = 0;
};

// The names of the conversion actions, which choose the conversion they run.
inline constexpr const char* k_convert_selection_key = "0x7D200kVQConvertSelToEqMenuItemKey";
inline constexpr const char* k_convert_text_key = "0x7D200kVQConvertTextToEqMenuItemKey";
inline constexpr const char* k_convert_equation_key = "0x7D200kVQConvertEqToTextMenuItemKey";
// The conversion that suits a selection: selected text, or a picture, to an equation;
// an equation to text; otherwise the math written around the caret.
const char* conversion_key(bool text, bool equation, bool picture);

void run_conversion_action(IActionContext* context, ActionID action);
// Starts the text-to-equation job on the selected text, then removes the text.
void convert_selected_text(IVQSuite* suite);
// Puts a job's text back in place of its placeholder; false when the placeholder
// is no longer anchored in text.
bool put_converted_text_back(const UIDRef& placeholder, const std::string& text);
void delete_text_range(const UIDRef& story, std::int32_t start, std::int32_t length);
// The pairs in search order: pair 5 first when its opening delimiter has two or more
// characters, else after pair 1.
delimiter_pair_list conversion_pair_list();
// Selects the math around the caret of the active text selection.
void find_delimited_math(const delimiter_pair_list& pairs, delimited_math_search& search);
