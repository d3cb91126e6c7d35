#pragma once
// The whole-file helpers live in the platform layer, where the batch converter
// can reach them too.
#include "platform/file_bytes.h"

using vq::platform::make_temp_beside;
using vq::platform::read_file_bytes;
using vq::platform::replace_file_atomically;
using vq::platform::write_file_bytes;
