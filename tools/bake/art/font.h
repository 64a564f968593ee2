#pragma once

#include "bake/art/sources.h"

namespace bake {

/// Adds white glyphs of the lettering that dialogs and the developers' screens use.
void cutFont(Cuttings& cuttings);

/// Sets that lettering on a painter, `pixels` to the em.
void selectFont(cairo_t* painter, double pixels);

}  // namespace bake
