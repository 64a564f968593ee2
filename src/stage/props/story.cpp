/*
 * Builds speech clouds and fits pictures into them. `withCloud` joins the two steps and packs the
 * result for a speaker.
 */
#include "stage/props/story.h"

namespace stage {

SpeechCloud addSpeechCloud(Object& parent, Place place, bool alwaysPulses) {
  Sprite& outline = addSprite(addObject(parent, "speech", place), "ui/cloud", {kInCloud.layer, kInCloud.order - 1});
  Object& cloud = outline.object();
  // The cloud is tilted by `place.angle`; the inside turns back by the same angle, so pictures
  // stay upright. For the cub that is -12 and then 12.
  return {.pulse = cloud.add<C_TalkCloudScale>(
              {.m_animCurve = Curve::eased({{0, 0}, {0.5f, 1}, {1, 0}}), .m_time = 1.4f, .m_isMoveless = alwaysPulses}),
          .outline = outline,
          .inside = addObject(cloud, "inside", {.at = px(0, -175), .angle = -place.angle})};
}

Sprite& addCloudPicture(const SpeechCloud& cloud, std::string_view pictureName) {
  constexpr Vec2 kRoom{0.44f, 0.34f};
  const Rect bounds = picture(pictureName).bounds;
  // A picture of 0.88 by 0.34 gives ratios 0.5 and 1, so it is halved; the 1 keeps small pictures
  // from growing.
  const float scale = std::min({1.0f, kRoom.x / bounds.size().x, kRoom.y / bounds.size().y});
  // Moves the middle of the picture's bounds, not its origin, to the middle of the cloud.
  return addSprite(cloud.inside, pictureName, kInCloud, {.at = -bounds.centre() * scale, .scale = scale});
}

SpeakerData withCloud(Skeleton& speaker, Object& cloudParent, Place tip, std::string_view pictureName) {
  const SpeechCloud cloud = addSpeechCloud(cloudParent, tip);
  return {.mh_skelAnimation = speaker,
          .mc_TalkCloudScale = &cloud.pulse,
          .mh_objTalkCloudSprRend = &addCloudPicture(cloud, pictureName)};
}

Curve hopCurve() { return {{0, 0}, {0.2f, 0.15f}, {0.5f, 1}, {0.7f, 0.82f}, {0.9f, 1}, {1, 1}}; }

}  // namespace stage
