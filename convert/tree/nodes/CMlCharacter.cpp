/*
 * Turns one run of characters into each export format, choosing the token, the escapes and the
 * style marks from the run's text and attributes. Letters of a special alphabet take their own
 * branch in MathML, AsciiMath, query and speech, one character at a time; other runs are mostly
 * judged by their first byte. The order of the escaping steps matters, since a later step would
 * otherwise escape what an earlier one wrote. The blanks put around results with letters keep
 * neighbours in a row apart, and the box's query export relies on them.
 */
#include "convert/tree/nodes/CMlCharacter.h"

#include <cstring>
#include <vector>

#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/codepage.h"
#include "platform/number_format.h"

namespace {

// These tests cover ASCII alone and ignore the locale, so a byte above 127 is neither a letter nor
// a digit.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
char lower(char c) { return is_capital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

bool contains_letter(const std::string& text) {
  for (char c : text) {
    if (is_letter(c)) return true;
  }
  return false;
}

std::string escape_before(std::string text, const char* characters) {
  for (const char* c = characters; *c != 0; ++c) {
    // The search resumes two places on, past the new backslash and the character it protects, or
    // it would find the same character forever. In "a_b" the "_" moves from 1 to 2 and the search
    // goes on at 3. A set holding a backslash would need it first, because each character of the
    // set gets its own pass over the text.
    for (size_t pos = text.find(*c); pos != std::string::npos; pos = text.find(*c, pos + 2)) {
      text.insert(pos, 1, '\\');
    }
  }
  return text;
}

// A backslash before each byte of the set (a backslash among them), as
// escape_before writes the text.
void append_escaped(std::string& out, const std::string& text, const char* characters) {
  for (char c : text) {
    // strchr also matches the terminating zero of the set, so a zero byte in the text needs the
    // second test to go out without a backslash.
    if (std::strchr(characters, c) != nullptr && c != 0) out += '\\';
    out += c;
  }
}

std::string replace_ampersands(const std::string& text) {
  std::string result;
  for (char c : text) result += (c == '&') ? std::string("&amp;") : std::string(1, c);
  return result;
}

// The mathvariant of a letter alphabet (33 to 37) in a style (2 bold, 4 italic).
std::string alphabet_variant_name(int32_t variant, int32_t style) {
  // The sign is tested before the bits: a style of -1 has all bits set and would otherwise read as
  // bold italic.
  const bool bold = style > 0 && (style & 2) != 0;
  const bool italic = style > 0 && (style & 4) != 0;
  switch (variant) {
    case 33: return "double-struck";
    case 34: return bold ? "bold-script" : "script";
    case 35: return bold ? "bold-fraktur" : "fraktur";
    case 36:
      if (bold && italic) return "sans-serif-bold-italic";
      return bold ? "bold-sans-serif" : italic ? "sans-serif-italic" : "sans-serif";
    default: return "monospace";
  }
}

// A double-byte run (the East Asian code page, two bytes a character) as
// character references, which the document writer keeps as they are.
std::string double_byte_references(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    char16_t c = 0;
    // The increment inside the call consumes the trail byte. A lead byte that ends the run has no
    // partner and is converted alone by the other branch.
    if (vq::platform::is_dbcs_lead_byte(lead) && i + 1 < text.size()) {
      c = vq::platform::dbcs_to_unicode(static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(text[++i])));
    } else {
      c = vq::platform::dbcs_to_unicode(lead);
    }
    // A code without a Unicode value comes back as zero and is shown as a question mark, so the
    // character count is kept.
    if (c == 0) c = u'?';
    out += c == u'&' ? std::string("&amp;") : vq::platform::format_printf("&#x%x;", static_cast<unsigned>(c));
  }
  return out;
}

std::string join_words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    if (!text.empty()) text += ' ';
    text += w;
  }
  return text;
}

}  // namespace

markup_element open_token_spacing(markup_element& parent, int32_t spacing, uint8_t& content, markup_document& doc) {
  if (spacing != 4 && spacing != 5 && spacing != 6) return parent;
  markup_element wrapper = CMlBase::OpenContentWrapper(parent, content, doc);
  markup_element padded = doc.CreateElement("mpadded");
  wrapper.AppendChild(padded);
  // With a token of width w, spacing 4 gives a box of 2w with the token shifted by w/2, so half a
  // width stands on either side. Spacing 5 leaves the whole extra width after the token.
  if (spacing == 4) {
    padded.SetAttribute("lspace", ".5 width");
    padded.SetAttribute("width", "2 width");
  } else if (spacing == 5) {
    padded.SetAttribute("width", "2 width");
  } else {
    padded.SetAttribute("lspace", "1 width");
  }
  // Cleared after the wrapper is opened, because OpenContentWrapper takes the flag; the caller
  // then builds a presentation token inside the mpadded.
  content = 0;
  return padded;
}

