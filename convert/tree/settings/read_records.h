#pragma once
// The records one read builds (header, settings, tree) and the scope that
// makes its settings the current ones. The native-text readers and the
// foreign-format readers start every read the same way.
#include <memory>

class CMlInformation;
class CMlPreference;
class CMlTopEquation;
class current_preference_scope;

// Drops the scope first, so it never names a deleted record, then the tree and
// the records of the previous read, and makes fresh empty ones (no scope).
void renew_read_records(std::unique_ptr<current_preference_scope>& scope,
                        std::unique_ptr<CMlInformation>& information, std::unique_ptr<CMlPreference>& preference,
                        std::unique_ptr<CMlTopEquation>& root);
