/*
 * Keeps the process-wide speech service in one function-local slot, whose factory makes an
 * espeak_speech, and sends get, set and reset through it.
 */
#include "app/speech_service.h"

#include "platform/service_slot.h"
#include "platform/wx/espeak_speech.h"

namespace {

vq::platform::service_slot<speech_service>& slot() {
  static vq::platform::service_slot<speech_service> s(
      []() -> std::unique_ptr<speech_service> { return std::make_unique<espeak_speech>(); });
  return s;
}

}  // namespace

speech_service& get_speech() { return slot().get(); }
speech_service& set_speech(std::unique_ptr<speech_service> speech) { return slot().set(std::move(speech)); }
void reset_speech() { slot().reset(); }
