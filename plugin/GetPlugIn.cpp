// The library's only export: the plug-in object the host asks for after
// loading it.
#include "plugin/VQRegistrations.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

class VQPlugIn final : public IPlugIn {
 public:
  const std::vector<ImplementationRegistration>& Registrations() const override { return plugin_registrations(); }
  const PlugInResources& Resources() const override { return plugin_resources(); }
  void Initialize(IHostSession* session) override {
    reset_globals();
    set_vq_session(session);
  }
  void Terminate() override {
    globals().jobs.release_all_jobs();
    set_vq_session(nullptr);
    reset_globals();
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() {
  static VQPlugIn plugin;
  return &plugin;
}
