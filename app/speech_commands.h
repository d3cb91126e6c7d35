#pragma once
// Speaking the equation (the system voice or a text-to-speech web page) and
// asking the Wolfram Alpha query page about it.
#include <string>
#include <string_view>

#include "app/command_table.h"

class ceqn_editor;
class document_host;
class editor_port;

class speech_commands {
 public:
  speech_commands(editor_port& port, document_host& host) : port_(port), host_(host) {}
  void add_to(command_table& table);

  void OnSpeak();
  void OnWebQuery();

 private:
  ceqn_editor& ed() const;
  void show_conversion_error();

  editor_port& port_;
  document_host& host_;
};

// Text made safe for the query part of an address: every byte except the
// unreserved letters, digits and "-._~" as %XX.
std::string percent_encode(std::string_view text);

inline constexpr const char* k_no_voice_message =
    "Built-in TTS Engine is not available on this computer.\n\nPlease install a TTS engine and try again.\nOr, "
    "you may use an internet based TTS service from\n  File -> Import/Export Options dialog: Speech tab.";
