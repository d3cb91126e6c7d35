#pragma once
// The verdict on equation data a file carries (a picture's, an EPS's or PDF's
// block, a metafile's comment) that was found and does not unpack or load:
// File Open and Convert name the one cause.
#include "core/services/io_result.h"

// Failed with "The equation data in the file is damaged.", or without a word
// of its own when the data was refused at a limit: the command names the limit.
io_result carried_data_damaged();
