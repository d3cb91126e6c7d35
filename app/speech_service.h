#pragma once
// Speaking text with the system's voice, behind one process-wide accessor that
// tests replace. A new text cuts short what is being spoken.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class speech_service {
 public:
  virtual ~speech_service() = default;
  // False when there is no voice on this computer.
  virtual bool available() = 0;
  // Stops what is being spoken, then speaks the text without waiting for it.
  virtual bool speak(std::string_view text) = 0;
};

class recording_speech : public speech_service {
 public:
  bool available() override { return has_voice; }
  bool speak(std::string_view text) override {
    spoken.emplace_back(text);
    return has_voice;
  }
  bool has_voice = true;
  std::vector<std::string> spoken;
};

speech_service& get_speech();
speech_service& set_speech(std::unique_ptr<speech_service> speech);
// Back to espeak-ng.
void reset_speech();
