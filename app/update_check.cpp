/*
 * Asks a server for its version document and turns the outcome into a message for the user.
 * fetch_version_info downloads the answer and hands it to parse_version_document, which picks the
 * product entry for one platform and fills a version_info. update_message then compares that with
 * the running build's identity and chooses the text from the string table. Failures travel as an
 * update_status: no_connection when the download fails, no_entry when the answer yields no
 * complete entry.
 */
#include "app/update_check.h"

#include <cstdlib>
#include <memory>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>

#include "app/string_table.h"
#include "app/web_get_client.h"
#include "convert/tree/xml/xml_guarded_parser.h"
#include "platform/number_format.h"

namespace {

namespace xc = xercesc;

// Xerces is set up for the life of one parse (the calls nest).
struct xerces_scope {
  xerces_scope() { xc::XMLPlatformUtils::Initialize(); }
  ~xerces_scope() { xc::XMLPlatformUtils::Terminate(); }
};

// transcode allocates its result, which has to go back through XMLString::release, hence the copy.
// Null input gives an empty text.
std::string utf8(const XMLCh* s) {
  if (!s) return {};
  char* t = xc::XMLString::transcode(s);
  std::string out = t ? t : "";
  xc::XMLString::release(&t);
  return out;
}

// A missing attribute reads as empty text, so it does not match a non-empty platform or product.
std::string attribute(const xc::DOMElement* e, const char* name) {
  XMLCh* n = xc::XMLString::transcode(name);
  std::string v = utf8(e->getAttribute(n));
  xc::XMLString::release(&n);
  return v;
}

// The first text child of an element, or empty.
std::string first_text(const xc::DOMNode* e) {
  for (const xc::DOMNode* c = e->getFirstChild(); c; c = c->getNextSibling()) {
    if (c->getNodeType() == xc::DOMNode::TEXT_NODE) return utf8(c->getNodeValue());
  }
  return {};
}

void read_product(const xc::DOMNode* product, version_info& out) {
  for (const xc::DOMNode* c = product->getFirstChild(); c; c = c->getNextSibling()) {
    if (c->getNodeType() != xc::DOMNode::ELEMENT_NODE) continue;
    const std::string name = utf8(c->getNodeName());
    if (name == "version") {
      out.version = std::atoi(first_text(c).c_str());
    } else if (name == "build") {
      out.build = std::atoi(first_text(c).c_str());
    } else if (name == "releasedate") {
      const std::string d = first_text(c);
      // Digits 1-2 are the month, 3-4 the day and 5-8 the year. A shorter text leaves the date
      // unset, and the entry then counts as incomplete.
      if (d.size() >= 8) {
        out.month = std::atoi(d.substr(0, 2).c_str());
        out.day = std::atoi(d.substr(2, 2).c_str());
        out.year = std::atoi(d.substr(4, 4).c_str());
      }
    }
  }
}

}  // namespace

update_server configured_update_server() {
  update_server s;
  const char* env = std::getenv("VQ_UPDATE_SERVER");
  if (!env || !*env) return s;
  const std::string v = env;
  // The last colon separates the port. "myhost:8080" sets both parts; "myhost:70000" or
  // "myhost:abc" sets the host and keeps the default port.
  const std::size_t colon = v.rfind(':');
  if (colon == std::string::npos) {
    s.host = v;
    return s;
  }
  const long port = std::strtol(v.c_str() + colon + 1, nullptr, 10);
  s.host = v.substr(0, colon);
  if (port > 0 && port <= 65535) s.port = static_cast<std::uint16_t>(port);
  return s;
}

