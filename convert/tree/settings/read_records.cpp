/*
 * Empties the four owners a reader holds and refills three of them, so that a read starts with
 * nothing left from the one before.
 */
#include "convert/tree/settings/read_records.h"

#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"

void renew_read_records(std::unique_ptr<current_preference_scope>& scope,
                        std::unique_ptr<CMlInformation>& information, std::unique_ptr<CMlPreference>& preference,
                        std::unique_ptr<CMlTopEquation>& root) {
  scope.reset();
  root.reset();
  preference.reset();
  information.reset();
  // Until the caller opens a scope on the new preference, current_preference stays what the old
  // scope restored.
  information = std::make_unique<CMlInformation>();
  preference = std::make_unique<CMlPreference>();
  root = std::make_unique<CMlTopEquation>();
}
