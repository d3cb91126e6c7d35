/*
 * Tests small value records, namely rectangles, points and fonts, and a stream that reads from a
 * caller's buffer. The stream tests follow one read position through peeks, reads, skips and
 * rewinds, then check the error code each call throws at the end of the data or once the stream is
 * released.
 */
#include <gtest/gtest.h>

#include "core/base/mybufferinputstream.h"
#include "core/base/myfont.h"
#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "core/base/vq_error.h"

namespace {

// Runs one stream call and turns its exception into a code; 0 means that nothing was thrown.
// Lambdas passed here cannot capture, since they must convert to a plain function pointer.
uint32_t error_code_of(void (*f)(mybufferinputstream&), mybufferinputstream& s) {
  try {
    f(s);
  } catch (const vq_error& e) {
    return e.code();
  }
  return 0;
}

TEST(Geometry, RectIsNotNormalisedAndIncludesEdges) {
  myrect r;
  r.set(10, 20, 4, 5);  // right < left, bottom < top
  // The edges keep their order, yet the sizes are distances: |4 - 10| = 6 and |5 - 20| = 15.
  EXPECT_EQ(r.width(), 6);
  EXPECT_EQ(r.height(), 15);
  myrect q(0, 0, 10, 10);
  EXPECT_TRUE(q.contains_xy(10, 0));
  EXPECT_TRUE(q.contains(mypoint(0, 10)));
  EXPECT_FALSE(q.contains_xy(11, 5));
  EXPECT_FALSE(q.contains_xy(5, -1));
  q.offset(3, -2);
  EXPECT_TRUE(q.equals_rect(myrect(3, -2, 13, 8)));
  myrect extreme(INT32_MIN, 0, INT32_MAX, 0);
  EXPECT_EQ(extreme.width(), INT32_MAX);  // saturates instead of overflowing

  mypoint p;
  EXPECT_TRUE(p.is_zero());
  p.set(1, 2);
  mypoint o;
  o.assign(p);
  EXPECT_TRUE(o.equals_point(mypoint(1, 2)));
  EXPECT_FALSE(o.is_zero());
}

TEST(FontRecord, SizeNeverDropsToZeroOrBelow) {
  myfont f("Face", myfont::face_bold, 2.0f);
  // With true the value is added to the size: 2 - 3 = -1 is not positive, so 2 stays. With false
  // it replaces the size.
  f.set_size(-3.0f, true);
  EXPECT_EQ(f.size, 2.0f);
  f.set_size(0.0f, false);
  EXPECT_EQ(f.size, 2.0f);
  f.set_size(1.5f, true);
  EXPECT_EQ(f.size, 3.5f);
  f.set_size(9.0f, false);
  EXPECT_EQ(f.size, 9.0f);
  // The constructor has no earlier size to keep, so a negative one becomes 0, which copying treats
  // as no size.
  EXPECT_EQ(myfont("F", 0, -1.0f).size, 0.0f);
}

TEST(FontRecord, CopyKeepsTargetSizeWhenSourceHasNone) {
  myfont src("Src", myfont::face_italic, 0.0f);
  src.ascent = 7;
  src.descent = 3;
  src.leading = 1.5f;
  myfont dst("Dst", 0, 12.0f);
  src.copy_font_to(dst);
  EXPECT_TRUE(string_equals_text(dst.face, "Src"));
  EXPECT_EQ(dst.face_flags, myfont::face_italic);
  EXPECT_EQ(dst.size, 12.0f);
  EXPECT_EQ(dst.ascent, 7);
  EXPECT_EQ(dst.descent, 3);
  EXPECT_EQ(dst.leading, 1.5f);
  src.size = 8.0f;
  src.copy_font_to(dst);
  EXPECT_EQ(dst.size, 8.0f);
}

TEST(BufferStream, ReadsPeeksSkipsAndEnds) {
  const char text[] = "abcdefgh";
  // The length given is 6, so 'g' and 'h' must stay out of reach although the array holds them.
  mybufferinputstream s(text, 6);
  EXPECT_EQ(s.available(), 6);
  EXPECT_EQ(s.peek_byte(), 'a');
  EXPECT_EQ(s.read_byte(), 'a');
  s.skip(1);
  // Zero-filled, so the four bytes read end in a terminator for the string comparison.
  char buf[10] = {};
  EXPECT_EQ(s.read(buf, 10), 4u);  // only what is left
  EXPECT_STREQ(buf, "cdef");
  EXPECT_EQ(s.available(), 0);
  EXPECT_EQ(s.read(buf, 0), 0u);  // no throw for an empty request
  EXPECT_EQ(s.read(nullptr, 3), 0u);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.read_byte(); }, s), vq_err_end_of_data);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.peek_byte(); }, s), vq_err_end_of_data);
  // Skipping throws only when nothing is left; with some data left, a skip that is too long stops
  // at the end, as below.
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.skip(1); }, s), vq_err_end_of_data);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) {
              char one;
              x.read(&one, 1);
            }, s),
            4u);
  s.rewind();
  s.skip(100);  // clamps at the end
  EXPECT_EQ(s.available(), 0);
  s.rewind();
  EXPECT_EQ(s.read_byte(), 'a');
}

TEST(BufferStream, NotOpenThrowsCodeThree) {
  EXPECT_THROW(mybufferinputstream(nullptr, 4), vq_error);
  try {
    mybufferinputstream s(nullptr, 4);
  } catch (const vq_error& e) {
    EXPECT_EQ(e.code(), vq_err_stream_not_open);
  }
  const char text[] = "x";
  mybufferinputstream s(text, 1);
  s.release();
  EXPECT_FALSE(s.is_open());
  EXPECT_EQ(s.available(), 0);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.read_byte(); }, s), vq_err_stream_not_open);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.rewind(); }, s), vq_err_stream_not_open);
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.skip(1); }, s), vq_err_stream_not_open);
  // Even an empty request throws here, so the open check comes before the shortcut that returned 0
  // above.
  EXPECT_EQ(error_code_of([](mybufferinputstream& x) { x.read(nullptr, 0); }, s), vq_err_stream_not_open);
  // A released stream can be opened again and starts at the first byte.
  s.open(text, 1);
  EXPECT_EQ(s.read_byte(), 'x');
}

}  // namespace
