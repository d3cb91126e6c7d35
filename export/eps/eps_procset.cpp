// The PostScript of the procedures. The body works in a user space whose y
// axis points down (one unit one point), so fonts are scaled by minus the
// size vertically and radicals flip back to y up inside their own gsave.
#include "export/eps/eps_procset.h"

#include "export/eps/eps_context.h"

namespace {

// clang-format off
constexpr const char* k_color_support = R"PS(/bdef { bind def } bind def
/xdef { exch def } bdef
/makereadonlyarray { /packedarray where { pop packedarray } { array astore readonly } ifelse } bdef
/L1? { /languagelevel where { pop languagelevel 2 lt } { true } ifelse } bdef
/findcmykcustomcolor where { pop } { /findcmykcustomcolor { 5 makereadonlyarray } bdef } ifelse
/setcustomcolor where { pop } {
/setcustomcolor {
L1? { exch aload pop pop 4 { 4 index mul 4 1 roll } repeat 5 -1 roll pop setcmykcolor }
{ exch aload pop 5 1 roll 4 array astore [ exch { 1 index mul exch } /forall load /pop load ] cvx
[ /Separation 4 -2 roll /DeviceCMYK exch ] setcolorspace setcolor } ifelse
} bdef } ifelse
/ic 0 def /im 0 def /iy 0 def /ik 0 def
/imagetint { ic .3 mul im .59 mul add iy .11 mul add ik add dup 1 gt { pop 1 } if } bdef
/setcmykcolor where { pop } { /setcmykcolor { /ik xdef /iy xdef /im xdef /ic xdef 1 imagetint sub setgray } bdef } ifelse
)PS";

// Symbol-encoded TrueType faces may come without a byte encoding: their
// glyphs are named uniF020..uniF0FF; BUZ0sym gives such a font the encoding
// byte c -> uniF0cc once, under its own name.
constexpr const char* k_fonts = R"PS(/BUZ0fs 0 def
/BUZ0cf 0 def
/BUZ0cat { 1 index length 1 index length add string dup 0 4 index putinterval
dup 3 index length 3 index putinterval 3 1 roll pop pop } bind def
/BUZ0hex (0123456789ABCDEF) def
/BUZ0sym { dup /CharStrings known { dup /CharStrings get /uniF020 known 1 index /Encoding get 32 get /.notdef eq and {
dup length 1 add dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall
/Encoding 256 array def
0 1 255 { (uniF000) 7 string copy dup 5 BUZ0hex 4 index -4 bitshift get put dup 6 BUZ0hex 4 index 15 and get put cvn
CharStrings 1 index known { Encoding 3 1 roll put } { pop /.notdef Encoding 3 1 roll put } ifelse } for
FontName currentdict end definefont } if } if } bind def
/BUZ0ff { dup FontDirectory exch known not { dup 256 string cvs (|______) exch BUZ0cat cvn
dup FontDirectory exch known { exch } if pop } if findfont BUZ0sym } bind def
/BUZ0SF { /BUZ0fs exch def [ BUZ0fs 0 0 BUZ0fs neg 0 0 ] makefont dup /BUZ0cf exch def setfont } bind def
/BUZ0sf { BUZ0ff exch BUZ0SF } bind def
/BUZ0vsf { BUZ0ff [ 4 -1 roll 1000 div 0 0 6 -1 roll 1000 div 0 0 ] makefont exch BUZ0SF } bind def
)PS";

// Takes x radius, y radius, centre x, centre y and line width. The old matrix is rolled beneath
// the operands and restored before the stroke; stroking under the scaled matrix would make the
// line thicker along the longer axis.
constexpr const char* k_ellipse = R"PS(/BUZ0ellipse { setlinewidth newpath matrix currentmatrix 5 1 roll
translate scale 0 0 1 0 360 arc setmatrix stroke } bind def
)PS";

// BUZ0sh takes a string and a point. BUZ0bsh takes a string and two points and shows the same
// string at both, the second point first; 4 index copies the string so that one remains for the
// second show.
constexpr const char* k_show = R"PS(/BUZ0sh { moveto show } bind def
/BUZ0bsh { 4 index 3 1 roll moveto show moveto show } bind def
)PS";

// Takes an array of glyph names and a point. Each glyphshow moves the current point on by the
// glyph's width, so only the first glyph needs a position.
constexpr const char* k_glyph_show = R"PS(/BUZ0gls { { glyphshow } forall } bind def
/BUZ0gsh { moveto BUZ0gls } bind def
)PS";

// Takes two opposite corners and fills the rectangle between them; nothing is stroked, so a rule's
// thickness comes from its corners. For example, 10 20 50 22 fills an area 40 wide and 2 high.
constexpr const char* k_line = R"PS(/BUZ0line { newpath 3 index 3 index moveto 1 index 3 index lineto 2 copy lineto
3 index 1 index lineto pop pop pop pop closepath fill } bind def
)PS";

