/*
 * Prepares a fixed stock of fireworks and the pool that shoots them. Each firework is one object
 * that carries a flip-book sprite, a particle trail and a starburst whose sparks form a figure.
 * Its number picks colour, flip-book and figure, so the show has variety without chance. The
 * figures are lists of points around the origin, put together from arcs and lines. All fireworks
 * share one launch point, a child of the box, so they start from wherever the box is.
 */
#include "stage/story/fireworks.h"

namespace stage {
namespace {

constexpr int kVolleys = 8;
// 24 fireworks, or three for each of the 8 volleys. Raising `kVolleys` raises the stock along with
// it.
constexpr size_t kFireworkCount = 3 * kVolleys;  // so that no volley runs short
constexpr std::array kColors{rgb(0xff7a5c), rgb(0xffe23e), rgb(0x6cff8a), rgb(0x5ce8ff), rgb(0xff7ce4)};
constexpr std::array kFlipBooks{"ending/burst/petals", "ending/burst/stars"};
constexpr int kFramesInBook = 3;
constexpr Vec2 kBurstSize{0.59f};  // a full sky holds some twenty, which sets the scene's overdraw

// Fireworks pass behind everyone's faces.
// Soft and faint, so that a volley never strobes.
constexpr StarburstLook kBurstLook{.braking = 7,
                                   .droop = {0, -0.13f},
                                   .tailLag = 0.2f,
                                   .fadeOut = 0.3f,
                                   .whiteHeat = 0.45f,
                                   .flashTime = 0.35f,
                                   .brightest = 0.5f,
                                   .flashScale = Vec2{2.6f},
                                   .shineScale = {4, 1.1f}};
// The sparks have the higher order, so they are drawn over the flip-book sprite.
constexpr Sorting kBursts{Layer::Background, 1};
constexpr Sorting kSparks{Layer::Background, 2};

using Figure = std::vector<Vec2>;

/// `count` points from the heading `from` up to `to`, in degrees.
void addArc(Figure& figure, Vec2 middle, float radius, int count, float from = 0, float to = 360) {
  for (int i = 0; i < count; ++i) {
    const float angle = lerp(from, to, static_cast<float>(i) / static_cast<float>(count)) / kDegreesPerRadian;
    figure.push_back(middle + radius * Vec2{std::cos(angle), std::sin(angle)});
  }
}

// Leaves out `to` as well, so that lines and arcs can be chained: the next piece supplies the
// corner, and no spark is doubled there.
void addLine(Figure& figure, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) figure.push_back(lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
}

Figure rings() {
  Figure figure;
  addArc(figure, {}, 0.58f, 20);
  // Starts half a step of 18 degrees later, so that the inner points face the gaps of the outer
  // ring.
  addArc(figure, {}, 0.43f, 20, 9, 369);
  return figure;
}

Figure heart() {
  constexpr Vec2 kTip{0, -0.5f};
  Figure figure;
  addLine(figure, kTip, {0.42f, -0.05f}, 7);
  // The outline runs counterclockwise from the tip. This arc starts at about (0.42, -0.04), where
  // the line ends, and heads for about (0, 0.24), where the left arc takes over. The left angles
  // mirror the right ones: 180 - 157 = 23 and 180 + 45 = 225.
  addArc(figure, {0.24f, 0.14f}, 0.26f, 10, -45, 157);
  addArc(figure, {-0.24f, 0.14f}, 0.26f, 10, 23, 225);
  addLine(figure, {-0.42f, -0.05f}, kTip, 7);
  return figure;
}

Figure star() {
  Figure tips, notches, figure;
  addArc(tips, {}, 0.58f, 5, 90, 450);
  // The notches lie 36 degrees after the tips, halfway to the next one. Both lists need the same
  // length, since the loop below uses one index for both.
  addArc(notches, {}, 0.29f, 5, 126, 486);
  for (size_t i = 0; i < tips.size(); ++i) {
    addLine(figure, tips[i], notches[i], 4);
    // The remainder leads the last notch back to the first tip and closes the outline: 10 edges of
    // 4 points make 40.
    addLine(figure, notches[i], tips[(i + 1) % tips.size()], 4);
  }
  return figure;
}

Figure bearsHead() {
  Figure figure;
  addArc(figure, {0, -0.04f}, 0.4f, 28);
  addArc(figure, {0.33f, 0.31f}, 0.15f, 7, -50, 175);
  // Runs backwards, from 230 down to 5, so that each point mirrors one of the right ear. Running
  // from 5 up to 230 would leave out the other end and make the ears uneven.
  addArc(figure, {-0.33f, 0.31f}, 0.15f, 7, 230, 5);
  return figure;
}

// The remainders choose the look. Number 7 gets colour 7 % 5 = 2, book 7 % 2 = 1 and figure 7 % 4
// = 3, the bear's head. The same combination returns after 20 fireworks. Since 2 divides 4, rings
// and stars always come with the petals book, hearts and bears with the other.
C_TalkEndBox1_BoxFirework& addFirework(Object& show, Object& launchPoint, size_t number) {
  constexpr std::array kFigures{rings, heart, star, bearsHead};
  const Color color = kColors[number % kColors.size()];
  std::vector<const Picture*> frames;
  for (int frame = 0; frame < kFramesInBook; ++frame) {
    // The names are the book's path with the frame number appended, such as `ending/burst/petals0`
    // to `petals2`. Only pointers are kept, so the pictures must outlive the firework.
    frames.push_back(&picture(kFlipBooks[number % kFlipBooks.size()] + std::to_string(frame)));
  }
  Sprite& burst = addBlankSprite(show, "firework", kBursts);
  // A blank sprite is given its size here, the same for all frames.
  burst.area = Rect::around({}, kBurstSize);
  Object& firework = burst.object();
  auto& trail = firework.add<Particles>({.picture = picture("fx/sparkle"),
                                         .sorting = kSparks,
                                         .colors = {color, color, kWhite},
                                         .rate = 70,
                                         .life = {0.35f, 0.6f},
                                         .speed = {0.02f, 0.12f},
                                         .size = {0.5f, 0.9f},
                                         .endSize = 0.2f,
                                         .gravity = 0.3f});
  auto& sparks = firework.add<Starburst>({.m_spark = picture("fx/ember"),
                                          .m_tail = picture("fx/streak"),
                                          .m_glow = picture("fx/glow"),
                                          .m_shape = kFigures[number % kFigures.size()](),
                                          .m_color = color,
                                          .m_shineY = -0.3f,
                                          .m_time = 1.7f,
                                          .m_look = kBurstLook},
                                         kSparks);
  return firework.add<C_TalkEndBox1_BoxFirework>({.mh_objThisSprRend = burst,
                                                  .mh_objThisParticle = trail,
                                                  .mh_objSparks = sparks,
                                                  .mm_Firework = frames,
                                                  .m_color = color,
                                                  .mh_objFireworkPos = launchPoint});
}

}  // namespace

C_TalkEndBox1_BoxFireworkPool& addFireworks(Object& root, Object& box) {
  Object& show = root.addChild("fireworks");
  Object& launchPoint = box.addChild("launchPoint", {0, 0.28f});
  std::vector<C_TalkEndBox1_BoxFirework*> fireworks;
  for (size_t i = 0; i < kFireworkCount; ++i) fireworks.push_back(&addFirework(show, launchPoint, i));
  return show.add<C_TalkEndBox1_BoxFireworkPool>(
      {.mmc_TalkEndBox1_BoxFirework = fireworks, .m_maxShoots = kVolleys, .m_time = 5});
}

}  // namespace stage
