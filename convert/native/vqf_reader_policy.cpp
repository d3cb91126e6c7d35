/*
 * Fills the four constant rows that switch the shared reader's behaviour and supply its error
 * locations. Values meet the struct's fields by position, so a field added or moved there must be
 * added or moved in each row here; two adjacent flags that change places still compile.
 */
#include "convert/native/vqf_reader_policy.h"

// clang-format off
const vqf_reader_policy k_vqf_policy = {
    "CMlVqf", false, false, false, false, true, true, false, false,
    "CMlVqf::ReadVqf 1", "CMlVqf::ReadVqf 2",
    "CMlVqf::ReadTemplate - Parameter size", "CMlVqf::ReadTemplate - Matrix size",
};
// The one row that turns derives_latex_size on.
const vqf_reader_policy k_vqf_ltx_policy = {
    "CMlVqfLtx", true, true, true, true, false, false, true, true,
    "CMlVqfLtx::ReadVqf", "CMlVqfLtx::ReadVqf",
    "CMlVqfLtx::ReadTemplate", "CMlVqfLtx::ReadTemplate",
};
const vqf_reader_policy k_vqf_asciimath_policy = {
    "CMlVqfAsciiMath", true, true, true, false, false, false, true, true,
    "CMlVqfAsciiMath::ReadVqf", "CMlVqfAsciiMath::ReadVqf",
    "CMlVqfAsciiMath::ReadTemplate", "CMlVqfAsciiMath::ReadTemplate",
};
const vqf_reader_policy k_vqf_speech_policy = {
    "CMlVqfMathSpeech", true, true, true, false, false, false, true, true,
    "CMlVqfMathSpeech::ReadVqf", "CMlVqfMathSpeech::ReadVqf",
    "CMlVqfMathSpeech::ReadTemplate1", "CMlVqfMathSpeech::ReadTemplate MATRIX",
};
// clang-format on
