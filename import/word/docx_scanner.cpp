#include "import/word/docx_scanner.h"

#include "convert/tree/xml/CMlXMLDocument.h"
#include "convert/tree/xml/xml_node_writer.h"
#include "import/word/empty_equations.h"
#include "import/word/office_math_bounds.h"
#include "import/word/word_xml_nodes.h"
#include "import/word/word_import_log.h"

namespace {

constexpr int k_element = 1;
constexpr const char* k_mathtype_prog_id = "Equation.DSMT4";


// Along the sibling links: a body of thousands of paragraphs is walked once.
template <typename Visit>
void for_each_element(const CMlXMLNode& node, Visit visit) {
  for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (child.GetNodeType() == k_element) visit(child);
  }
}

class document_walker {
 public:
  document_walker(std::vector<docx_record>& records) : records_(records) { writer_.init_xml_node_writer(); }

  void walk(const CMlXMLNode& node) {
    for_each_element(node, [&](const CMlXMLNode& e) {
      const std::string name = written_name(e);
      if (name == "w:object") add_ole_object(e);
      else if (name == "pic:blipFill") add_picture(e);
      else if (name == "m:oMath") add_omml(e);
      else walk(e);
    });
  }

 private:
  void add_ole_object(const CMlXMLNode& object) {
    docx_record r;
    r.kind = docx_record::ole_equation;
    for_each_element(object, [&](const CMlXMLNode& e) {
      const std::string name = written_name(e);
      if (name == "v:shape") {
        bool found = false;
        for_each_element(e, [&](const CMlXMLNode& s) {
          if (found || written_name(s) != "v:imagedata") return;
          r.image_id = s.GetAttribute("r:id");
          found = true;
        });
      } else if (name == "o:OLEObject") {
        r.prog_id = e.GetAttribute("ProgID");
        r.object_id = e.GetAttribute("r:id");
      }
    });
    if (r.prog_id == k_mathtype_prog_id) records_.push_back(std::move(r));
  }

  void add_picture(const CMlXMLNode& fill) {
    docx_record r;
    r.kind = docx_record::picture;
    bool found = false;
    for_each_element(fill, [&](const CMlXMLNode& e) {
      if (found || written_name(e) != "a:blip") return;
      r.image_id = e.GetAttribute("r:embed");
      found = true;
    });
    records_.push_back(std::move(r));
  }

  void add_omml(const CMlXMLNode& math) {
    docx_record r;
    r.kind = docx_record::office_math;
    r.nested_too_deeply = math.HasAttribute(k_nested_too_deeply);
    if (!r.nested_too_deeply) {
      r.omml = writer_.write_xml_node_utf8(math);
      r.empty = omml_is_empty(math);
    }
    records_.push_back(std::move(r));
  }

  std::vector<docx_record>& records_;
  xml_node_writer writer_;
};

}  // namespace

bool scan_docx_document(const std::string& xml, word_import_log& log, std::vector<docx_record>& records) {
  CMlXMLDocument document;
  if (!document.CreateByXML(set_aside_deep_office_math(xml))) {
    log.code = 10;
    return false;
  }
  document_walker(records).walk(document.GetRootElement());
  return true;
}

bool relationship_table::parse(const std::string& xml, word_import_log& log) {
  CMlXMLDocument document;
  if (!document.CreateByXML(xml)) {
    log.code = 10;
    return false;
  }
  for_each_element(document.GetRootElement(), [&](const CMlXMLNode& e) {
    if (written_name(e) == "Relationship")
      targets_.push_back({e.GetAttribute("Id"), e.GetAttribute("Target"), e.GetAttribute("Type")});
  });
  return true;
}

bool relationship_table::find_target(const std::string& id, std::string& target) const {
  for (const relationship& r : targets_) {
    if (r.id != id) continue;
    target = r.target;
    return true;
  }
  return false;
}

std::vector<std::string> relationship_table::targets_of_type(const std::string& type) const {
  std::vector<std::string> out;
  const std::string suffix = "/" + type;
  for (const relationship& r : targets_) {
    if (r.type.size() >= suffix.size() && r.type.compare(r.type.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(r.target);
  }
  return out;
}