CMlCharacter::CMlCharacter(std::string text, uint8_t word_flag, int32_t token_spacing)
    : CMlBase(cml_character), text_(std::move(text)), word_flag_(word_flag), token_spacing_(token_spacing) {}

bool CMlCharacter::IsOperatorText() const {
  // An operator name the native text gives a class of its own stood in an
  // operator ("mod", "lim"); one of the function style alone is a name.
  return Attribute().variant == k_function_style && Attribute().spacing_class != -1 && contains_letter(text_);
}

bool CMlCharacter::WritesFunctionCommand() const {
  const CMlAttribute& a = Attribute();
  if (a.mode != 1 || !is_function_name(text_)) return false;
  // The bare command leaves GenerateLatex before ApplyLatexStyle runs, so a run with any other
  // style has to take the longer path to keep its look.
  return a.style == 0 || (a.style == 1 && a.variant == k_function_style);
}

bool CMlCharacter::IsSpecialAlphabet() const {
  // The sign test keeps negative variants out, since their bit 32 may be set. The bit is also set
  // for values beyond 37, so code that indexes by variant still checks the range.
  return Attribute().mode == 1 && Attribute().variant > 0 && (Attribute().variant & 32) != 0;
}

void CMlCharacter::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += word_flag_ == 1 ? "\\W" : "\\C";
  out += GenerateVqfAttribute(settings, 0, true);
  out += '(';
  // Double-byte codes are escaped byte by byte: a trail byte of "\\" or "}"
  // would otherwise end the argument.
  append_escaped(out, text_, word_flag_ == 1 ? "\\(){}[]" : "\\,(){}[]");
  out += ')';
}

bool CMlCharacter::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                  const MathMLExportSettings& options) {
  // This must come before any look at the content flag, which it may clear.
  markup_element target = open_token_spacing(parent, token_spacing_, content, doc);
  bool color = false, size = false, style = false;
  CompareWithInherited(color, size, style, false);
  // Shared by both branches below. The caller decides whether a mathvariant is wanted; size and
  // colour are written when they differ from the inherited ones, and a size in percent is left
  // out.
  auto set_style = [&](markup_element& token, bool variant_wanted) {
    std::string variant = GetVariantText();
    if (variant_wanted && Attribute().style != 0 && !variant.empty() && options.MathMLImpMinimizeAttr == 0) {
      token.SetAttribute("mathvariant", variant);
    }
    if (size && Attribute().size > 0 && Attribute().size_unit != "%") token.SetAttribute("mathsize", GetSizeText());
    if (color && Attribute().color != 0) token.SetAttribute("mathcolor", GetColorText());
  };

  if (IsSpecialAlphabet()) {
    const int32_t variant = Attribute().variant;
    for (char c : text_) {
      // The question mark doubles as the sign for "no entity". Variants 36 and 37 have no lookup
      // here, so their letters reach the branch that names the alphabet in mathvariant.
      std::string entity = "?";
      if (variant == 33) entity = get_letter_entity(letter_alphabet::double_struck, c, options.MathMLExpEntity);
      if (variant == 34) entity = get_letter_entity(letter_alphabet::script, c, options.MathMLExpEntity);
      if (variant == 35) entity = get_letter_entity(letter_alphabet::fraktur, c, options.MathMLExpEntity);
      bool found = entity != "?";
      markup_element token = doc.CreateElement(content == 1 ? "ci" : (found ? "mo" : "mi"));
      target.AppendChild(token);
      markup_element holder = token;
      // In content markup the size and colour go on an inner "mi", and the "ci" around it stays
      // bare. Without them the holder is the token itself.
      if (content == 1 && (color || size)) {
        holder = doc.CreateElement("mi");
        token.AppendChild(holder);
      }
      if (found) {
        set_style(holder, style);
        AppendEntity(entity, doc, holder);
      } else {
        // A letter the entity tables lack keeps its alphabet by name.
        set_style(holder, false);
        // set_style was told to leave mathvariant alone, so this is the one place it is set. It is
        // written even when attributes are minimized, because the plain letter would lose its
        // alphabet without it.
        holder.SetAttribute("mathvariant", alphabet_variant_name(variant, Attribute().style));
        holder.AppendChild(doc.CreateTextNode(replace_ampersands(std::string(1, c))));
      }
    }
    return true;
  }

  // The first byte alone picks the element: "2x" becomes one "mn", and an empty run counts as 0
  // and ends as "mi".
  char first = text_.empty() ? 0 : text_[0];
  const char* name;
  if (content == 1) {
    name = is_digit(first) ? "cn" : "ci";
  } else if (is_digit(first)) {
    name = "mn";
  } else if ((first != 0 && std::string("*+-/<>").find(first) != std::string::npos) || IsOperatorText()) {
    name = "mo";
  } else {
    name = "mi";
  }
  markup_element token = doc.CreateElement(name);
  target.AppendChild(token);
  markup_element holder = token;
  if (content == 1 && (color || size || style)) {
    holder = doc.CreateElement(is_digit(first) ? "mn" : "mi");
    token.AppendChild(holder);
  }
  set_style(holder, style);
  // A double-byte run must not go through the byte-wise ampersand replacement, as a single byte
  // there need not be a whole character.
  holder.AppendChild(doc.CreateTextNode(word_flag_ == 1 ? double_byte_references(text_) : replace_ampersands(text_)));
  return true;
}

