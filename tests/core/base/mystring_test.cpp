#include "core/base/mystring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Every byte from length through capacity must read as zero after growth.
void expect_zero_tail(const mystring& s) {
  for (uint32_t i = s.length(); i <= s.capacity(); ++i) ASSERT_EQ(s.data()[i], 0) << "at " << i;
}

TEST(MyString, CapacityGrowsInWholeStepsOf32) {
  mystring s;
  EXPECT_EQ(s.capacity(), 0u);
  EXPECT_EQ(s.data(), nullptr);
  s.append_char('x');
  EXPECT_EQ(s.capacity(), 32u);
  s.append_text("0123456789012345678901234567890");  // 31 bytes: exactly full
  EXPECT_EQ(s.length(), 32u);
  EXPECT_EQ(s.capacity(), 32u);
  const mystring copy(s);  // a copy is a fresh string: the next step
  EXPECT_EQ(copy.capacity(), 64u);
  s.append_char('y');
  EXPECT_EQ(s.capacity(), 64u);
  expect_zero_tail(s);

  mystring t;
  t.append_bytes("0123456789abcdef0123456789abcdef", 32);
  EXPECT_EQ(t.capacity(), 64u);  // one step beyond the shortfall
  expect_zero_tail(t);
}

// Whatever the string held before, an assignment leaves what a fresh string
// given the same bytes holds: length, capacity, zero tail and hash.
TEST(MyString, AssignGivesTheStateOfAFreshString) {
  const std::string long_text(40, 'q');
  const struct {
    std::string before, text;
  } cases[] = {
      {"abcdefghij", "xyz"},          // same capacity class: shorter
      {"xyz", "abcdefghijklmnopq"},   // same class: longer
      {"", "abc"},                    // no buffer yet
      {"abc", long_text},             // a larger class
      {long_text, "short"},           // a smaller class
      {"abc", std::string("a\0b", 3)},  // a NUL inside
      {"abc", "abc"},                   // the bytes it holds
      {long_text, long_text},
      {"", std::string(31, 'w')},       // the most the inline buffer takes
      {"", std::string(32, 'w')},       // one more: a buffer of the next class
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " -> " + c.text);
    mystring s;
    s.assign_bytes(c.before.data(), static_cast<uint32_t>(c.before.size()));
    (void)s.hash();
    s.assign_bytes(c.text.data(), static_cast<uint32_t>(c.text.size()));
    mystring fresh;
    fresh.assign_bytes(c.text.data(), static_cast<uint32_t>(c.text.size()));
    EXPECT_EQ(fresh.capacity(), c.text.empty() ? 0u : 32 * ((c.text.size() + 32) / 32));
    // The same from another string: assigned over the old text, and copied.
    mystring assigned;
    assigned.assign_bytes(c.before.data(), static_cast<uint32_t>(c.before.size()));
    assigned = fresh;
    const mystring copied(fresh);
    const mystring* const results[] = {&s, &assigned, &copied};
    for (const mystring* other : results) {
      EXPECT_EQ(other->length(), fresh.length());
      EXPECT_EQ(other->capacity(), fresh.capacity());
      if (fresh.length() != 0) EXPECT_EQ(std::memcmp(other->data(), fresh.data(), fresh.length()), 0);
      expect_zero_tail(*other);
      EXPECT_EQ(other->hash(), fresh.hash());
    }
    expect_zero_tail(fresh);
  }
}

TEST(MyString, HashTakesLastByteFirstAndSignedBytes) {
  EXPECT_EQ(mystring("ab").hash(), 31 * 98 + 97);
  EXPECT_EQ(mystring().hash(), 0);
  const char hi[] = {'\x80', 'a'};
  mystring s;
  s.append_bytes(hi, 2);
  EXPECT_EQ(s.hash(), 31 * 97 + (-128));
  // Wrap-around in 32 bits: long texts must not trap.
  mystring longer;
  for (int i = 0; i < 100; ++i) longer.append_char('\xff');
  uint32_t h = 0;
  for (int i = 0; i < 100; ++i) h = h * 31u + static_cast<uint32_t>(-1);
  EXPECT_EQ(longer.hash(), static_cast<int32_t>(h));
}

TEST(MyString, HashCacheIsDroppedByEveryChange) {
  mystring s("ab");
  const int32_t before = s.hash();
  s.set_char(0, 'b');
  EXPECT_NE(s.hash(), before);
  EXPECT_EQ(s.hash(), mystring("bb").hash());
  s.append_char('c');
  EXPECT_EQ(s.hash(), mystring("bbc").hash());
  s.to_lower();
  s.write_at(0, "Z", 1);
  EXPECT_EQ(s.hash(), mystring("Zbc").hash());
}

