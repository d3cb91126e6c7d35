#pragma once
// Finds the equations of a WordprocessingML main part in document order:
// MathType OLE objects with their pictures, the other pictures (they take
// numbers too), and Office Math elements serialised as UTF-8.
#include <string>
#include <vector>

class word_import_log;

struct docx_record {
  enum kind_t { ole_equation = 0, picture = 1, office_math = 2 };
  kind_t kind = ole_equation;
  std::string prog_id;
  std::string object_id;
  std::string image_id;
  std::string omml;
  bool empty = false;  // an Office Math element without content
  // An Office Math element set aside unread: it nests past what the converter takes.
  bool nested_too_deeply = false;
};

// False (code 10) when the text is not well-formed XML or declares a document
// type (Word never writes one). An Office Math element
// that nests too deeply is set aside before the text is parsed and becomes a
// record marked so (the rest of the part still reads).
bool scan_docx_document(const std::string& xml, word_import_log& log, std::vector<docx_record>& records);

// The relationships part: Id -> Target.
class relationship_table {
 public:
  bool parse(const std::string& xml, word_import_log& log);  // false: code 10, as for the document
  bool find_target(const std::string& id, std::string& target) const;
  // Targets of the relationships whose type ends in "/" + `type` ("header", "footer"), in order.
  std::vector<std::string> targets_of_type(const std::string& type) const;

 private:
  struct relationship {
    std::string id, target, type;
  };
  std::vector<relationship> targets_;
};
