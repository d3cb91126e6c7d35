// ReadVqf: the header, the settings block, the style table and the root.
#include <gtest/gtest.h>

#include <thread>

#include "convert/native/CMlVqf.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

TEST_F(ConvertTest, CreatorLines) {
  const struct {
    const char* creator;
    bool ok;
    int platform, version, code;
    const char* location;
    const char* ltx_location;
  } cases[] = {
      {"Velmorant Pro Win v8.42", true, 0, 842, 0, "", ""},
      {"Velmorant Pro Mac v5.70", true, 1, 570, 0, "", ""},
      {"Velmorant Pro Mac v4.0", false, 1, 400, 7, "CMlVqf::ReadVqf 2", "CMlVqfLtx::ReadVqf"},
      {"Velmorant Pro Lin v8.42", false, 0, 0, 7, "CMlVqf::ReadVqf 1", "CMlVqfLtx::ReadVqf"},
      {"Velmorant v8.42", false, 0, 0, 3, "CMlVqf::ReadVqf", "CMlVqfLtx::ReadVqf"},
      {"VelmorantPro", false, 0, 0, 3, "CMlVqf::ReadVqf", "CMlVqfLtx::ReadVqf"},
      {"", false, 0, 0, 3, "CMlVqf::ReadVqf", "CMlVqfLtx::ReadVqf"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    EXPECT_EQ(reader.ReadVqf(native_of("\\B{\\C(x)}", c.creator)), c.ok) << c.creator;
    EXPECT_EQ(CMlError::GetInstance().GetCode(), c.code) << c.creator;
    EXPECT_EQ(CMlError::GetInstance().GetLocation(), c.location) << c.creator;
    if (c.ok) {
      EXPECT_EQ(reader.GetPlatform(), c.platform);
      EXPECT_EQ(reader.GetVersion(), c.version);
    }
    clear_conversion_reports();
    CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
    ltx.ReadVqf(native_of("\\B{\\C(x)}", c.creator));
    EXPECT_EQ(CMlError::GetInstance().GetLocation(), c.ltx_location) << c.creator;
  }
  clear_conversion_reports();
  CMlVqf no_creator(MathMLExportSettings{}, "", "", "");
  EXPECT_FALSE(no_creator.ReadVqf("\\SETTING{\\SIZE(0,2,12)}\\CONTENT{\\B{}}"));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 3);
}

TEST_F(ConvertTest, LineEndsAreRemovedEverywhere) {
  std::string content = "\\B{\\C(a)\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}";
  std::string texts[] = {native_of(content), native_of(content), native_of(content)};
  for (char& c : texts[1]) c = c == '\r' ? '\n' : c;
  std::string crlf;
  for (char c : texts[0]) crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
  texts[2] = crlf;
  std::string first;
  for (const std::string& text : texts) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(reader.ReadVqf(text));
    std::string tree = reader.GetRoot()->GenerateVqf(ImportSettings{});
    if (first.empty()) first = tree;
    EXPECT_EQ(tree, first);
  }
  CMlVqf split(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(split.ReadVqf(native_of("\\B{\\C(a\r\nb)}")));
  EXPECT_EQ(split.GetRoot()->GenerateVqf(ImportSettings{}), "\\CONTENT\n{\n\\B{\\C[,,,,,,,4,0,](ab)}\n}\n");
}

