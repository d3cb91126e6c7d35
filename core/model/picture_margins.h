#pragma once
// The white band around a picture of an equation (a copied or exported bitmap or
// metafile): the document's spacings 57 (left), 58 (right), 59 (top) and 60
// (bottom), lengths at a base size of 2 points, in pixels of a picture drawn at
// `zoom` percent. They belong to the picture and its zoom alone: the zoom the
// document is viewed at does not change them.
#include <cstdint>

#include "core/base/myrect.h"

class ceqn;

// Each side truncated to whole pixels, none below 0.
myrect picture_margins(const ceqn& doc, int32_t zoom);
