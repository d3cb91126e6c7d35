/*
 * Supplies a complete EPS file as two constants, which build_placeholder_eps_text joins head
 * first. The head consists of comment lines starting with a percent sign, so a PostScript
 * interpreter skips the data in it; the code is in the tail. The sizes agree: the bounding box
 * leaves 1 point around the equation, so the height is 16.594 - 1 = 15.594 points, or 0.217 inch
 * at 72 points to the inch, and the width 6.688 - 1 = 5.688 points, or 0.079 inch.
 */
#pragma once
// The placeholder EPS that stands in a document while the editor makes a new
// equation: the header comments the plug-in reads, the EPS data block of an
// empty equation as the editor writes it, and the editor's procedure names
// without any drawing. Lines end with LF. Kept in two halves.

// clang-format off
inline constexpr const char* k_placeholder_head =
    "%!PS-Adobe-2.0 EPSF-1.2\n"
    "%%BoundingBox: -1.000 -1.000 6.688 16.594\n"
    "%%Creator: Velmorant Personal Edition\n"
    "%%Title: Equation Output\n"
    "%%CreationDate: 2003.4.9\n"
    "%%DocumentFonts: \n"
    "%%Baseline: 11.375\n"
    "%%Dimensions: H=0.217in, W=0.079in\n"
    "%%VQFDataBegin\n"
    "%% 7h\\o5P00QESKK^<f4?f2o8<O_H1RL7PAbGec76mZ=96c]YY]RkbhFj<`j]R0j[BkF>COBhhEQAb:BYb;N@h_AfN673>?Rn[CLWDg\n"
    "%% [AO;j^;7aN=\\=IoFbmGhHK]o>SJK`fUdgaa7GgJ7dKmV8_V7RlMjDMo>0okjn?GiJG\\h>NYQ_UZkNLJZ6>URa1ab?JgWHn35b?m`\n"
    "%% aT_gSWfDiDMV7C_omOif^ZS67biN;RhNeo>jGU@gG\\EjGDg_iPioG=No^MEHlO1ii]IhK[iGfoo>DilIb3:L<;aSa1^cg?midfbg\n"
    "%% OhNdk:?OiUETG^RH<Z]55oG^JO_?b<6SeO5YL`Q9Dlb>cle^fhc8:3\\d2PHlbI\\2NEOP7E_P7ElPK`cTWH51Jb3[3@bJ`jTiKe[h\n"
    "%% @<KTcN7_V<?O<HOWcN5iLoRP>Ca[3QldAn@cAnC=4M@LY1Jonlg92n2_;BRPD1gWV4:XeiI`;I1MDkZVk[XZCo:>;3gI]G@dZo5M\n"
    "%% bjiYGM=d;KLaX3S?LcnM^@=Uk04F];e4205>AgRQJV82a6^5\\8_Zm;E0BG]Xi`^KR10b2?5`HT_5X7hE8D0OP7_;@l0;UR94d=a9\n"
    "%% ^3QhbA5@9V]kWd54T3NkS12K?QQWRJMD=?L^f`PAe3:Nf<`EWBHAcCEi;Vij12HnRdBb0>Zl`<b84=4Ufb\\RTnaAjOZR92:5Y[h:\n"
    "%% Tba_:B8CdM:;=^7<TU<CYDQ6b@@iRiKA>2oj<^kFIWFd=`ceA5[ZRF;91TZ4:bllW5PU2J:Tco`X[ADN795;ZTcBF7WM?0@<1BcI\n"
    "%% E2FS04gYTY>PUXWA9@Z>44DF;T^jSTl=4LT_3AXJ@IJXdLW1XI>4eUBamX[3Pd=;3;0>8IE<h`f>16Zj2KEG;4<0Mf3hh<H;5^5:\n"
    "%% 9Q5\\cS\\`PTCB:MV2iYc=4E@B_hbGO1VOchKf\\NBa;:<0C@[;ZC`[B82]Y7_O:YXh]TbVdG@gF9<PUQiH`5QJ2ASdH3b]A89F32HC\n"
    "%% A9440YJF5JICb2@A0TJg801;NjGU4;2da9d41SO^MSkdHXcF5`2J9n2ZXRB8=ohbGS1e7X]RW;^0II5724l@?4DR9;4Mjb:?XBAS\n"
    "%% 04^SRB6Jh\\3Y@@8RnLB4YC6^123XF@:^>38b3WMVm7A]MECab3AW\\4360L@:BJ3DMZbAdKH6;98aTUAfT5imI3]FBMoWIW[_?TFb\n"
    "%% 0^d\\Q?]kK[6>1Fc5[7^e;6h]i<>od;;2SC8]K][O1P^QIjFKDK@<nX]]dK8:TNCE\\RFZb:WB7J^AeA5[1\\OJHCON<@]l2_BZGRfG\n"
    "%% mIQ=g:W29ZGk0Oo6K@P7hFN5QlnOUUFm9_lA20S84CbmX@F\\b0g[^MP5[;oFCI_V68k`mkV[gF7CO0m0kL1ZnmOV]0e0hl3EM[li\n"
    "%% kHj70;H>O]Pd^ldOnbd?7ldom?cd=HClhljoWIY=2?9PPVU8R82h2PTI4;>@D05a7A9U=P0jbiQ1;l5V@lL61n:EWTH1;o=96?0N\n"
    "%% Wl@1KnlmPN0Z4`Vl\\lNAh;XW4]aT8\\5]9Q9h>Nn;15k=nb91;^HQTdeZ<IcE@VD7U\\<3MDlTQ>V;Q;1mTI2\\?a8B<Y6@?8V453fA\n"
    "%% T38C2JTbTI1U9Q9BTdQ\\m^hLl1M3UjL6_efG]^7N<gb?;N6?kDdCMILNa_??0k;]:OdT[_?\\M^G>^^[H?6gfXg[kkMCFP?<;9^N:\n"
    "%% =E_N;VToMf;REllK=l`=^_XI9oL5kiNk\\CMeDMES;80o;KmLCMMcCkkhfJ]jG]Gn7k=G?ehLlSleRn?X\n"
    "%%VQFDataEnd\n";

// Must follow the head directly, since its first line ends the header comments begun there. The
// code saves the PostScript state, opens its own dictionary and defines procedures without calling
// them, so nothing is painted. translate takes 0.000 and 15.594 off the stack and leaves 1 and -1
// for scale, which puts the origin at the top with y growing downwards: y = 10 lands at 15.594 -
// 10 = 5.594. The closing end has to come before restore, which fails while a dictionary newer
// than the save is still on the dictionary stack.
inline constexpr const char* k_placeholder_tail =
    "%%EndComments\n"
    "/VQDEF save def 40 dict begin\n"
    "1 -1 0.000 15.594 translate scale\n"
    "/sh { moveto show } bind def\n"
    "/bsh { moveto dup show 0.35 0 rmoveto show } bind def\n"
    "/SF { exch findfont exch scalefont setfont } bind def\n"
    "/sf { findfont exch scalefont setfont } bind def\n"
    "/isf { findfont exch scalefont [1 0 -0.2 1 0 0] makefont setfont } bind def\n"
    "/vsf { findfont exch scalefont [1 0 0 -1 0 0] makefont setfont } bind def\n"
    "/line { newpath moveto lineto stroke } bind def\n"
    "/sqr { newpath moveto lineto lineto lineto closepath fill } bind def\n"
    "end VQDEF restore\n";
// clang-format on
