#pragma once
// The MathType reader: MTEF (versions 1 to 6) bare or in one of its carriers
// (MathType's text form, a PICT picture, a Windows metafile with or without
// the placeable header) into a conversion tree, written out as native text.
// Construct with the import settings, ReadMathType, then OutputVqf.
//
// Record readers answer 1 (a record was read), 0 (an END, or the end of the
// data) or -1 (an error was reported); a -1 ends the whole read. Readers take
// a build flag: with false they only parse, and their parent is null.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/readers/common/foreign_reader.h"

class CMlBase;
class CMlTemplate;

class CMlMathType : public foreign_reader {
 public:
  // The carriers the bytes can come in.
  enum container_kind : int32_t {
    k_not_recognised = 0,
    k_text_form = 1,
    k_pict = 2,
    k_placeable_metafile = 3,
    k_plain_metafile = 4,
    k_raw_mtef = 6,
  };

  explicit CMlMathType(const ImportSettings& settings);
  ~CMlMathType() override;

  bool ReadMathType(const uint8_t* bytes, int32_t length);
  bool OutputVqf(std::string& out);

  // --- Carriers (the data stays until Read_mt consumes it) --------------------
  bool ExtractMTEF(const uint8_t* bytes, int32_t length);
  int32_t GetContainerKind() const { return container_kind_; }
  const std::vector<uint8_t>& GetData() const { return data_; }

  // What a template reader gets from its frame.
  struct template_call {
    int32_t depth = 0;
    int32_t options = 0;
    int32_t selector = 0;
    int32_t variation = 0;
    int32_t template_options = 0;
    CMlAttribute attribute;  // the template attribute, running through its slots
    CMlTemplate* parent = nullptr;
    bool build = false;
  };

 private:
  // --- Carriers ---------------------------------------------------------------
  void DetectFormat();
  bool ExtractMTData();
  bool ReadEncoded();
  bool ReadPICT();
  bool ReadWMF();
  bool ReadRawMTEF();

  // --- Frame ------------------------------------------------------------------
  bool Read_mt();
  void GatherTopLevel();

  // --- Reading primitives over the data; a read past the end gives 0 ---------
  uint8_t ReadByte();
  int32_t ReadSigned() { return static_cast<int8_t>(ReadByte()); }
  uint8_t PeekByte(int64_t offset) const;
  void SkipBytes(int64_t count) { position_ += count; }
  int64_t GetPosition() const { return position_; }
  int64_t GetLength() const { return static_cast<int64_t>(data_.size()); }
  void SetPosition(int64_t position) { position_ = position; }
  bool AtEnd() const { return position_ >= GetLength(); }
  uint16_t ReadEscapedCount();
  int32_t ReadNibble();
  uint16_t ReadWord();  // 16 bits, low byte first
  std::string ReadZeroTerminated(size_t limit);

