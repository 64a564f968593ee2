#pragma once

#include "shell/common/hint_hand.h"
#include "shell/common/progress_bar.h"
#include "shell/common/speedo.h"
#include "stage/props/basics.h"

namespace stage {

/// One of the game's five buttons, with its own name and picture. Returns the object that is hidden to hide it.
Object& addButton(Object& parent, C_Enums::Button button, Vec2 at);

/// In the top left corner, which every scene must therefore keep clear: 0.42 units from the edges.
void addBackButton(Object& root);

/// The hint hand, switched off. Its fingertip is its position.
HintHandData addHand(Object& root);

/// At the top of the screen.
ProgressBarData addProgressBar(Object& root);

/// On the left edge.
C_Speedo& addLever(Object& root);

}  // namespace stage
