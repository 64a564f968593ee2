#pragma once

#include "stage/props/basics.h"

// What the plugins' views are made of. All of one view has one sorting, so what is added later lies in front.

namespace stage {

inline constexpr Sorting kBannerSorting{Layer::System, 0};
inline constexpr Sorting kDialogSorting{Layer::System, 1};
inline constexpr Sorting kToastSorting{Layer::System, 2};

/// A cream card with a wooden rim. `rim` scales the rim and the corners, for small cards.
void addCard(Object& parent, Vec2 size, Sorting sorting, float rim = 1);

struct Label {
  Vec2 at{};
  float size = 0.1f;  // units to the em
  float width = 100;  // units; longer lines break
};

void addLabel(Object& parent, std::string name, std::string text, Sorting sorting, Label label);

/// A round picture to tap, with a collider around it.
Object& addRoundButton(Object& parent, std::string name, std::string_view pictureName, Vec2 at, float radius);

}  // namespace stage
