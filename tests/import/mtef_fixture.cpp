/*
 * Runs the MTEF import on binary data (the 0 argument) and returns native text for tests to
 * compare. Failures in content() come back as markers starting with "<", which tests can also
 * search for.
 */
#include "tests/import/mtef_fixture.h"

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "import/mtef/mtef_import.h"

std::string MtefTest::whole(const bytes& data) {
  std::string out;
  if (!import_mtef(data.data(), static_cast<int64_t>(data.size()), 0, out)) return "";
  return out;
}

std::string MtefTest::content(const bytes& data) {
  std::string out;
  if (!import_mtef(data.data(), static_cast<int64_t>(data.size()), 0, out)) return "<fails>";
  if (out.empty()) return "<none>";
  const std::string head = "\\CONTENT{";
  const size_t at = out.find(head);
  if (at == std::string::npos || out.back() != '}') return "<unframed>";
  ceqn doc;
  if (!read_native_document(doc, out)) return "<unreadable> " + out.substr(at);
  // The final 1 leaves out the brace that closes the content block.
  return out.substr(at + head.size(), out.size() - at - head.size() - 1);
}
