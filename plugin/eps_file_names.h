#pragma once
// Names of new EPS files: date-and-time names ("EQ-MMDD-hhmmss.eps", the
// seconds raised while a name is taken) or the preference's pattern with its
// tokens ({DOCNAME}, {Y}, {Y2}, {M}, {M2}, {D}, {D2}, {H}, {H2}, {m}, {m2}, {S},
// {S2}, {#n}).
#include <string>

#include "plugin/host/HostTypes.h"

class IDataBase;

// A name not yet taken in the folder; empty when every candidate is taken.
// {DOCNAME} is the name of the given document (the front one by default).
std::string make_eps_file_name(const std::string& folder);
std::string make_eps_file_name(const std::string& folder, IDataBase* doc);
// The tokens of a pattern replaced for a document name and a clock reading
// (the counter field is left alone).
std::string expand_name_pattern(const std::string& pattern, const std::string* document_name, const GlobalTime& t);
