#pragma once

#include "stage/props/basics.h"
#include "story/kit/speaker.h"

namespace stage {

struct SpeechCloud {
  C_TalkCloudScale& pulse;  // on the object that grows and shrinks
  Sprite& outline;
  Object& inside;  // the middle of the cloud, with room for about 0.44 by 0.34 units of picture
};

/// The depth of whatever is shown inside a cloud.
inline constexpr Sorting kInCloud{Layer::UI, -5};

/// An open cloud whose tail's tip is at `place`. `alwaysPulses` is for a cloud that no speaker opens and closes.
SpeechCloud addSpeechCloud(Object& parent, Place place, bool alwaysPulses = false);

/// The tip of the cub's cloud, in his own units.
inline constexpr Place kOverTheCub{.at = {0.2f, 0.66f}, .angle = -12};

/// A speaker whose cloud shows one picture, shrunk to fit. The cloud follows `cloudParent`.
SpeakerData withCloud(Skeleton& speaker, Object& cloudParent, Place tip, std::string_view pictureName);

/// Shows a picture inside a cloud, shrunk to fit.
Sprite& addCloudPicture(const SpeechCloud& cloud, std::string_view pictureName);

/// How something dropped settles: it falls and bounces once.
Curve hopCurve();

}  // namespace stage
