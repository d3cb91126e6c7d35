#pragma once
// One content row as native text, both ways: read from a minimal document
// (version 5.7.0, empty settings) and written back as the text of a box's
// children.
#include <string>
#include <string_view>

#include "core/native/ceq_ptr.h"

class ceqn;

namespace vq::test {

// Reads one content row at level 0; null when the reader refuses the text.
ceq_ptr read_content_row(std::string_view content);

// The native text of a box's children; the writer's font table starts and
// ends empty.
std::string write_children_text(ceqn& doc, ceq* box);

}  // namespace vq::test
