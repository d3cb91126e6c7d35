#pragma once
// The host session the plug-in was given when it was loaded, and small helpers
// over it used everywhere in the plug-in.
#include <string>

#include "plugin/host/IHostSession.h"
#include "plugin/host/IPMUnknown.h"
#include "plugin/host/PMString.h"

class IDataBase;

// Null before the plug-in is initialised and after it terminated.
IHostSession* vq_session();
void set_vq_session(IHostSession* session);

// The host's translation of a string key.
std::string translate(const std::string& key);
// An information alert with the translation of a key.
void alert_key(const char* key);
void alert_text(const std::string& text);
// The front document; null when none is open.
IDataBase* front_document();
// The plug-in's suite of the current selection, with a reference; null when none.
class IVQSuite;
host_ptr<IVQSuite> active_suite();