// Both radicals read their thirteen operands into one dictionary.
constexpr const char* k_radical_args = R"PS(/BUZ0sqrdict 24 dict def
/BUZ0sqrargs { BUZ0sqrdict begin /ptailendthick exch def /rate5 exch def /rate4 exch def /rate3 exch def
/rate2 exch def /rate1 exch def /ptailthick exch def /plinethick exch def /pboxbott exch def /pboxleft exch def
/pfull exch def /pboxheight exch def /pboxwidth exch def
/thick plinethick pfull div def /thick2 ptailthick pfull div def /thick3 ptailendthick pfull div def
/r1 pboxwidth pfull div def /r2 pboxheight pfull div def /h r2 rate4 mul def end } bind def
)PS";

// Works from the box's lower left corner with y up and pfull as the unit: a height of 30 with
// pfull 12 makes r2 2.5. Strokes are drawn at twice their thickness, and the two clips, which
// intersect, cut them back to the outline, giving clean ends and corners. The test on rate1 avoids
// a division by zero for an upright first stroke. grestore drops the clips as well as the scaling.
constexpr const char* k_sqr = R"PS(/BUZ0sqr { BUZ0sqrargs BUZ0sqrdict begin gsave
pboxleft pboxbott translate pfull pfull neg scale
newpath thick3 h moveto rate1 rate5 r2 mul rlineto rate3 thick3 add 0 lineto
rate2 thick3 add r2 thick sub lineto r1 r2 thick sub lineto r1 r2 lineto rate3 r2 lineto
rate3 rate1 0 eq { h rate5 r2 mul add } { h rate5 r2 mul rate3 mul rate1 div add } ifelse lineto
0 h lineto closepath clip
newpath thick3 0 moveto thick3 h lineto 0 h thick3 add lineto 0 r2 lineto r1 r2 lineto r1 0 lineto closepath clip
newpath thick3 h moveto rate1 rate5 r2 mul rlineto rate3 thick3 add 0 lineto thick2 2 mul setlinewidth stroke
newpath rate3 thick3 add 0 moveto rate2 thick3 add r2 thick sub lineto r1 r2 thick sub lineto
thick 2 mul setlinewidth stroke
grestore end } bind def
)PS";

// Takes three points and a line width. The rolls bring the points up in their given order, so the
// path runs first, second, third, and the middle point gets a line join rather than two loose
// ends.
constexpr const char* k_angle = R"PS(/BUZ0angle { setlinewidth newpath 6 -2 roll moveto 4 -2 roll lineto lineto stroke } bind def
)PS";

// Shared by the oval and rounded-rectangle outlines and fills.
constexpr const char* k_ellipse2 = R"PS(/ellipsedict 8 dict def
ellipsedict /mtrx matrix put
/BUZ0ellipse2 { ellipsedict begin /ndang exch def /stang exch def /yr exch def /xr exch def /yc exch def /xc exch def
/savematrix mtrx currentmatrix def xc yc translate xr yr scale 0 0 1 stang ndang arc
savematrix setmatrix end } bind def
/BUZ0rd 8 dict def
/BUZ0rrpath { BUZ0rd begin /rh exch def /rw exch def /h exch def /w exch def /yt exch def /xt exch def
newpath xt rw add yt moveto xt w add rw sub yt lineto
xt w add rw sub yt rh add rw rh 270 360 BUZ0ellipse2 xt w add yt h add rh sub lineto
xt w add rw sub yt h add rh sub rw rh 0 90 BUZ0ellipse2 xt rw add yt h add lineto
xt rw add yt h add rh sub rw rh 90 180 BUZ0ellipse2 xt yt rh add lineto
xt rw add yt rh add rw rh 180 270 BUZ0ellipse2 closepath end } bind def
/BUZ0rRpath { BUZ0rd begin /rh exch def /rw exch def /h exch def /w exch def /yt exch def /xt exch def
newpath xt w add rw sub yt moveto xt rw add yt lineto
xt yt rw rh 0 90 BUZ0ellipse2 xt yt h add rh sub lineto
xt yt h add rw rh 270 360 BUZ0ellipse2 xt w add rw sub yt h add lineto
xt w add yt h add rw rh 180 270 BUZ0ellipse2 xt w add yt rh add lineto
xt w add yt rw rh 90 180 BUZ0ellipse2 closepath end } bind def
)PS";

// The line width lies below the six operands of BUZ0ellipse2 (centre, radii, start and end angle),
// so it is given first, unlike BUZ0ellipse, where it comes last. The path is not closed: a whole
// oval needs angles a full turn apart.
constexpr const char* k_oval = "/BUZ0oval { newpath BUZ0ellipse2 setlinewidth stroke } bind def\n";
// Takes line width, left, top, width, height and the two corner radii. Its arcs are centred inside
// the box, so the corners bulge outwards.
constexpr const char* k_rrect = "/BUZ0rrect { BUZ0rrpath setlinewidth stroke } bind def\n";
// Same operands as BUZ0rrect, but the arcs are centred on the box corners and bite into it. The
// two names differ only in the case of one letter.
constexpr const char* k_rRrect = "/BUZ0rRrect { BUZ0rRpath setlinewidth stroke } bind def\n";

