#pragma once
// Sibling searches for the caret moves. Each returns the node itself or the
// nearest following (preceding) sibling of the wanted sort, else null.
class ceq;

ceq* find_template_forward(ceq* node);
ceq* find_template_backward(ceq* node);
// A multi-line or row box on the way yields the first (last) box inside it.
ceq* find_box_forward(ceq* node);
ceq* find_box_backward(ceq* node);
