#pragma once
// The header of the native text a conversion writes: which converter made it
// and which creator version it claims. The version decides the highest symbol
// number and the native forms the writers may use.
#include <cstdint>
#include <string>

struct ImportSettings;

class CMlInformation {
 public:
  CMlInformation() = default;

  // Keeps the platform (0 Windows, 1 Mac) and the text; the first three digits
  // of the text (padded with 0) give the creator version. False when no row of
  // the platform's version table applies.
  bool ParseVersion(int platform, const std::string& version_text);
  // Keeps both and derives the version text (8.42; 3.7.0 for Windows below 372).
  bool SetVersion(int platform, int creator_version);

  int GetPlatform() const { return platform_; }
  int16_t GetVersion() const { return version_; }
  int16_t GetMaxSymbolNumber() const { return max_symbol_; }
  const std::string& GetVersionText() const { return version_text_; }
  const std::string& GetVersionName() const { return version_name_; }

  // The "\INFORMATION" block, LF line ends, dated by the process clock.
  std::string GenerateVqf(const ImportSettings& settings) const;

 private:
  bool LookUpVersion();

  uint16_t platform_ = 0;
  std::string version_text_;
  int16_t version_ = 0;
  int16_t max_symbol_ = -1;
  std::string version_name_;
  std::string explanation_;
};

// Default East Asian font of a run-time locale name ("Japanese_Japan.932",
// "Korean_Korea.949"); empty for any other locale.
std::string get_default_font_windows(const std::string& locale_name);
std::string get_default_font_mac(const std::string& locale_name);
