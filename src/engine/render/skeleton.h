#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/rig.h"
#include "engine/render/renderer.h"

namespace engine {

class Skeleton;

/// One animation set or queued on a skeleton. Awaiting it ends when it has played once or is replaced; the skeleton
/// must outlive the wait.
class TrackEntry final : public Wait {
 public:
  TrackEntry(const Skeleton& skeleton, std::uint64_t id) : skeleton_(&skeleton), id_(id) {}
  bool isOver(float frameTime) override;

 private:
  const Skeleton* skeleton_;
  std::uint64_t id_;
};

/// Shows a rig and plays its animations. A higher track overrides what a lower one keys. Every operation that takes an
/// animation's name throws `std::out_of_range` if the rig lacks it.
class Skeleton : public Renderer {
 public:
  /// `firstAnimation` loops from the start; without one the rig stands as drawn.
  Skeleton(const Rig& rig, Sorting initialSorting, std::string_view firstAnimation = {});

  float mixTime = 0.15f;  // seconds of cross-fade from one animation to the next
  bool isAnimating = true;

  /// Plays once and holds the last pose.
  TrackEntry play(std::string_view animation, size_t track = 0);
  /// `play` for those who do not wait for the end.
  void playOnce(std::string_view animation, size_t track = 0) { static_cast<void>(play(animation, track)); }
  void loop(std::string_view animation, size_t track = 0);
  /// These begin when what is ahead of them on the track has played once.
  void queueOnce(std::string_view animation, size_t track = 0);
  void queueLoop(std::string_view animation, size_t track = 0);
  /// Fades the track out to the pose as drawn.
  void queueEmpty(float fadeTime, size_t track = 0);

  /// Forgets the pose on show, so that the next animation does not fade in from it.
  void setToSetupPose();
  /// Back to how it was made.
  void restart();

  /// Null when nothing plays.
  const Animation* currentAnimation(size_t track = 0) const;
  bool isPlaying(std::string_view animation, size_t track = 0) const;
  void setTrackTime(float seconds, size_t track = 0);

  const Rig& rig() const { return rig_; }
  Rect drawnBounds() const override;
  /// Of a part's pivot, in the rig's own units.
  Vec2 bonePosition(std::string_view part) const;

  /// Shows the parts whose names begin so whatever is playing: a costume.
  void wear(std::string_view partPrefix);
  /// Draws `part` and those after it at another depth, so that something can stand inside the rig.
  void splitAt(std::string_view part, Sorting front);

 protected:
  void onDisable() override;
  void lateUpdate() override;
  Rect localBounds() const override { return rig_.bounds; }
  void addQuads(DrawList& list) const override;

 private:
  friend class TrackEntry;

  struct Entry {
    const Animation* animation;  // null for the empty one
    bool loops;
    float mixTime;
    std::uint64_t id;
    float time = 0;

    float duration() const { return animation ? animation->duration : 0; }
  };
  /// The entry that plays, then those that wait.
  using Track = std::pmr::vector<Entry>;

  Track& trackAt(size_t track);
  void set(size_t track, const Animation& animation, bool loops);
  void queue(size_t track, const Animation* animation, bool loops, float entryMixTime);
  void beginMix(float duration);
  void refreshPose() const;

  const Rig& rig_;
  const Animation* firstAnimation_;
  std::pmr::vector<Track> tracks_{pooledMemory()};
  std::uint64_t lastEntryId_ = 0;
  std::vector<size_t> worn_;
  size_t splitPart_ = 0;  // 0 if there is no split
  Sorting frontSorting_;

  bool hasPoseOnShow_ = false;
  std::vector<PartPose> mixFrom_;
  float mixDuration_ = 0;
  float mixElapsed_ = 0;

  // Worked out when drawn or asked for, so that a rig out of view costs only its clock.
  mutable bool poseIsStale_ = true;
  mutable std::vector<PartPose> pose_;
  mutable std::vector<Affine> places_;
};

}  // namespace engine
