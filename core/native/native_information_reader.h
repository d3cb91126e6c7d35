#pragma once
// The "\INFORMATION" block of a native text: creator, version, date, and the
// alert for texts of another format version.
class ceqn_import_mgr;

class native_information_reader {
 public:
  // Skips bytes before the first backslash, then reads the block into the
  // reader's settings. Throws 2 or 4 on malformed text.
  static void read(ceqn_import_mgr& reader);
  // Asks whether to keep checking when the text's version differs from 570
  // and the user setting "AlertDiffFormat" is on (never while quiet).
  static void version_alert(ceqn_import_mgr& reader);

 private:
  static void invalid_format(ceqn_import_mgr& reader);
};
