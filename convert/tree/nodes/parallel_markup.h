#pragma once
// Content markup that keeps the MathML valid: the node's presentation in a
// semantics element, and its content form in that element's MathML-Content
// annotation. A reader that knows only presentation markup reads the first
// child and skips the annotation.
#include "convert/tree/xml/markup_document.h"

// `presentation` writes into the semantics element, `content_form` into the
// annotation; the first false ends the writing with false.
template <class Presentation, class ContentForm>
bool write_parallel_markup(markup_document& doc, markup_element& parent, Presentation presentation,
                           ContentForm content_form) {
  markup_element semantics = doc.CreateElement("semantics");
  parent.AppendChild(semantics);
  if (!presentation(semantics)) return false;
  markup_element annotation = doc.CreateElement("annotation-xml");
  semantics.AppendChild(annotation);
  annotation.SetAttribute("encoding", "MathML-Content");
  return content_form(annotation);
}
