// The scanning layer of the native-text readers.
#include <gtest/gtest.h>

#include "convert/native/CMlVqf.h"
#include "convert/tree/report/conversion_report.h"

namespace {

using strings = std::vector<std::string>;

TEST(VqfScanning, GetGroup) {
  const struct {
    int kind;
    const char* text;
    size_t start;
    const char* group;
    size_t end;
  } cases[] = {
      {1, "  (a(b)c)x", 0, "a(b)c", 9},
      {1, "(a\\)b)", 0, "a\\)b", 6},        // an escaped closer stays in the group
      {1, "(a\\\\)b)", 0, "a\\\\", 5},      // two backslashes: the closer counts
      {1, "(a\\\\\\)b)", 0, "a\\\\\\)b", 8},  // three: escaped again
      {1, "x(a)", 0, "", 0},                // no opener at the position
      {1, "(abc", 0, "abc", 4},             // unclosed: to the end
      {2, "{x}{y}", 3, "y", 6},
      {3, "[1,2](3)", 0, "1,2", 5},
      {1, "()", 5, "", 5},                  // past the end
  };
  for (const auto& c : cases) {
    size_t position = c.start;
    EXPECT_EQ(vqf_reader::GetGroup(c.kind, c.text, position), c.group) << c.text;
    EXPECT_EQ(position, c.end) << c.text;
  }
  size_t position = 0;
  vqf_reader::SkipGroup(1, "  x", position);
  EXPECT_EQ(position, 2u);  // blanks passed over even without an opener
  position = 0;
  vqf_reader::SkipGroup(2, "{a{b}}c", position);
  EXPECT_EQ(position, 6u);
}

TEST(VqfScanning, NamesAndArguments) {
  size_t position = 1;
  EXPECT_EQ(vqf_reader::GetName("\\MSA", position), "MSA");
  EXPECT_EQ(position, 4u);
  position = 0;
  EXPECT_EQ(vqf_reader::GetName("(x", position), "");
  const struct {
    const char* text;
    strings items;
  } cases[] = {
      {"", {}},
      {"1,,2", {"1", "", "2"}},
      {",a", {"", "a"}},
      {"x,", {"x"}},
      {"\\,,", {"\\,"}},
      {"a\\,b,c", {"a\\,b", "c"}},
      {"a\\\\,b", {"a\\\\", "b"}},  // an escaped backslash does not escape the comma
  };
  for (const auto& c : cases) {
    const vqf_reader::text_views views = vqf_reader::SplitArgumentViews(c.text);
    EXPECT_EQ(strings(views.begin(), views.end()), c.items) << c.text;
    std::string_view first[2];
    const size_t count = vqf_reader::SplitArguments(c.text, first, 2);
    const size_t kept = std::min<size_t>(2, c.items.size());
    EXPECT_EQ(strings(first, first + count), strings(c.items.begin(), c.items.begin() + kept)) << "two: " << c.text;
  }
  // The leading items alone: past them, and past the text's, an item is empty.
  const vqf_reader::leading_arguments<2> two("1,,3");
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], "1");
  EXPECT_TRUE(two.given(0));
  EXPECT_FALSE(two.given(1)) << "an empty item is not given";
  EXPECT_EQ(two[2], "") << "the third is past the two kept";
  const vqf_reader::leading_arguments<3> one("7");
  EXPECT_EQ(one.size(), 1u);
  EXPECT_FALSE(one.given(1));
  EXPECT_TRUE(vqf_reader::leading_arguments<1>("").empty());
}

TEST(VqfScanning, SplitCommands) {
  const struct {
    const char* text;
    strings commands;
  } cases[] = {
      {"", {}},
      {"  ab 12 ", {}},
      {"\\C(x)\\S[1](2)&#|\\B{\\C(y)}", {"\\C(x)", "\\S[1](2)", "&", "#", "|", "\\B{\\C(y)}"}},
      {"\\MSA", {"\\MSA"}},
      {"\\T (6) {\\B{}}", {"\\T (6) {\\B{}}"}},
      {"\\C{x}(y)\\S(1)", {"\\C{x}", "\\S(1)"}},  // a group out of order belongs to no command
  };
  for (const auto& c : cases) {
    const vqf_reader::text_views got = vqf_reader::SplitCommands(c.text);
    EXPECT_EQ(strings(got.begin(), got.end()), c.commands) << c.text;
  }
}