// A line end anywhere changes nothing: between records the text is read as it
// stands, elsewhere (inside a keyword, a record, an escape) as if it had none.
TEST_F(ConvertTest, ALineEndAnywhereChangesNothing) {
  std::string settings = default_settings();
  settings.replace(settings.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2,14)\r");
  settings.replace(settings.find("VQTimes, 2"), 10, "VQ Times, 2");
  const std::string text =
      native_of("\\B{\\C(a)\\T(6){\\B{\\C(1\\})}\\B{\\C(2)}\\V(23)}}", "Velmorant Pro Win v8.42", settings);
  auto read = [](const std::string& t) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    if (!reader.ReadVqf(t)) return std::string("refused");
    double size = 0;
    std::string unit;
    CMlPreference::Style style;
    reader.GetPreference()->GetFontSize(0, size, unit);
    reader.GetPreference()->GetStyle(2, style);
    return reader.GetRoot()->GenerateVqf(ImportSettings{}) + std::to_string(size) + unit + style.font_name;
  };
  const std::string expected = read(text);
  ASSERT_NE(expected, "refused");
  EXPECT_NE(expected.find("14.000000ptVQ Times"), std::string::npos) << expected;
  for (size_t i = 0; i <= text.size(); ++i) {
    for (const char* end : {"\r", "\n", "\r\n"}) {
      std::string t = text;
      t.insert(i, end);
      EXPECT_EQ(read(t), expected) << "at " << i << ": " << t.substr(0, i) << "|";
    }
  }
  EXPECT_EQ(read(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", "\r\n")), "refused") << "a block of line ends is empty";
}

// The head of the last text read is taken as read only when the next is the
// same: one of the same length with a line end inside a record is judged again.
TEST_F(ConvertTest, AHeadOfTheSameLengthWithALineEndInARecordIsJudgedAgain) {
  std::string between = default_settings(), inside = default_settings();
  between.replace(between.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2,14)\r");
  inside.replace(inside.find("\\SIZE(0,2,12)"), 13, "\\SI\rZE(0,2,14)");
  auto size_read = [](const std::string& settings) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    double size = 0;
    std::string unit;
    if (!reader.ReadVqf(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", settings))) return std::string("refused");
    reader.GetPreference()->GetFontSize(0, size, unit);
    return std::to_string(size) + unit;
  };
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(size_read(between), "14.000000pt");
    EXPECT_EQ(size_read(inside), "14.000000pt");
  }
}

// The head of the last text read whole is taken as read for a text that
// begins with the same bytes: a head that differs in one byte of the same
// length, or in its creator, is read again, and each gives its own records.
TEST_F(ConvertTest, AHeadIsTakenAsReadOnlyWhenItsBytesAreTheSame) {
  std::string bigger = default_settings(), bolder = default_settings(), red = default_settings();
  bigger.replace(bigger.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2,14)");
  bolder.replace(bolder.find("\\STYLE(1,VQTimes, 0)"), 20, "\\STYLE(1,VQTimes, 1)");
  red.replace(red.find("Normal Text,0.0"), 15, "Normal Text,1.0");
  const struct {
    const char* creator;
    const std::string settings;
    const char* read;
  } cases[] = {
      {"Velmorant Pro Win v8.42", default_settings(), "0 842 12.000000pt face 0 colour 0"},
      {"Velmorant Pro Win v8.42", bigger, "0 842 14.000000pt face 0 colour 0"},
      {"Velmorant Pro Win v8.42", bolder, "0 842 12.000000pt face 2 colour 0"},
      {"Velmorant Pro Win v8.42", red, "0 842 12.000000pt face 0 colour 16711680"},
      {"Velmorant Pro Mac v5.70", default_settings(), "1 570 12.000000pt face 0 colour 0"},
  };
  const auto read = [](const char* creator, const std::string& settings, const std::string& content) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    if (!reader.ReadVqf(native_of(content, creator, settings))) return std::string("refused");
    double size = 0;
    std::string unit;
    reader.GetPreference()->GetFontSize(0, size, unit);
    return std::to_string(reader.GetPlatform()) + " " + std::to_string(reader.GetVersion()) + " " +
           std::to_string(size) + unit + " face " + std::to_string(reader.StyleAttribute(1).style) + " colour " +
           std::to_string(reader.StyleAttribute(1).color);
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      EXPECT_EQ(read(c.creator, c.settings, "\\B{\\C(x)}"), c.read) << c.creator << " " << round;
      EXPECT_EQ(read(c.creator, c.settings, "\\B{\\C(y)}"), c.read) << "the same head again";
    }
  }
  // A head that is followed by no content block is refused, kept or not.
  const std::string whole = native_of("\\B{\\C(x)}");
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  EXPECT_FALSE(reader.ReadVqf(whole.substr(0, whole.find("\\CONTENT"))));
}

