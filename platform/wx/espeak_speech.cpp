/*
 * Speaks through espeak-ng, which is set up on the first request. The outcome is remembered,
 * failure included, so a failed start is not tried again; new text cuts off what is still being
 * spoken.
 */
#include "platform/wx/espeak_speech.h"

#include <string>

#include <espeak-ng/speak_lib.h>

espeak_speech::~espeak_speech() {
  if (state_ == 1) {
    espeak_Cancel();
    espeak_Terminate();
  }
}

bool espeak_speech::start() {
  if (state_ == 0) {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0);
    state_ = rate > 0 && espeak_SetVoiceByName("en") == EE_OK ? 1 : -1;
  }
  return state_ == 1;
}

bool espeak_speech::available() { return start(); }

bool espeak_speech::speak(std::string_view text) {
  if (!start()) return false;
  espeak_Cancel();
  // The copy supplies the terminating NUL, which the size + 1 below counts.
  const std::string copy(text);
  // espeak copies the text into its queue before this call returns.
  return espeak_Synth(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                      nullptr) == EE_OK;
}