  // --- Record stream (both generations) ---------------------------------------
  int Read_v5_equation(const CMlAttribute& attribute, CMlTemplate* root);
  int Read_v3_equation(const CMlAttribute& attribute, CMlTemplate* root);
  int Read_v5_object_list(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v3_object_list(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v5_element(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v3_element(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  // Modifier records of either generation (errors at "Read_v5_attribute").
  int Read_v5_attributes(CMlAttribute& attribute, bool build);
  int Read_v5_attributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller);
  int Read_v3_attributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller);
  int Skip_v5_elements(int32_t count);
  int Skip_v3_elements(int32_t count);
  // The generation's own reader of each of the above.
  int ReadObjectList(int32_t depth, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int ReadElement(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int ReadAttributeOfElement(CMlAttribute& attribute, CMlBase* node, bool to_node, bool to_caller);
  int SkipElements(int32_t count);

  // One record of either generation, after its tag (options from the v5
  // option byte or the v3 tag).
  int ReadLine(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int ReadPile(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int ReadMatrix(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int ReadEmbell(int32_t options, const CMlAttribute& attribute, CMlTemplate* parent, bool build, bool placeholder);
  int Read_v5_line(const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v5_pile(const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v5_matrix(const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v5_embell(const CMlAttribute& attribute, CMlTemplate* parent, bool build, bool placeholder);
  bool IsEndTag(uint8_t tag) const { return (generation_ == 3 ? (tag & 0x0F) : tag) == 0; }
  // Raises the depth for a composite record; false (reported at `location`)
  // when records nest deeper than a tree may.
  bool EnterComposite(const char* location);
  const char* Location(const char* v5, const char* v3) const { return generation_ == 3 ? v3 : v5; }

  // --- Modifier and definition records ----------------------------------------
  int ReadModifier(int32_t type, CMlAttribute& attribute, bool build);
  void ReadRuler();
  void Read_size(CMlAttribute& attribute);
  double GetSizeInUnit(int32_t size_class, int32_t unit, double full) const;
  void SetSize(CMlAttribute& attribute, double points) const;
  int Read_v5_font_def();
  int Read_v3_font_def();
  void Read_v5_font_style_def(CMlAttribute& attribute, bool build);
  int Read_v5_color_def();
  int Read_v5_color(CMlAttribute& attribute, bool build);
  void Read_v5_eqn_prefs();
  void ReadDimension();
  void Read_nudge(CMlAttribute& attribute);

  // --- Characters -------------------------------------------------------------
  int Read_v5_char(const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v3_char(const CMlAttribute& attribute, CMlTemplate* parent, bool build, int32_t options);
  bool CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateCharacter(int32_t code, const CMlAttribute& attribute, CMlTemplate* parent);
  bool CreateLegacyCharacter(int32_t code, CMlAttribute& attribute, CMlTemplate* parent);
  // A character given by its code point: a character the editor shows, or the
  // warning that it was replaced. Format controls (U+2061 and its kin) draw
  // nothing; a surrogate pair is one character (its first half waits for the
  // second); a styled letter is the letter in its style.
  bool CreateCodePoint(int32_t code, const CMlAttribute& attribute, CMlTemplate* parent);
  // A version-3 character of a Greek or symbol face.
  bool CreateV3FaceCharacter(int32_t typeface, int32_t code, const CMlAttribute& attribute, CMlTemplate* parent);
  // A symbol of a symbol face by the generation's table; the warning "Symbol" when none.
  bool CreateFaceSymbol(int32_t number, const CMlAttribute& attribute, CMlTemplate* parent);
  int32_t FindV5FaceSymbol(int32_t typeface, int32_t font_position, bool has_position, int32_t code) const;
  int32_t FindV3FaceSymbol(int32_t typeface, int32_t low, int32_t high) const;
  CMlTemplate* Read_v5_EmbellFromCharOption(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  CMlTemplate* Read_v3_EmbellFromCharOption(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  CMlTemplate* ReadEmbellishmentsOfCharacter(CMlAttribute& attribute, CMlTemplate* parent, bool build);
  // Consumes a character's embellishment list and its END.
  int SkipEmbellishments(const CMlAttribute& attribute);

  // --- Templates --------------------------------------------------------------
  int Read_v5_tmpl(const CMlAttribute& attribute, CMlTemplate* parent, bool build);
  int Read_v3_tmpl(const CMlAttribute& attribute, CMlTemplate* parent, bool build, int32_t options);
  int Dispatch_v5_template(template_call& t);
  int Dispatch_v3_template(template_call& t);
  // Shared steps of the template readers.
  template <class Node>
  Node* AddNode(template_call& t, Node* node);
  int Slot(template_call& t, CMlTemplate* box);
  int CharacterToNode(template_call& t, CMlBase* node);
  int CharacterToCaller(template_call& t, CMlAttribute& out);
  int SkipCharacter(template_call& t);
  int WarnAndSkip(const char* subject, int32_t count);
  // The delimiter the next template character draws, read ahead without
  // moving: its glyph code, k_empty_delimiter for a character of code 0, or
  // k_unknown_delimiter (no character, or no glyph for it).
  static constexpr int32_t k_empty_delimiter = -2;
  static constexpr int32_t k_unknown_delimiter = -1;
  int32_t PeekDelimiterCode();
  // Reads the elements left before the END of a template's list (a writer
  // that put more there than its selector has), then the END.
  int FinishTemplate(int32_t depth, const char* location);
  int ReadFence(template_call& t, int32_t left, int32_t right, bool has_left, bool has_right);
  int ReadBraKet(template_call& t, bool left, bool right);
  int ReadOperatorScript(template_call& t, int32_t kind, bool lower, bool upper);
  int ReadBigOperator(template_call& t, int32_t symbol, int32_t kind, bool lower, bool upper);
  int ReadUnderOver(template_call& t, int32_t kind, int32_t value, int32_t slots_and_characters);
  CMlAttribute LimitsAttribute(const CMlAttribute& attribute) const;

  int Read_v5_ParBoxClass(int32_t left, int32_t right, template_call& t);
  int Read_v5_templ_interval(template_call& t);
  int Read_v5_templ_root(template_call& t);
  int Read_v5_templ_fract(template_call& t);
  int Read_v5_templ_ubar(template_call& t);
  int Read_v5_templ_obar(template_call& t);
  int Read_v5_templ_arrow(template_call& t);
  int Read_v5_templ_integ(template_call& t);
  int Read_v5_BigOpBoxClass(int32_t symbol, template_call& t);
  int Read_v5_templ_intop(template_call& t);
  int Read_v5_templ_sumop(template_call& t);
  int Read_v5_templ_lim(template_call& t);
  int Read_v5_HFenceBoxClass(int32_t over_kind, int32_t under_kind, template_call& t);
  int Read_v5_templ_ldiv(template_call& t);
  int Read_v5_templ_sub(template_call& t);
  int Read_v5_templ_sup(template_call& t);
  int Read_v5_templ_subsup(template_call& t);
  int Read_v5_templ_dirac(template_call& t);
  int Read_v5_templ_vec(template_call& t);
  int Read_v5_HatBoxClass(int32_t kind, template_call& t);
  int Read_v5_templ_strike(template_call& t);
  int Read_v5_templ_box(template_call& t);

  int Read_v3_ParBoxClass(int32_t left, int32_t right, template_call& t);
  int Read_v3_templ_root(template_call& t);
  int Read_v3_templ_fract(template_call& t);
  int Read_v3_templ_script(template_call& t);
  int Read_v3_templ_ubar(template_call& t);
  int Read_v3_templ_obar(template_call& t);
  int Read_v3_templ_larrow(int32_t arrow_kind, template_call& t);
  int Read_v3_templ_integ(int32_t sign_set, int32_t count, template_call& t);
  int Read_v3_HFenceBoxClass(int32_t node_kind, int32_t brace_kind, template_call& t);
  int Read_v3_BigOpBoxClass(int32_t symbol, template_call& t);
  int Read_v3_templ_lim(template_call& t);
  int Read_v3_templ_ldiv(template_call& t);
  int Read_v3_templ_slfract(template_call& t);
  int Read_v3_templ_intop(template_call& t);
  int Read_v3_templ_sumop(template_call& t);
  // 0 when the script's limit is not a lone accent character (nothing read).
  int Read_v3_accent_script(template_call& t, bool under);
  int Read_v3_templ_lscript(template_call& t);
  int Read_v3_templ_dirac(template_call& t);
  int Read_v3_templ_uarrow(template_call& t);
  int Read_v3_templ_oarrow(template_call& t);
  int Read_v3_templ_oarc(template_call& t);

  struct color_definition {
    int32_t index = 0;
    uint32_t rgb = 0;
  };
  struct font_definition {
    int32_t first = 0;
    std::string name;
  };

  std::string_view input_;  // the caller's bytes, during ExtractMTEF only
  int32_t container_kind_ = k_not_recognised;
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
  int32_t depth_ = 0;
  int32_t generation_ = 5;  // 3 or 5: which record grammar the data follows
  double full_size_ = 0;
  std::vector<color_definition> color_definitions_;
  std::vector<font_definition> font_definitions_;
  int32_t pending_high_surrogate_ = 0;
  // Version 3: the style a FONT record gave the variable typeface, -1 none.
  int32_t v3_variable_style_ = -1;
  bool nibble_half_ = false;
  uint8_t nibble_byte_ = 0;
};