std::string CMlCharacter::GenerateLatex(const LatexExportSettings& settings) {
  if (WritesFunctionCommand()) return "\\" + text_;
  std::string escaped = text_;
  if (word_flag_ == 0) {
    // A backslash character written as itself would start a command (or end
    // the math with "\]"): it is the \backslash symbol.
    escaped.clear();
    // Done before escape_before adds backslashes of its own, which would otherwise be turned into
    // symbols too. "a\\b" becomes "a\\backslash b"; the blank ends the command word.
    for (char c : text_) escaped += c == '\\' ? std::string("\\backslash ") : std::string(1, c);
  }
  escaped = escape_before(escaped, "$%_}&#{");
  // "^" would start a superscript and "~" is a tie: the characters
  // themselves, from the text font (MediaWiki's renderer has no text-mode
  // commands: the nearest math symbols).
  const bool plain = settings.LatexKind == 0 || settings.LatexKind == 1;
  // These replacements come after the escaping because they contain braces: "\\hat{}" run through
  // escape_before would come out with its braces escaped.
  std::string literal;
  for (char c : escaped) {
    if (c == '^') {
      literal += plain ? "\\mbox{\\textasciicircum}" : "\\hat{}";
    } else if (c == '~') {
      literal += plain ? "\\mbox{\\textasciitilde}" : "\\sim ";
    } else {
      literal += c;
    }
  }
  escaped = literal;
  std::string text = ApplyLatexStyle(escaped, settings);
  // Beside a symbol, space or fence a letter could run into its command word.
  if (ParentHasChildOfKind(cml_symbol) || ParentHasChildOfKind(cml_space) || ParentHasChildOfKind(cml_fence)) {
    text = SeparateFromCommandWord(text);
  }
  return text;
}

std::string CMlCharacter::GenerateAsciiMath(const AsciiMathExportSettings&) {
  std::string result;
  if (IsSpecialAlphabet()) {
    static const char* const k_prefixes[] = {"bbb", "cc", "fr", "sf", "tt"};
    int32_t variant = Attribute().variant;
    for (char c : text_) {
      // The range test guards the table, since IsSpecialAlphabet also accepts variants outside 33
      // to 37.
      if (variant >= 33 && variant <= 37) result += k_prefixes[variant - 33];
      result += c;
    }
  } else if (!text_.empty() && is_letter(text_[0])) {
    int32_t style = Attribute().style;
    if (style == 4) {
      result = text_;
    } else if (style == 2) {
      result = "bb\"" + text_ + "\"";
    } else if (style == 6) {
      // The prefix binds to a single letter as it stands, but a longer run needs parentheses: "x"
      // gives "bbx" and "ab" gives "bb(ab)".
      result = text_.size() == 1 ? "bb" + text_ : "bb(" + text_ + ")";
    } else {
      result = is_function_name(text_) ? text_ : "\"" + text_ + "\"";
    }
  } else {
    result = text_;
  }
  // The finished text is tested, prefixes included: "5" in variant 33 becomes "bbb5" and so gets
  // its blanks although the run has no letter.
  return contains_letter(result) ? " " + result + " " : result;
}