// Takes start point, end point and line width; the roll lifts the start point above the end point
// for moveto.
constexpr const char* k_slash = R"PS(/BUZ0slash { setlinewidth newpath 4 -2 roll moveto lineto stroke } bind def
)PS";

// Takes the same thirteen operands as BUZ0sqr but measures the hook back from the right edge r1,
// with the bar starting at x 0. It is one open path stroked at a single width without clipping;
// the tail thickness only shifts points of the path.
constexpr const char* k_rsqr = R"PS(/BUZ0rsqr { BUZ0sqrargs BUZ0sqrdict begin gsave
pboxleft pboxbott translate pfull pfull neg scale
/w1 rate2 thick3 add def /w2 rate3 thick3 add def /w3 r2 rate4 mul def /w4 r2 rate5 mul def
newpath 0 r2 thick sub moveto r1 w1 sub r2 thick sub lineto r1 w2 sub thick2 lineto
r1 rate1 sub thick3 sub w3 w4 add thick3 sub thick2 add lineto r1 thick3 sub w3 lineto
thick setlinewidth stroke grestore end } bind def
)PS";

// Takes line width, centre and radius, the width first because arc consumes the operands above it.
constexpr const char* k_circle = "/BUZ0circle { newpath 0 360 arc setlinewidth stroke } bind def\n";
// Takes the six operands of BUZ0ellipse2 and no width. It leaves the line width at 0, so a later
// stroke must set its own, as the stroking procedures here do.
constexpr const char* k_ovalfill =
    "/BUZ0ovalfill { newpath BUZ0ellipse2 closepath 0 setlinewidth fill } bind def\n";
// The operands of BUZ0rrect without the line width.
constexpr const char* k_rrectfill = "/BUZ0rrectfill { BUZ0rrpath 0 setlinewidth fill } bind def\n";
constexpr const char* k_rRrectfill = "/BUZ0rRrectfill { BUZ0rRpath 0 setlinewidth fill } bind def\n";
// clang-format on

void append_group(std::string& out, const char* text) {
  // The raw strings hold newlines, but the EPS text ends its lines with CR, so each newline is
  // converted while copying.
  for (const char* p = text; *p; ++p) out.push_back(*p == '\n' ? '\r' : *p);
}

}  // namespace

// Must run after the body has been generated, since the marks set while writing it decide which
// procedures are included. Procedures look each other up by name when executed, so a helper group
// has to be written whenever one of its users is.
void write_eps_procedures(const eps_context& run, bool background, std::string& out) {
  using p = eps_proc;
  if (run.marked(p::color_support)) append_group(out, k_color_support);
  // Written whether or not eps_proc::fonts is marked.
  append_group(out, k_fonts);
  if (run.marked(p::ellipse)) append_group(out, k_ellipse);
  if (run.marked(p::show)) append_group(out, k_show);
  if (run.marked(p::glyph_show)) append_group(out, k_glyph_show);
  // A background needs the filled rectangle even when the body drew no rule.
  if (run.marked(p::line) || background) append_group(out, k_line);
  if (run.marked(p::sqr)) {
    append_group(out, k_radical_args);
    append_group(out, k_sqr);
  }
  if (run.marked(p::angle)) append_group(out, k_angle);
  const bool outlines = run.marked(p::oval) || run.marked(p::rrect) || run.marked(p::rRrect);
  // The fills rely on the same path helpers as the outlines, so any of the six marks brings the
  // shared group in. It is written once, before its users.
  if (outlines || run.marked(p::ovalfill) || run.marked(p::rrectfill) || run.marked(p::rRrectfill)) {
    append_group(out, k_ellipse2);
    if (run.marked(p::oval)) append_group(out, k_oval);
    if (run.marked(p::rrect)) append_group(out, k_rrect);
    if (run.marked(p::rRrect)) append_group(out, k_rRrect);
  }
  if (run.marked(p::slash)) append_group(out, k_slash);
  if (run.marked(p::rsqr)) {
    // With both radicals marked, the argument group appears twice; the second copy redefines the
    // same names with the same contents.
    append_group(out, k_radical_args);
    append_group(out, k_rsqr);
  }
  if (run.marked(p::circle)) append_group(out, k_circle);
  if (run.marked(p::ovalfill)) append_group(out, k_ovalfill);
  if (run.marked(p::rrectfill)) append_group(out, k_rrectfill);
  if (run.marked(p::rRrectfill)) append_group(out, k_rRrectfill);
}
