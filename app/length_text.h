#pragma once
// Number and length texts of the format bars and menus: the shared routines of
// core/services (one copy for the window, the dialogs and the exporters).
#include "core/services/number_text.h"
