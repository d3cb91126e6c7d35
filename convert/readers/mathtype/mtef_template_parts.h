#pragma once
// The step every template reader takes first: the node joins its parent with
// the template attribute.
#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/nodes/CMlTemplate.h"

template <class Node>
Node* CMlMathType::AddNode(template_call& t, Node* node) {
  t.parent->AddChild(node);
  node->SetAttribute(t.attribute);
  return node;
}