// With an index of the text's brackets, every group of every view into the
// text (each start and end) is found exactly as a scan of that view finds it:
// escapes, unclosed groups, closers past the view's end, a view that starts
// after a backslash.
TEST(VqfScanning, IndexedGroupsAreTheScannedOnes) {
  const char* const texts[] = {
      "\\T(6){\\B{\\C(a)}\\B{\\C(b)\\T(6){\\B{}}}}",
      "(a\\)b)(c\\\\)d)[x](y{z)}",
      "{a{b}c}}{(d",
      "\\\\{x\\}y}(p(q)r",
      "((a[b{c)\\\\(d(e}f)",
  };
  // Every group of every view of the text: where it was found and where the scan went on.
  const auto groups = [](std::string_view whole) {
    std::vector<std::pair<std::string_view, size_t>> found;
    for (size_t from = 0; from < whole.size(); ++from) {
      for (size_t to = from + 1; to <= whole.size(); ++to) {
        const std::string_view view = whole.substr(from, to - from);
        for (int kind = 1; kind <= 3; ++kind) {
          for (size_t at = 0; at < view.size(); ++at) {
            size_t position = at;
            const std::string_view group = vqf_reader::GetGroupView(kind, view, position);
            found.emplace_back(group, position);
          }
        }
      }
    }
    return found;
  };
  for (const char* text : texts) {
    const auto scanned = groups(text);
    const vqf_reader::bracket_index_scope index(text);
    const auto indexed = groups(text);
    ASSERT_EQ(indexed.size(), scanned.size());
    for (size_t i = 0; i < scanned.size(); ++i) {
      // The same view of the text, not only the same characters.
      ASSERT_EQ(indexed[i].first.data(), scanned[i].first.data()) << text << " #" << i;
      ASSERT_EQ(indexed[i].first.size(), scanned[i].first.size()) << text << " #" << i;
      ASSERT_EQ(indexed[i].second, scanned[i].second) << text << " #" << i;
    }
  }
}

// The index answers for every opener it holds, closed or not: an opener that
// never closes, or closes past a view's end, is no scan to the end of the view.
TEST(VqfScanning, IndexAnswersEveryOpener) {
  const std::string text = "((a[b{c)\\\\(d(e}f)";
  const vqf_reader::bracket_index_scope index(text);
  for (size_t from = 0; from < text.size(); ++from) {
    if (from != 0 && text[from - 1] == '\\') continue;  // the scan sees escapes the index cannot
    for (size_t to = from + 1; to <= text.size(); ++to) {
      const std::string_view view = std::string_view(text).substr(from, to - from);
      for (size_t at = 0; at < view.size(); ++at) {
        if (std::string_view("([{").find(view[at]) == std::string_view::npos) continue;
        const auto answer = vqf_reader::bracket_index_scope::group_end(view, at);
        EXPECT_TRUE(answer.known) << view << " @" << at;
        if (answer.closed) EXPECT_LE(answer.end, view.size()) << view << " @" << at;
      }
    }
  }
}

TEST(VqfScanning, CommandInfoAndNumbers) {
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  vqf_reader::CommandInfo info;
  ASSERT_TRUE(reader.GetCommandInfo("\\V[0,0,0,4](23)", info));
  EXPECT_EQ(info.name, "\\V");
  EXPECT_EQ(info.attributes, "0,0,0,4");
  EXPECT_EQ(info.arguments, "23");
  EXPECT_EQ(info.body, "");
  ASSERT_TRUE(reader.GetCommandInfo("&", info));
  EXPECT_EQ(info.name, "&");
  clear_conversion_reports();
  EXPECT_FALSE(reader.GetCommandInfo("x", info));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlVqf::GetCommandInfo");
  CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
  EXPECT_FALSE(ltx.GetCommandInfo("", info));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlVqfLtx::GetCommandInfo");

  EXPECT_EQ(vqf_reader::ReadInt("  -12x"), -12);
  EXPECT_EQ(vqf_reader::ReadInt("abc"), 0);
  EXPECT_EQ(vqf_reader::ReadInt("99999999999"), 2147483647);
  EXPECT_EQ(vqf_reader::ReadReal(" 10.5pt"), 10.5);
  EXPECT_EQ(vqf_reader::ReadReal("1e2"), 100);
  EXPECT_EQ(vqf_reader::ReadReal("-.5"), -0.5);
  EXPECT_EQ(vqf_reader::ReadReal("."), 0);
  EXPECT_EQ(vqf_reader::ReadReal("1e999"), 1e300);
}

}  // namespace

// The cursor gives each command with its parts, read in the one pass: a
// command's text takes in the blanks where it looked for a group it lacks,
// as the split does, and a mark is a command of its own.
TEST(VqfScanning, CommandCursorGivesEachCommandWithItsParts) {
  const struct {
    const char* text;
    const char* name;
    const char* attributes;
    const char* arguments;
    const char* body;
  } expected[] = {
      {"\\T [1,2] (6) {\\B{\\C(x)}}", "\\T", "1,2", "6", "\\B{\\C(x)}"},
      {"&", "&", "", "", ""},
      {"\\C{y}", "\\C", "", "", "y"},
      {"\\MSA  ", "\\MSA", "", "", ""},
      {"\\S(1,\\))", "\\S", "", "1,\\)", ""},
  };
  vqf_reader::command_cursor cursor("  \\T [1,2] (6) {\\B{\\C(x)}}  &x\\C{y}\\MSA  \\S(1,\\))");
  vqf_reader::CommandInfo info;
  for (const auto& e : expected) {
    ASSERT_TRUE(cursor.next(info)) << e.text;
    EXPECT_EQ(info.text, e.text);
    EXPECT_EQ(info.name, e.name) << e.text;
    EXPECT_EQ(info.attributes, e.attributes) << e.text;
    EXPECT_EQ(info.arguments, e.arguments) << e.text;
    EXPECT_EQ(info.body, e.body) << e.text;
  }
  EXPECT_FALSE(cursor.next(info));
}