// Several heads are kept: texts whose heads take turns each give their own
// records, also while a reader alive holds one head's records (a reader of
// that head beside it reads the head anew, and more new heads than are kept
// replace others) and after that reader is gone.
TEST_F(ConvertTest, HeadsTakingTurnsEachGiveTheirOwnRecords) {
  std::vector<std::string> texts;
  for (int points = 12; points <= 17; ++points) {
    std::string settings = default_settings();
    settings.replace(settings.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2," + std::to_string(points) + ")");
    texts.push_back(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", settings));
  }
  const auto size_read = [&](size_t i) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    double size = 0;
    std::string unit;
    if (!reader.ReadVqf(texts[i])) return -1.0;
    reader.GetPreference()->GetFontSize(0, size, unit);
    return size;
  };
  for (int round = 0; round < 3; ++round) {
    for (size_t i : {0, 1, 1, 0}) EXPECT_EQ(size_read(i), 12.0 + i) << round << " " << i;
  }
  {
    CMlVqf holding(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(holding.ReadVqf(texts[0]));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(size_read(i), 12.0 + i) << "beside the holder, " << i;
  }
  for (int round = 0; round < 2; ++round) {
    for (size_t i = texts.size(); i-- > 0;) EXPECT_EQ(size_read(i), 12.0 + i) << "after the holder, " << i;
  }
}

// A kept head serves only a text in which "\\CONTENT" follows it: a text that
// begins with the same bytes and has one more record before its content is
// read whole, as a thread that kept nothing reads it.
TEST_F(ConvertTest, AHeadWithOneMoreRecordIsNotTheKeptHead) {
  const std::string first = native_of("\\B{\\C(x)}");
  std::string settings = default_settings();
  settings.replace(settings.find("\\SIZE(0,2,12)"), 13, "\\SIZE(0,2,15)");
  const std::string second = first.substr(0, first.find("\\CONTENT")) + "\\SETTING\r{\r" + settings + "\r}\r" +
                             "\\CONTENT\r{\r\\B{\\C(y)}\r}\r";
  const auto read = [](const std::string& text) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    if (!reader.ReadVqf(text)) return std::string("refused");
    double size = 0;
    std::string unit;
    reader.GetPreference()->GetFontSize(0, size, unit);
    return reader.GetRoot()->GenerateVqf(ImportSettings{}) + std::to_string(size) + unit;
  };
  std::string fresh;
  std::thread([&] { fresh = read(second); }).join();
  EXPECT_NE(fresh.find("(y)"), std::string::npos) << fresh;
  ASSERT_NE(read(first), "refused");
  EXPECT_EQ(read(second), fresh);
}