update_status parse_version_document(std::string_view answer, std::string_view platform,
                                     std::string_view product, version_info& out) {
  out = version_info{};
  // Whatever comes before the XML declaration is skipped; an answer without a declaration is
  // no_entry.
  const std::size_t start = answer.find("<?xml");
  if (start == std::string_view::npos) return update_status::no_entry;
  const std::string xml(answer.substr(start));
  // The answer comes from the network: held to the limits of every document.
  const xml_parse_plan plan = plan_xml_parse(xml);
  if (plan.refused()) return update_status::no_entry;
  const std::string& text = plan.text_for(xml);
  // Must outlive the parser and its document: Terminate may run only after they are destroyed,
  // which the inner block ensures.
  xerces_scope scope;
  {
    // Declared before the parser, which keeps only a pointer to it.
    xc::SecurityManager security;
    security.setEntityExpansionLimit(k_xml_entity_expansion_limit);
    guarded_xml_parser<xc::XercesDOMParser> parser;
    parser.allow_internal_subset(plan.keeps_internal_subset);
    parser.setSecurityManager(&security);
    parser.setValidationScheme(xc::XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    // This and the next line keep the parser from loading an external DTD or opening external
    // entities by default.
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    xc::HandlerBase errors;
    // HandlerBase throws on a fatal error, so malformed XML ends in the catch below.
    parser.setErrorHandler(&errors);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "version");
    try {
      parser.parse(source);
    } catch (...) {
      return update_status::no_entry;
    }
    const xc::DOMDocument* doc = parser.getDocument();
    const xc::DOMElement* root = doc ? doc->getDocumentElement() : nullptr;
    if (!root) return update_status::no_entry;
    for (const xc::DOMNode* c = root->getFirstChild(); c; c = c->getNextSibling()) {
      if (c->getNodeType() != xc::DOMNode::ELEMENT_NODE || utf8(c->getNodeName()) != "product") continue;
      const auto* e = static_cast<const xc::DOMElement*>(c);
      if (attribute(e, "os") != platform || attribute(e, "name") != product) continue;
      read_product(c, out);
      break;  // only the first matching product
    }
  }
  // -1 marks a value that was not read. One missing value makes the whole entry no_entry, though
  // out may then be partly filled.
  const bool complete = out.version != -1 && out.build != -1 && out.year != -1 && out.month != -1 &&
                        out.day != -1;
  return complete ? update_status::found : update_status::no_entry;
}

bool fetch_version_answer(const update_server& server, std::string& answer) {
  web_get_client client(server.host, server.port);
  if (!client.connect(server.timeout)) return false;
  const bool ok = client.get(std::string(k_version_path), answer);
  client.close();
  return ok;
}

update_status fetch_version_info(const update_server& server, std::string_view platform,
                                 std::string_view product, version_info& out) {
  // Cleared here too, so a failed connection does not leave the caller's old values in out.
  out = version_info{};
  std::string answer;
  if (!fetch_version_answer(server, answer)) return update_status::no_connection;
  return parse_version_document(answer, platform, product, out);
}

std::optional<std::string> update_message(update_status status, const version_info& info, bool automatic) {
  const std::string version(build_identity::version_text);
  const std::string date(build_identity::release_date);
  switch (status) {
    // Both failures are reported even for an automatic check.
    case update_status::no_connection: return load_string(57509);
    case update_status::no_entry: return load_string(57510);
    case update_status::found: break;
  }
  // The build number decides only between equal versions; a higher version wins even with a lower
  // build.
  const bool newer = info.version > build_identity::version ||
                     (info.version == build_identity::version && info.build > build_identity::build);
  if (newer) {
    // The version is held in hundredths: 250 prints as v2.50. The arguments must keep the order of
    // the placeholders.
    return vq::platform::format_printf("%sv%.2f%s%02d/%02d/%04d%s\n\n   (%s %s, %s %s)\n\n%s\n", load_string(57506).c_str(),
                  info.version / 100.0, load_string(57507).c_str(), info.month, info.day, info.year,
                  load_string(57508).c_str(), load_string(57512).c_str(), version.c_str(),
                  load_string(57513).c_str(), date.c_str(), load_string(57514).c_str());
  }
  // An automatic check stays silent when there is nothing newer; one started by the user gets an
  // answer.
  if (automatic) return std::nullopt;
  return vq::platform::format_printf("%s\n\n   (%s %s, %s %s)\n", load_string(57505).c_str(), load_string(57512).c_str(),
                version.c_str(), load_string(57513).c_str(), date.c_str());
}

std::string update_caption(std::string_view app_title) { return std::string(app_title) + load_string(57511); }
