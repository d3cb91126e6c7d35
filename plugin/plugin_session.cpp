/*
 * Keeps the single host session pointer that the rest of the plug-in reaches through vq_session().
 * The helpers here check it first, so without a session they do nothing or return an empty result,
 * while translate() hands back the key unchanged.
 */
#include "plugin/plugin_session.h"

#include "plugin/IVQSuite.h"
#include "plugin/VQIDs.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/ISelection.h"

namespace {

IHostSession* g_session = nullptr;

}  // namespace

IHostSession* vq_session() { return g_session; }

void set_vq_session(IHostSession* session) { g_session = session; }

std::string translate(const std::string& key) { return g_session ? g_session->Strings()->Translate(key) : key; }

void alert_key(const char* key) {
  if (g_session) g_session->Alerts()->InformationAlert(PMString(key, true));
}

void alert_text(const std::string& text) {
  if (g_session) g_session->Alerts()->InformationAlert(PMString(text));
}

IDataBase* front_document() { return g_session ? g_session->Documents()->FrontDocument() : nullptr; }

host_ptr<IVQSuite> active_suite() {
  if (!g_session) return {};
  // The returned host_ptr holds the reference from QuerySuite.
  return host_ptr<IVQSuite>(static_cast<IVQSuite*>(g_session->Selection()->QuerySuite(IID_IVQSUITE)));
}
