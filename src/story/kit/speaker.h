#pragma once

#include "shell/audio/sounds_fwd.h"
#include "shell/common/widgets.h"

namespace game {

/// One turn in a dialogue.
struct Line {
  Voice voice;
  std::string_view animation = "talk";
  int times = 1;
};

struct SpeakerData {
  Skeleton& mh_skelAnimation;
  C_TalkCloudScale* mc_TalkCloudScale = nullptr;  // on the speech cloud, if there is one
  Sprite* mh_objTalkCloudSprRend = nullptr;       // the picture inside it
  /// If given, the cloud shows the one for the voyage's box.
  std::array<const Picture*, kBoxCount> mm_talkCloudsBoxSpr{};
};

/// A character in a story scene, with a voice and a speech cloud.
class Speaker : public Behaviour<SpeakerData> {
 public:
  enum class Role { cub, other };

  /// `restAnimation` loops whenever it is not speaking.
  Speaker(SpeakerData data, Role role, std::string_view restAnimation = "idle")
      : Behaviour(data), role_(role), restAnimation_(restAnimation) {}

  /// At rest, with its cloud closed.
  virtual void f_Reset();
  void f_ShowTalkCloud();
  /// From whatever size the cloud has, so one that is still growing ends hidden too.
  void f_HideTalkCloud();

  Skeleton& f_GetSkelAnimation() const { return mh_skelAnimation; }
  void rest() const { mh_skelAnimation.loop(restAnimation_); }
  /// Speech never blocks: a line plays on after its animation.
  void say(Voice voice) const;

  /// Says a line through its animation, without a cloud, and holds the last pose.
  Routine recite(Line line);
  /// Says a line under its cloud and rests. The cloud stays open.
  Routine ask(Line line);
  /// The same, and then closes the cloud.
  Routine tell(Line line);

 private:
  Routine showTalkCloud();
  Routine hideTalkCloud();

  Role role_;
  std::string_view restAnimation_;
};

/// The cub as a speaker.
class TalkBear : public Speaker {
 public:
  explicit TalkBear(SpeakerData data, std::string_view restAnimation = "idle")
      : Speaker(data, Role::cub, restAnimation) {}

  void f_ResetBear() { f_Reset(); }
};

}  // namespace game