TEST(MyString, CompareIsUnsignedBytewiseWithPrefixSmaller) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"ab", "abc", -1}, {"b", "abc", 1}, {"\xe9", "z", 1}, {"abc", "abc", 0}, {"", "", 0}, {"", "a", -1},
  };
  for (const Case& c : cases) {
    const int r = compare_strings(mystring(c.a), mystring(c.b));
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_TRUE(string_less(mystring("ab"), mystring("abc")));
  EXPECT_TRUE(string_greater(mystring("b"), mystring("abc")));
  EXPECT_TRUE(string_equals_text(mystring("x"), "x"));
  EXPECT_TRUE(string_equals_text(mystring(), nullptr));
  EXPECT_TRUE(string_differs_from_text(mystring("x"), "y"));
  EXPECT_TRUE(strings_differ(mystring("x"), mystring("xy")));
  EXPECT_TRUE(mystring("x") == "x");
  EXPECT_TRUE("x" != mystring("xy"));
  EXPECT_TRUE(mystring("x") == mystring("x"));
}

TEST(MyString, FindUsesFailureTable) {
  struct Case {
    const char* text;
    const char* pattern;
    int count;
    bool found;
    int pos;
  };
  const Case cases[] = {
      {"aaab", "aab", 3, true, 1},         {"abcabd", "abd", 3, true, 3},  {"ababcabab", "abab", 4, true, 0},
      {"xxabababc", "ababc", 5, true, 4},  {"abc", "abd", 3, false, -1},   {"", "a", 1, false, -1},
      {"abc", "", 0, false, -1},           {"ab", "abc", 3, false, -1},
  };
  for (const Case& c : cases) {
    int pos = 99;
    EXPECT_EQ(mystring(c.text).find(c.pattern, c.count, pos), c.found) << c.text << " / " << c.pattern;
    EXPECT_EQ(pos, c.pos) << c.text << " / " << c.pattern;
  }
  // Patterns may contain NUL bytes.
  mystring bin;
  bin.append_bytes("a\0b\0c", 5);
  int pos = -5;
  EXPECT_TRUE(bin.find("\0c", 2, pos));
  EXPECT_EQ(pos, 3);
}

TEST(MyString, EmbeddedNulShortensAtCStr) {
  mystring s;
  s.append_bytes("ab\0cd", 5);
  EXPECT_EQ(s.length(), 5u);
  const mystring& cs = s;
  EXPECT_STREQ(cs.c_str(), "ab");  // const view does not touch the length
  EXPECT_EQ(s.length(), 5u);
  EXPECT_STREQ(s.c_str(), "ab");
  EXPECT_EQ(s.length(), 2u);
  EXPECT_STREQ(mystring().c_str(), "");
}

TEST(MyString, WriteAtExtendsWithZeroGap) {
  mystring s("ab");
  EXPECT_TRUE(s.write_at(5, "xy", 2));
  ASSERT_EQ(s.length(), 7u);
  EXPECT_EQ(std::memcmp(s.data(), "ab\0\0\0xy", 7), 0);
  EXPECT_TRUE(s.write_at(0, "Q", 1));
  EXPECT_EQ(s.length(), 7u);
  EXPECT_EQ(s.char_at(0), 'Q');
  EXPECT_FALSE(s.write_at(0, nullptr, 1));
  EXPECT_FALSE(s.write_at(0, "a", 0));

  // A gap over bytes left behind by a shortening must still read as zero.
  mystring t;
  t.append_bytes("abc\0efgh", 8);
  t.sync_length();
  ASSERT_EQ(t.length(), 3u);
  t.write_at(6, "Z", 1);
  EXPECT_EQ(std::memcmp(t.data(), "abc\0\0\0Z", 7), 0);
}

