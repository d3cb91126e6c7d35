/*
 * Checks the class-name test of the base objects and the limits of the global allocator. Allocator
 * failures surface as exceptions carrying a code, and a string is used to show that its text
 * survives a failed request.
 */
#include "core/base/myobj.h"

#include <gtest/gtest.h>

#include "core/base/myhash.h"
#include "core/base/mystring.h"
#include "core/base/myvm_pc.h"
#include "core/base/vq_error.h"

namespace {

// A class that keeps its base's class test.
class plain_hash : public myhash {};

TEST(ClassTest, AnswersOwnNameThenBaseNames) {
  const myobj o;
  const mystring s;
  const plain_hash p;
  struct Case {
    const myobj* obj;
    const char* name;
    bool expected;
  };
  // Names match exactly and case counts; null and empty names match nothing.
  const Case cases[] = {
      {&o, "myobj", true},    {&o, "myhash", false},   {&s, "mystring", true}, {&s, "myhash", true},
      {&s, "myobj", true},    {&p, "mystring", false}, {&p, "myhash", true},   {&p, "myobj", true},
      {&s, nullptr, false},   {&s, "MyString", false}, {&s, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.obj->is_a(c.name), c.expected) << (c.name ? c.name : "(null)");
}

TEST(Allocator, ZeroSizeNullAndMarkersIgnored) {
  EXPECT_EQ(g_myvm.alloc(0), nullptr);
  // Unlike the C function, realloc on null allocates nothing.
  EXPECT_EQ(g_myvm.realloc(nullptr, 10), nullptr);
  for (uintptr_t v : {uintptr_t{0}, uintptr_t{1}, uintptr_t{0xFFFFFFFFu}, uintptr_t{0xEDEDEDEDu}}) {
    g_myvm.free(reinterpret_cast<void*>(v));  // would crash if passed to free()
  }
  void* p = g_myvm.alloc(16);
  ASSERT_NE(p, nullptr);
  p = g_myvm.realloc(p, 4096);
  ASSERT_NE(p, nullptr);
  g_myvm.free(p);
}

TEST(Allocator, FailuresThrowCodeOne) {
  try {
    g_myvm.alloc(myvm_pc::max_block + 1);
    FAIL() << "no throw";
  } catch (const vq_error& e) {
    EXPECT_EQ(e.code(), vq_err_out_of_memory);
  }
  // From here the next request fails. The setting sits in the shared allocator, so it must be
  // reset before other tests allocate.
  g_myvm.fail_after(0);
  mystring s;
  s.append_char('a');  // short text asks for no memory
  try {
    // One byte held plus 40 new ones is more than the 31 a string can keep inside itself.
    s.append_text("0123456789012345678901234567890123456789");  // needs a request
    FAIL() << "no throw";
  } catch (const vq_error& e) {
    EXPECT_EQ(e.code(), 1u);
  }
  g_myvm.reset_for_tests();
  EXPECT_STREQ(s.c_str(), "a");  // the failed growth lost nothing
}

}  // namespace