// A read of a kept head borrows the kept records: what one read adds to them
// (a colour for an unknown symbol) stays with that read, and a second reader
// alive at the same time reads the head all the same.
TEST_F(ConvertTest, ARecordChangedByOneReadReachesNoOtherRead) {
  const std::string text = native_of("\\B{\\C(x)}");
  const auto colours = [](const CMlVqf& reader) { return reader.GetPreference()->GetColors().size(); };
  size_t plain = 0;
  {
    CMlVqf first(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(first.ReadVqf(text));
    plain = colours(first);
  }
  for (int round = 0; round < 2; ++round) {
    CMlVqf changing(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(changing.ReadVqf(text));
    EXPECT_EQ(colours(changing), plain) << round;
    changing.GetPreference()->FindOrAddColor(0x123456, 1, 0);
    CMlVqf beside(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(beside.ReadVqf(text)) << round;
    EXPECT_EQ(colours(beside), plain) << round;
    EXPECT_EQ(colours(changing), plain + 1) << round;
    ASSERT_TRUE(changing.ReadVqf(text)) << "a second read of the same reader starts afresh";
    EXPECT_EQ(colours(changing), plain) << round;
  }
  CMlVqf after(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(after.ReadVqf(text));
  EXPECT_EQ(colours(after), plain);
}

TEST_F(ConvertTest, SettingsBlockRules) {
  const struct {
    const char* settings;
    int16_t compact;
    bool ok;
    int code;
    const char* location;
  } cases[] = {
      {"\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)", 0, true, 0, ""},
      {"\\sz(0,2,12)\\sz(1,1,50)\\sz(2,1,35)", 1, true, 0, ""},
      {"\\sz(0,2,12)\\sz(1,1,50)\\sz(2,1,35)", 0, true, 0, ""},  // either form, whatever the switch
      {"\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)", 1, true, 0, ""},
      {"\\SIZE(0,2,12)\\SIZE(1,1,50)", 0, false, 3, "CMlPreference::GetFontSize"},
      {"\\SIZE(0,2,12)\\SIZE(1,9,50)\\SIZE(2,1,35)", 0, false, 3, "CMlVqf::ReadVqf"},  // odd unit: reported
      {"\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)\\STYLE()", 0, false, 3, "CMlVqf::ReadVqf"},
      {"\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)\\STYLE(5)\\COLOR(4)", 0, true, 0, ""},  // short lines
      {" ", 0, false, 3, "CMlPreference::GetFontSize"},
      {"", 0, false, 3, "CMlVqf::ReadVqf"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    MathMLExportSettings s;
    s.CompactFormat = c.compact;
    CMlVqf reader(s, "", "", "");
    EXPECT_EQ(reader.ReadVqf(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", c.settings)), c.ok) << c.settings;
    EXPECT_EQ(CMlError::GetInstance().GetCode(), c.code) << c.settings;
    EXPECT_EQ(CMlError::GetInstance().GetLocation(), c.location) << c.settings;
  }
}

TEST_F(ConvertTest, StyleTableAndRoot) {
  std::string settings = default_settings() + "\\STYLE(7,Times Bold, 0)\\STYLE(8,Arial Bold Italic, 1)";
  std::string without_five;
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{}", "Velmorant Pro Win v8.42", settings)));
  EXPECT_EQ(reader.StyleAttribute(2).style, 4);   // flags 2: italic
  EXPECT_EQ(reader.StyleAttribute(5).style, 2);   // flags 1: bold
  EXPECT_EQ(reader.StyleAttribute(6).style, 0);
  EXPECT_EQ(reader.StyleAttribute(7).style, 0);   // the first record of an index counts
  EXPECT_EQ(reader.GetRoot()->Attribute().size, 12);
  EXPECT_EQ(reader.GetRoot()->Attribute().size_unit, "pt");
  EXPECT_EQ(reader.GetRoot()->Attribute().mode, 1);

  CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
  std::string named = "\\STYLE(0,VQTimes Bold, 0)\\STYLE(1,Arial Bold Italic, 1)\\SIZE(0,2,10.6)\\SIZE(1,1,50)"
                      "\\SIZE(2,1,35)";
  ASSERT_TRUE(ltx.ReadVqf(native_of("\\B{}", "Velmorant Pro Win v8.42", named)));
  EXPECT_EQ(ltx.StyleAttribute(0).style, 2);
  EXPECT_EQ(ltx.StyleAttribute(1).style, 6);
  EXPECT_EQ(ltx.StyleAttribute(5).mode, 0);  // missing style
  EXPECT_EQ(ltx.GetRoot()->Attribute().size_unit, "");
  EXPECT_EQ(ltx.GetPreference()->GetLatexDocumentSize(), 11);
}

TEST_F(ConvertTest, SettingsKeywordsAreFoundAsSubstrings) {
  // Inside a record's group, the same keyword is passed over and another one is found.
  std::string settings = "\\SIZE(0,2,12)\\SIZE(1,1,50)\\STYLE(3,\\STYLE(4,b,0)\\SIZE(2,1,35),0)";
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{}", "Velmorant Pro Win v8.42", settings)));
  ASSERT_EQ(reader.GetPreference()->GetStyles().size(), 1u);
  EXPECT_EQ(reader.GetPreference()->GetStyles()[0].font_name, "\\STYLE(4");
  EXPECT_EQ(reader.GetPreference()->GetSizes().size(), 3u);
}

TEST_F(ConvertTest, ReadingAgainStartsFromEmptyRecords) {
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{\\C(x)}")));
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{\\C(y)}")));
  EXPECT_EQ(reader.GetRoot()->GenerateVqf(ImportSettings{}), "\\CONTENT\n{\n\\B{\\C[,,,,,,,4,0,](y)}\n}\n");
  EXPECT_EQ(reader.GetPreference()->GetStyles().size(), 11u);
}

// Reading the block a reader read before gives its records again, and a
// different block (of the same length too) its own.
TEST_F(ConvertTest, EachSettingsBlockGivesItsOwnRecords) {
  const std::string twelve = "\\SIZE(0,2,12)\\SIZE(1,1,50)\\SIZE(2,1,35)\\STYLE(2,VQTimes, 2)";
  const std::string ten = "\\SIZE(0,2,10)\\SIZE(1,1,50)\\SIZE(2,1,35)\\STYLE(2,VQTimes, 2)";
  const std::string more = twelve + "\\STYLE(3,VQa Greek, 2)";
  const struct {
    const std::string* settings;
    double size;
    size_t styles;
  } reads[] = {{&twelve, 12, 1}, {&twelve, 12, 1}, {&ten, 10, 1}, {&twelve, 12, 1}, {&more, 12, 2}, {&ten, 10, 1}};
  for (const auto& r : reads) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(reader.ReadVqf(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", *r.settings)));
    EXPECT_EQ(reader.GetRoot()->Attribute().size, r.size) << *r.settings;
    EXPECT_EQ(reader.GetPreference()->GetStyles().size(), r.styles) << *r.settings;
    EXPECT_EQ(reader.GetPreference()->GetSizes().size(), 3u);
  }
}

TEST_F(ConvertTest, CurrentPreferenceNeverOutlivesItsReader) {
  EXPECT_EQ(get_conversion_state().current_preference, nullptr);
  {
    CMlVqfLtx reader(LatexExportSettings{}, "", "", "");
    ASSERT_TRUE(reader.ReadVqf(native_of("\\B{}")));
    EXPECT_EQ(get_conversion_state().current_preference, reader.GetPreference());
    ASSERT_TRUE(reader.ReadVqf(native_of("\\B{}")));  // the second record replaces the first
    EXPECT_EQ(get_conversion_state().current_preference, reader.GetPreference());
  }
  EXPECT_EQ(get_conversion_state().current_preference, nullptr);
  CMlVqf mathml(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(mathml.ReadVqf(native_of("\\B{}")));
  EXPECT_EQ(get_conversion_state().current_preference, nullptr);  // the MathML reader sets none
}

TEST_F(ConvertTest, ScriptSizesReachTheMathMLTreeOnly) {
  std::string content = "\\B{\\C(x)\\T(16){\\B{\\C[,,,,,,,,3,](i)}}}";
  CMlVqf mathml(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(mathml.ReadVqf(native_of(content)));
  auto* box = static_cast<CMlBox*>(mathml.GetRoot()->GetChild(0));
  auto* scripts = static_cast<CMlMultiScript*>(box->GetChild(0));
  auto* sub_box = static_cast<CMlBox*>(scripts->GetPostSubscript(0)->GetChild(0));
  const CMlAttribute& sub = sub_box->GetChild(0)->Attribute();
  EXPECT_EQ(sub.size, 50);
  EXPECT_EQ(sub.size_unit, "%");
  EXPECT_EQ(sub.color, 0xFF0000u);
  CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
  ASSERT_TRUE(ltx.ReadVqf(native_of(content)));
  box = static_cast<CMlBox*>(ltx.GetRoot()->GetChild(0));
  scripts = static_cast<CMlMultiScript*>(box->GetChild(0));
  EXPECT_EQ(static_cast<CMlBox*>(scripts->GetPostSubscript(0)->GetChild(0))->GetChild(0)->Attribute().size, -1);
}

}  // namespace