std::string CMlCharacter::GenerateQuery(const AsciiMathExportSettings&) {
  std::string result;
  if (IsSpecialAlphabet()) {
    int32_t variant = Attribute().variant;
    for (char c : text_) {
      bool small = static_cast<unsigned char>(c) > 'Z';
      if (variant == 33) {
        // "R" in variant 33 gives "\\[DoubleStruckCapitalR]", while "r" gives "\\[DoubleStruckr]".
        result += std::string(small ? "\\[DoubleStruck" : "\\[DoubleStruckCapital") + c + "]";
      } else if (variant == 34) {
        result += std::string(small ? "\\[Gothic" : "\\[GothicCapital") + c + "]";
      } else {
        result += c;
      }
    }
  } else {
    result = text_;
  }
  // The box's query export compares against " log " with these blanks, so changing them here would
  // stop it from wrapping the argument that follows.
  return contains_letter(result) ? " " + result + " " : result;
}

std::string CMlCharacter::SpecialAlphabetSpeech(const SpeechExportSettings& settings) const {
  std::string joiner = GetSpeechJoiner(settings);
  std::vector<std::string> words;
  for (char c : text_) {
    std::string word(1, c);
    if (is_capital(c) && settings.MathSpeechReadByWord == 0) word = "capital" + joiner + std::string(1, lower(c));
    // The alphabet word goes in front of the finished word, so it comes before "capital". Only
    // variant 35 is announced.
    if (Attribute().variant == 35) word = SpaceSpeechWord("german", settings, 0) + joiner + word;
    words.push_back(word);
  }
  return join_words(words);
}

std::string CMlCharacter::GenerateCharacterSpeech(const SpeechExportSettings& settings, int& last_kind) {
  // Set before the early returns, so special alphabets, function names and empty runs all report
  // 0.
  last_kind = 0;
  if (IsSpecialAlphabet()) return SpecialAlphabetSpeech(settings);
  if (text_ != ".") {
    std::string function = get_function_speech(text_);
    if (!function.empty()) return SpaceSpeechWord(function, settings, 0);
  }
  if (text_.empty()) return {};
  // Read as signed, bytes from 128 up are negative and fall under 33, so such runs are returned
  // unspoken together with those that start with a blank or control character.
  signed char first = static_cast<signed char>(text_[0]);
  if (first < 33 || first == 127) return text_;

  std::string joiner = GetSpeechJoiner(settings);
  // The first character sets the kind and the loop can only lower it to 0. "x1" starts at 2 and
  // drops to 0 at the "1".
  int kind = is_letter(text_[0]) ? 2 : (is_digit(text_[0]) || text_[0] == '.') ? 1 : 0;
  std::vector<std::string> words;
  for (char c : text_) {
    std::string word;
    if (is_capital(c) && settings.MathSpeechReadByWord == 0) {
      word = "capital" + joiner + std::string(1, lower(c));
      kind = 0;
    } else {
      word = std::string(1, c);
      std::string spoken = text_ != "." ? get_char_speech(word) : std::string();
      if (!spoken.empty()) {
        word = SpaceSpeechWord(spoken, settings, 0);
        kind = 0;
      }
      if (kind == 2 && !is_letter(c)) kind = 0;
      if (kind == 1 && !is_digit(c) && c != '.') kind = 0;
    }
    if (Attribute().mode == 1) {
      const char* style_word = nullptr;
      // An italic letter gets no style word, while other italic characters do; bold and bold
      // italic are spoken for letters as well.
      if (Attribute().style == 4 && !is_letter(c)) style_word = "italic";
      if (Attribute().style == 2) style_word = "bold";
      if (Attribute().style == 6) style_word = "italic bold";
      if (style_word != nullptr) {
        word = SpaceSpeechWord(style_word, settings, 0) + joiner + word;
        kind = 0;
      }
    }
    words.push_back(word);
  }
  std::string result = join_words(words);
  // A kind that is still 1 or 2 means each word is a single character, so the blanks to remove
  // come from join_words alone: "a b c" becomes "abc".
  if ((settings.MathSpeechReadByWord == 1 && kind == 2) || (settings.MathSpeechReadByWholeNumber == 1 && kind == 1)) {
    std::string compact;
    for (char c : result) {
      if (c != ' ') compact += c;
    }
    result = compact;
  }
  last_kind = kind;
  return result;
}
