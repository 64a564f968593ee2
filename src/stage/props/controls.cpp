/*
 * Builds the on-screen controls that scenes share, and returns the handles or filled-in data
 * through which the caller's components drive them. Buttons are looked up in one table by enum
 * value; the back button and the lever hang from the edge object that `addEdge` gives.
 */
#include "stage/props/controls.h"

#include "shell/button.h"

namespace stage {
namespace {

struct ButtonFace {
  C_Enums::Button button;
  const char* picture;
};

constexpr std::array<ButtonFace, indexOf(C_Enums::Button::count)> kFaces{{
    {C_Enums::Button::Play, "ui/buttonPlay"},
    {C_Enums::Button::Back, "ui/buttonBack"},
    {C_Enums::Button::Zirk, "ui/buttonSite"},
    {C_Enums::Button::Rate, "ui/buttonRate"},
    {C_Enums::Button::Exit, "ui/buttonExit"},
}};
// `addButton` uses the enum value as an index, so a row out of place would give a button another
// one's picture.
static_assert(isInEnumOrder(kFaces, &ButtonFace::button));

}  // namespace

Object& addButton(Object& parent, C_Enums::Button button, Vec2 at) {
  constexpr float kForgiveness = 0.01f;  // units around the picture
  Sprite& face = addSprite(parent, kFaces.at(indexOf(button)).picture, Layer::Buttons, {.at = at});
  // The radius is half the picture's width plus the margin, so the height of the picture plays no
  // part in it.
  face.object().add<Collider>(Circle{face.picture->bounds.size().x / 2 + kForgiveness});
  face.object().add<C_Button>({.me_button = button});
  return face.object();
}

void addBackButton(Object& root) { addButton(addEdge(root, -1), C_Enums::Button::Back, {0.22f, 0.785f}); }

HintHandData addHand(Object& root) {
  Object& help = root.addChild("help");
  help.setActive(false);
  return {.mh_objHelp = help, .mh_objHandSprRend = addSprite(help, "ui/hand", {Layer::Hint, 1})};
}

ProgressBarData addProgressBar(Object& root) {
  constexpr float kHalfChannel = 0.5f;
  Object& bar = root.addChild("progressBar", {0, 0.87f});
  addSprite(bar, "ui/progressFrame", Layer::UI);
  Sprite& fill = addSprite(bar, "ui/progressFill", {Layer::UI, 1}, {.at = {-kHalfChannel, 0}});
  addSprite(bar, "ui/progressStar", {Layer::UI, 2}, {.at = {kHalfChannel + 0.05f, 0.005f}});
  // The largest scale makes the fill as wide as the channel, which is 1 unit: a picture 0.25 units
  // wide gets 1 / 0.25 = 4. Measuring the picture keeps this right when the art is resized.
  return {.mh_objValue = fill.object(), .m_maxScaleX = 2 * kHalfChannel / fill.picture->bounds.size().x};
}

C_Speedo& addLever(Object& root) {
  constexpr float kTravel = 0.25f;  // units to each side of the middle
  Object& lever = addSprite(addEdge(root, -1), "ui/leverTrack", Layer::UI, {.at = {0.22f, -0.48f}}).object();
  Object& knob = addSprite(lever, "ui/leverKnob", {Layer::UI, 1}).object();
  addCollider(knob, "switcher", Box{.size = {0.44f, 0.4f}});
  // The limits lie evenly around 0, so the middle of the track stands for no speed.
  return lever.add<C_Speedo>({.mh_objSwitcher = knob, .m_minSpeedValue = -kTravel, .m_maxSpeedValue = kTravel});
}

}  // namespace stage
