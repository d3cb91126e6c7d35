#pragma once
// The document watch: the service provider names the document signals the
// plug-in wants; the responder keeps each document's equation folder in step
// after saves, counts open documents and ends every edit job when the last one
// closes. It installs the plug-in's event handler at the first signal.
#include <string>
#include <vector>

#include "plugin/host/CActionComponent.h"

inline constexpr const char* k_doc_watch_service_name = "DocWatch Responder Service";

class DocWchServiceProvider : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  std::string GetName() override { return k_doc_watch_service_name; }
  ServiceID GetServiceID() override { return ids().front(); }
  void GetServiceIDs(std::vector<ServiceID>& out) override;
  static const std::vector<ServiceID>& ids();
};

class DocWchResponder : public CResponder {
 public:
  using CResponder::CResponder;
  ~DocWchResponder() override;
  void Respond(ISignalMgr* signal) override;

 private:
  IEventHandler* handler_ = nullptr;
};
