#pragma once
// Starting edit jobs: one object per job, installed as an idle task and
// registered in the job table. Each starter checks what its job needs first.
#include <cstdint>
#include <string>

#include "plugin/host/HostTypes.h"
#include "plugin/job_table.h"

// Kinds: 1 new equation on the layout, 2 new inline equation, 3 new equation in a
// drawn frame, 4 edit, 5 apply a style set, 6 equation to text, 7 text to equation,
// 8 picture to equation.
bool start_edit_job(std::int32_t kind, const UIDRef* target, const std::string* text,
                    const style_set_choice* style_set = nullptr);
// With the style set of the globals as it is now; `run` is the dialog's run the job
// belongs to (0: a single apply).
bool start_style_set_job(const UIDRef& target, std::uint32_t run = 0);
bool start_conversion_job(const UIDRef& target);
bool start_image_job(const UIDRef& target);
// `placeholder` receives the inline graphic that stands in for the equation.
bool start_text_job(const std::string& text, UIDRef* placeholder = nullptr);
// The request token of a conversion target 0 to 5; empty for any other.
std::string conversion_request_token(std::int32_t target);
