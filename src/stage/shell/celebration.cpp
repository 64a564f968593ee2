/*
 * Builds the party at the end of a game: falling confetti and a pool of balloons that can burst
 * into sparkles. `addCelebration` makes the confetti and the balloon templates first, gives both
 * to the pool, and gives the pool to the component it returns. All of it hangs below one object
 * that is left switched off, so it must be activated before anything shows.
 */
#include "stage/shell/celebration.h"

#include "shell/celebration/balloons_pool.h"
#include "stage/props/basics.h"

namespace stage {
namespace {

// High enough on the layer to keep confetti and sparkles in front of the balloons.
constexpr Sorting kConfettiDepth{Layer::Celebration, 100};

// Shared by the confetti and the sparkles, so both keep to one palette.
std::vector<Color> partyColors() {
  return {rgb(0xf0483e), rgb(0xffd93b), rgb(0x4cc76c), rgb(0xffffff), rgb(0xa66be8), rgb(0xff8fc0), rgb(0xff9f1c)};
}

Template<C_Balloon> balloonOf(std::string pictureName) {
  // The name is captured by value, because the template is called after this function has
  // returned. The picture is looked up on each call.
  return [pictureName](Object& balloon) -> C_Balloon& {
    // Sprite, particles and collider are added while the argument is put together, so they are
    // already on the balloon when its `C_Balloon` is constructed.
    return balloon.add<C_Balloon>({.mh_objSpriteRend = balloon.add<Sprite>(&picture(pictureName), Layer::Celebration),
                                   .mh_objBallonFirework = balloon.add<Particles>({.picture = picture("fx/sparkle"),
                                                                                   .sorting = kConfettiDepth,
                                                                                   .colors = partyColors(),
                                                                                   .burst = 14,
                                                                                   .life = {0.5f, 0.8f},
                                                                                   .speed = {0.6f, 1.4f},
                                                                                   .size = {0.6f, 1.2f},
                                                                                   .endSize = 0.4f,
                                                                                   .spin = {-200, 200},
                                                                                   .gravity = 0.8f,
                                                                                   .drag = 3}),
                                   .mh_collider = addCollider(balloon, "balloon", Circle{0.2f}),
                                   .m_MinSpeed = 0.2f,
                                   .m_MaxSpeed = 0.42f});
  };
}

}  // namespace

C_EndingFX& addCelebration(Object& parent) {
  Object& celebration = parent.addChild("endingFX");
  // Done before the children are added, so the particles are created under an object that is
  // already off.
  celebration.setActive(false);
  // The confetti starts at 1.15, above the screen's upper edge at 1, in a strip as wide as the
  // widest screen. Headings from 245 to 295 spread it 25 degrees to either side of straight down.
  Particles& confetti = celebration.addChild("confetti", {0, 1.15f})
                            .add<Particles>({.picture = picture("fx/confetti"),
                                             .sorting = kConfettiDepth,
                                             .colors = partyColors(),
                                             .burst = 50,
                                             .rate = 28,
                                             .area = {2 * kWidestEdge, 0.25f},
                                             .life = {3.5f, 5},
                                             .speed = {0.3f, 0.7f},
                                             .heading = {245, 295},
                                             .size = {0.8f, 1.4f},
                                             .angle = {0, 360},
                                             .spin = {-260, 260}});
  std::vector<Template<C_Balloon>> balloons;
  for (const std::string kind :
       {"Shapes/bear", "_blue", "Shapes/star", "_green", "Shapes/heart", "_purple", "", "_yellow", "_pink"}) {
    // "_blue" becomes "fx/balloon_blue" and "Shapes/bear" becomes "fx/balloonShapes/bear", so each
    // entry must carry its own separator.
    balloons.push_back(balloonOf("fx/balloon" + kind));
  }
  // Nine kinds at two each come to 18 balloons, below the limit of 45. Keep the two numbers in
  // mind when adding a kind.
  auto& pool = celebration.add<C_BalloonsPool>(
      {.mm_BalloonsPref = balloons, .mh_objConfetti = confetti, .m_balloonsOfEachType = 2, .m_maxOnScene = 45});
  return celebration.add<C_EndingFX>({.mc_BalloonsPool = pool});
}

}  // namespace stage
