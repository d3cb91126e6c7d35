#pragma once
// Why the last read of outside data was refused, when the reason is one of the
// equation limits: the command that tells the user takes it and names the limit
// instead of calling the data malformed. One record for each thread.
#include <string>

enum class input_refusal { none, too_large, too_deep, table_too_large, too_many_attributes, declaration_budget };
// The last reason, for readers of a reason sent by number.
inline constexpr input_refusal k_last_input_refusal = input_refusal::declaration_budget;

// A reader refused its input at a limit.
void note_input_refusal(input_refusal why);
// The noted reason, which is cleared.
input_refusal take_input_refusal();
// The noted reason, which stays noted.
input_refusal peek_input_refusal();
// What the user reads: the limit, in words. Empty for none.
std::string input_refusal_message(input_refusal why);
