/*
 * Builds a scene that steps through the art's rigs, with arrows to change the rig and its
 * animation. Each rig is first posed through its animations to learn how far it reaches, then
 * scaled and placed to fit one common frame and switched off. The characters and the text refer to
 * each other, so the text is promised as a link and bound once it exists. The arrows come last,
 * because their clicks go to the buttons object.
 */
#include "stage/viewer/viewer.h"

#include "engine/assets/art.h"
#include "engine/ui/screen_button.h"
#include "stage/props/sea.h"
#include "viewer/canv_buttons.h"

namespace stage {
namespace {

constexpr Rect kShowcase{{-1.25f, -0.66f}, {1.25f, 0.66f}};
constexpr float kLargestScale = 2;
// A band reaches 0.16 to either side of its line, so the upper one starts at 0.68 and stays clear
// of the showcase, which ends at 0.66.
constexpr float kRowHeight = 0.84f;  // of the two rows of controls, above and below the middle

/// All that a rig covers in any of its animations.
Rect reachOf(const Rig& rig) {
  // An animation of 0.25 seconds is posed at 0, 0.1 and 0.2. One of no length adds nothing to the
  // rig's own bounds.
  constexpr float kSampleTime = 0.1f;  // seconds
  std::vector<PartPose> pose(rig.parts.size());
  std::vector<Affine> places(rig.parts.size());
  Rect reach = rig.bounds;
  for (const Animation& animation : rig.animations) {
    for (float time = 0; time < animation.duration; time += kSampleTime) {
      // All samples share one buffer, so each starts from the setup pose and not from what the
      // last one left.
      rig.setupPose(pose);
      animation.apply(time, pose);
      rig.place(pose, places);
      for (size_t i = 0; i < pose.size(); ++i) {
        if (pose[i].picture && pose[i].alpha > 0) reach = reach.joined(places[i].bounds(pose[i].picture->bounds));
      }
    }
  }
  return reach;
}

std::vector<Skeleton*> addCharacters(Object& parent) {
  std::vector<Skeleton*> characters;
  for (const auto& [name, baked] : parent.world().art().rigs()) {
    const Rect reach = reachOf(baked);
    const Vec2 room = kShowcase.size() / reach.size();
    // The showcase is 2.5 by 1.32. A reach of 5 by 2 leaves room for 0.5 and 0.66, so the scale is
    // 0.5; a reach of 0.5 by 0.5 would allow 2.64 and is held at 2.
    const float scale = std::min({room.x, room.y, kLargestScale});
    // A rig's origin need not be the middle of its reach. With that middle at y = 1 and a scale of
    // 0.5, the origin goes to y = -0.5.
    const Place place{.at = kShowcase.centre() - reach.centre() * scale, .scale = scale};
    characters.push_back(&addRig(parent, name, Layer::Actors, place, {}));
    characters.back()->object().setActive(false);
  }
  return characters;
}

Text& addLine(Object& root, std::string name, float y) {
  constexpr float kHalfHeight = 0.16f;
  addBand(root, "ui/panel", Layer::UI, y - kHalfHeight, y + kHalfHeight).color = rgb(0x1f74b0);
  return root.addChild(std::move(name), {0, y}).add<Text>("", TextStyle{.size = 0.13f}, Sorting{Layer::UI, 1});
}

/// It points away from the middle of the screen.
void addArrow(Object& root, std::string name, Vec2 at, std::function<void()> onClick) {
  Object& arrow =
      addSprite(root, "ui/arrow", Layer::Buttons, {.at = at, .scale = 0.68f, .mirrored = at.x < 0}).object();
  arrow.name = std::move(name);
  arrow.add<Collider>(Circle{0.24f});
  arrow.add<ScreenButton>(std::move(onClick));
}

}  // namespace

void buildViewer(Object& top) {
  Object& root = top.addChild("viewer");
  addSea(root, {.horizon = 0.05f, .waterline = -0.3f, .sun = Vec2{1.25f, 0.42f}, .bottom = -0.45f});
  addStrip(root, "deep/sand", Layer::House, {.y = -0.25f, .skirt = 0.75f});

  auto text = Link<CanvText>::later();
  auto& cast =
      root.add<CharactCanv>({.mmh_Characters = addCharacters(root.addChild("characters")), .mc_canvText = text});
  // This must come before `*text` is read for the buttons below.
  text.bind(root.add<CanvText>({.mh_characterName = addLine(root, "characterName", kRowHeight),
                                .mh_animationName = addLine(root, "animationName", -kRowHeight),
                                .mc_CharacterCanv = cast}));

  auto& buttons = root.add<CanvButtons>({.mc_charactCanv = cast, .mc_canvText = *text});
  // The handlers refer to the component on `root`, not to a local, so they outlive this function
  // but not that component.
  addArrow(root, "characterLeft", {-1, kRowHeight}, [&buttons] { buttons.f_DecreaseCharacterNumber(); });
  addArrow(root, "characterRight", {1, kRowHeight}, [&buttons] { buttons.f_IncreaseCharacterNumber(); });
  addArrow(root, "animationLeft", {-1, -kRowHeight}, [&buttons] { buttons.f_DecreaseAnimationNumber(); });
  addArrow(root, "animationRight", {1, -kRowHeight}, [&buttons] { buttons.f_IncreaseAnimationNumber(); });
}

}  // namespace stage
