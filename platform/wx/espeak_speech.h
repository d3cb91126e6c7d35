#pragma once
// The voice of espeak-ng, started on first use and stopped with the object.
#include "app/speech_service.h"

class espeak_speech : public speech_service {
 public:
  espeak_speech() = default;
  ~espeak_speech() override;
  bool available() override;
  bool speak(std::string_view text) override;

 private:
  bool start();
  int state_ = 0;  // 0 not tried, 1 running, -1 unavailable
};