TEST(MyString, InsertCopyAndSubstring) {
  mystring s("held");
  EXPECT_TRUE(s.insert_text(2, "XY"));
  EXPECT_STREQ(s.c_str(), "heXYld");
  EXPECT_TRUE(s.insert_text(6, "!"));
  EXPECT_STREQ(s.c_str(), "heXYld!");
  EXPECT_FALSE(s.insert_text(8, "a"));
  EXPECT_FALSE(s.insert_text(0, nullptr));

  char buf[4];
  std::memset(buf, 'z', sizeof buf);
  s.copy_to(buf, 4);  // 4 bytes copied, no room for a terminator
  EXPECT_EQ(std::memcmp(buf, "heXY", 4), 0);
  char big[16];
  s.copy_to(big, sizeof big);
  EXPECT_STREQ(big, "heXYld!");
  char one[1] = {'q'};
  mystring().copy_to(one, 1);
  EXPECT_EQ(one[0], 0);

  mystring out("junk");
  s.substring(2, 4, out);
  EXPECT_STREQ(out.c_str(), "XY");
  s.substring(5, 100, out);
  EXPECT_STREQ(out.c_str(), "d!");
  s.substring(4, 4, out);
  EXPECT_TRUE(out.empty());
  s.substring(0, 2, s);  // into itself
  EXPECT_STREQ(s.c_str(), "he");
}

TEST(MyString, NullAndEmptyInputs) {
  mystring s("keep");
  EXPECT_TRUE(s.append_text(nullptr));
  EXPECT_TRUE(s.append_bytes(nullptr, 3));
  EXPECT_TRUE(s.append_bytes("x", 0));
  EXPECT_STREQ(s.c_str(), "keep");
  EXPECT_EQ(s.char_at(4), 0);
  EXPECT_FALSE(s.set_char(4, 'x'));
  s.assign_text(nullptr);  // assignments leave the string empty
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.data(), nullptr);
  EXPECT_FALSE(s.sync_length());
  s = "again";
  s.assign(mystring());
  EXPECT_TRUE(s.empty());
}

TEST(MyString, SelfAliasingOperations) {
  mystring s("abc");
  s.append(s);
  EXPECT_STREQ(s.c_str(), "abcabc");
  for (int i = 0; i < 5; ++i) s.append_bytes(s.data(), s.length());  // forces reallocations
  EXPECT_EQ(s.length(), 6u * 32u);
  s.assign_bytes(s.data() + 1, 2);
  EXPECT_STREQ(s.c_str(), "bc");
  const mystring& same = s;  // self-assignment, without the compiler's warning
  s = same;
  EXPECT_STREQ(s.c_str(), "bc");
  s.insert_text(1, s.c_str());
  EXPECT_STREQ(s.c_str(), "bbcc");
}

// Short text lives inside the string object: a move must copy it out of the
// source, and later growth must carry it into an allocated buffer.
TEST(MyString, MovesKeepShortAndLongText) {
  const std::string long_text(70, 'w');
  for (const std::string& text : {std::string("short"), std::string(32, 's'), long_text}) {
    SCOPED_TRACE(text);
    mystring from;
    from.assign_bytes(text.data(), static_cast<uint32_t>(text.size()));
    const uint32_t capacity = from.capacity();
    mystring moved(std::move(from));
    EXPECT_EQ(std::string(moved.data(), moved.length()), text);
    EXPECT_EQ(moved.capacity(), capacity);
    EXPECT_EQ(from.data(), nullptr);
    EXPECT_EQ(from.length(), 0u);

    mystring target("old text");
    target = std::move(moved);
    EXPECT_EQ(std::string(target.data(), target.length()), text);
    {
      mystring gone(std::move(target));  // the source object ends before the copy is used
      target = std::move(gone);
    }
    target.append_text("+tail");
    EXPECT_EQ(std::string(target.data(), target.length()), text + "+tail");
    expect_zero_tail(target);
  }
}

TEST(MyString, NumbersLowerDetachAndEquality) {
  mystring s;
  s.append_int(-2147483647 - 1);
  s.add_char(' ');
  s.append_uint(4294967295u);
  EXPECT_STREQ(s.c_str(), "-2147483648 4294967295");

  mystring m("AbC\xc9z");
  m.to_lower();
  EXPECT_STREQ(m.c_str(), "abc\xc9z");

  uint32_t len = 0;
  mystring d;
  d.append_bytes("ab\0c", 4);
  char* p = d.detach(len);
  EXPECT_EQ(len, 4u);
  EXPECT_STREQ(p, "ab");
  EXPECT_TRUE(d.empty());
  EXPECT_EQ(d.data(), nullptr);
  std::free(p);

  mystring a("x"), b("x");
  EXPECT_TRUE(a.equals(&b));
  EXPECT_FALSE(a.equals(nullptr));
  myhash plain;
  EXPECT_FALSE(a.equals(&plain));
}

}  // namespace
