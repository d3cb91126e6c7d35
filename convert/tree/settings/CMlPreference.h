#pragma once
// The converter's copy of an equation's typographic settings: set names,
// character styles, sizes, spacings, fonts, colours and switches. Native-text
// readers fill it from "\SETTING"; foreign-format readers load built-in
// defaults, extend it while reading and write it back as "\SETTING".
#include <cstdint>
#include <string>
#include <vector>

struct ImportSettings;

class CMlPreference {
 public:
  struct Style {
    int32_t index = 0;
    std::string font_name;
    int32_t flags = 0;  // 2 bold, 4 italic in defaults; native "\STYLE" flags 1 bold, 2 italic
  };
  struct Size {
    int32_t index = 0;
    int32_t unit = 2;  // 1 percent, 2 points, 3 Q, 4 mm, 5 inches, 6 picas
    double size = 0;
  };
  struct Spacing {
    int32_t values[3] = {0, 0, 0};
  };
  struct Font {
    int32_t index = 0;
    std::string name;
  };
  struct Color {
    int32_t index = 0;
    std::string name;
    double red = 0, green = 0, blue = 0;  // 0-1 on Windows, 0-65535 on Mac
    double fourth = 1.0;
    friend bool operator==(const Color&, const Color&) = default;
  };

  CMlPreference() = default;

  void LoadDefaults(int platform, int creator_version);

  void AddSetName(const std::string& name) {
    ++revision_.value;
    set_names_.push_back(name);
  }
  void AddStyle(const Style& style) {
    ++revision_.value;
    styles_.push_back(style);
  }
  void AddSize(const Size& size) {
    ++revision_.value;
    sizes_.push_back(size);
  }
  void AddSpacing(const Spacing& spacing) {
    ++revision_.value;
    spacings_.push_back(spacing);
  }
  void AddVqFont(const Font& font) {
    ++revision_.value;
    vq_fonts_.push_back(font);
  }
  void AddFont(const Font& font) {
    ++revision_.value;
    fonts_.push_back(font);
  }
  void AddColor(const Color& color) {
    ++revision_.value;
    colors_.push_back(color);
  }

  bool GetStyle(int32_t index, Style& out) const;
  bool GetSize(int32_t index, Size& out) const;
  bool FindSize(int32_t index, Size& out) const { return GetSize(index, out); }
  // Size of the first record with the index and its unit text ("%", "pt",
  // "q", "mm", "inch", "pc"). Another unit gives "pt" and false; a missing
  // index reports error 3 at "CMlPreference::GetFontSize" and gives false.
  bool GetFontSize(int32_t index, double& size, std::string& unit) const;
  bool GetColorRecord(int32_t index, Color& out) const;
  bool HasColorIndex(int32_t index) const;
  bool HasFontIndex(int32_t index) const;
  // The colour as 0x00RRGGBB (black when the index is missing); always true.
  bool GetColor(int32_t index, uint32_t& rgb, int platform) const;
  // Index of the colour; when missing and `add` is 1, a "Color %d" record
  // with the first free index from 128 is added. -1 otherwise.
  int32_t FindOrAddColor(uint32_t rgb, int add, int platform);
  // Index of the colour a box fills its background with: 2 or more, as 0 and
  // 1 fill nothing (black has an index of its own beside index 0); added as
  // FindOrAddColor adds one.
  int32_t FindOrAddFillColor(uint32_t rgb, int platform);
  // Index of the font name; when missing and `add` is 1, added with the first
  // free index from 0. -1 otherwise.
  int32_t FindOrAddFont(const std::string& name, int add);
  // Style records 7, 17 and 27 take the font "Times New Roman".
  void SetTextStyleFont(int platform, int creator_version);

  // LaTeX document size (10, 11 or 12 points) from size 0.
  void SetLatexDocumentSize();
  void SetLatexPointSize() { SetLatexDocumentSize(); }
  int32_t GetLatexDocumentSize() const { return latex_document_size_; }
  std::string GetLatexSizeCommand(double size) const;
  std::string GetScriptStyleCommand(double size) const;
  // Length of the size command at `position` (0 when none) and its size in points.
  int ParseLatexSizeCommand(const std::string& text, size_t position, double& size) const;
  // The records LoadDefaults gives an empty preference of the platform and version.
  static const CMlPreference& Defaults(int platform, int creator_version);
  int MatchLatexSize(const std::string& text, size_t position, double& size) const {
    return ParseLatexSizeCommand(text, position, size);
  }

  // The "\SETTING" block, LF line ends.
  std::string GenerateVqf(const ImportSettings& settings) const;

  const std::vector<std::string>& GetSetNames() const { return set_names_; }
  const std::vector<Style>& GetStyles() const { return styles_; }
  const std::vector<Size>& GetSizes() const { return sizes_; }
  const std::vector<Spacing>& GetSpacings() const { return spacings_; }
  const std::vector<Font>& GetVqFonts() const { return vq_fonts_; }
  const std::vector<Font>& GetFonts() const { return fonts_; }
  const std::vector<Color>& GetColors() const { return colors_; }

  // Grows with every change of the records, an assignment included (which
  // does not copy it): whoever lends a record out sees whether it came back
  // as it went.
  uint32_t Revision() const { return revision_.value; }

 private:
  // The colour's index among those from `lowest` on; added when missing and `add` is 1.
  int32_t FindOrAddColorFrom(uint32_t rgb, int add, int platform, int32_t lowest);
  // True while no record list holds anything: the kept defaults can be copied in whole.
  bool holds_no_records() const;
  static CMlPreference default_records(int platform, bool old_windows);
  void AppendDefaults(int platform, bool old_windows);
  std::string WriteSettingBlock(const ImportSettings& settings) const;
  const int32_t* LatexThresholds() const;

  std::vector<std::string> set_names_;
  std::vector<Style> styles_;
  std::vector<Size> sizes_;
  std::vector<Spacing> spacings_;
  std::vector<std::vector<int32_t>> gap_rows_;
  std::vector<double> radical_;
  std::vector<Font> vq_fonts_;
  std::vector<Font> fonts_;
  std::vector<std::vector<int32_t>> parameter_records_;
  std::vector<Color> colors_;
  std::vector<int32_t> background_colors_;
  std::vector<int32_t> sum_options_;
  std::vector<int32_t> integral_options_;
  std::vector<int32_t> show_baseline_options_;
  int32_t latex_document_size_ = 11;

  struct revision_count {
    uint32_t value = 0;
    revision_count() = default;
    revision_count(const revision_count&) {}
    revision_count& operator=(const revision_count&) {
      ++value;
      return *this;
    }
  };
  revision_count revision_;
};
