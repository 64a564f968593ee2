/*
 * Plays queued animations on tracks and turns them into one pose for the whole rig. `lateUpdate`
 * only moves the clocks and changes entries, and marks the pose stale; `refreshPose` works it out
 * when drawing, bounds or a bone position need it. A single cross-fade is shared by all tracks:
 * `beginMix` freezes the pose on show, and `refreshPose` blends from that copy to the new pose.
 * Code that changes what is shown must therefore mark the pose stale, and must call `beginMix`
 * before it replaces the entry that plays.
 */
#include "engine/render/skeleton.h"

#include <optional>

#include "engine/math/interpolate.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFarthestReach = 1;  // rig units by which an animation may leave the bounds as drawn

/// Pictures do not blend: the new one shows at once.
void mixIn(const PartPose& from, float factor, PartPose& pose) {
  // From 350 to 10 degrees the difference of -340 becomes 20, so halfway is 360 and not 180.
  const float turn = std::remainder(pose.rotation - from.rotation, 360.0f);  // the shorter way round
  pose.move = lerp(from.move, pose.move, factor);
  pose.rotation = from.rotation + turn * factor;
  pose.scale = lerp(from.scale, pose.scale, factor);
  pose.alpha = lerp(from.alpha, pose.alpha, factor);
}

}  // namespace

// Looks the entry up by id, since entries move up as those ahead are erased. One found in no track
// was replaced or has made way for the next, so the wait ends.
bool TrackEntry::isOver(float) {
  for (const Skeleton::Track& track : skeleton_->tracks_) {
    const auto entry = std::ranges::find(track, id_, &Skeleton::Entry::id);
    if (entry != track.end()) return entry->time >= entry->duration();
  }
  return true;
}

Skeleton::Skeleton(const Rig& rig, Sorting initialSorting, std::string_view firstAnimation)
    : Renderer(initialSorting),
      rig_(rig),
      firstAnimation_(firstAnimation.empty() ? nullptr : &rig.animation(firstAnimation)),
      mixFrom_(rig.parts.size()),
      pose_(rig.parts.size()),
      places_(rig.parts.size()) {
  restart();
}

TrackEntry Skeleton::play(std::string_view animation, size_t track) {
  set(track, rig_.animation(animation), false);
  return {*this, lastEntryId_};
}

void Skeleton::loop(std::string_view animation, size_t track) { set(track, rig_.animation(animation), true); }

void Skeleton::queueOnce(std::string_view animation, size_t track) {
  queue(track, &rig_.animation(animation), false, mixTime);
}

void Skeleton::queueLoop(std::string_view animation, size_t track) {
  queue(track, &rig_.animation(animation), true, mixTime);
}

void Skeleton::queueEmpty(float fadeTime, size_t track) { queue(track, nullptr, false, fadeTime); }

void Skeleton::setToSetupPose() {
  // With no pose on show, `beginMix` starts no fade; the zero duration below also ends one under
  // way.
  hasPoseOnShow_ = false;
  mixDuration_ = 0;
  poseIsStale_ = true;
}

void Skeleton::restart() {
  tracks_.clear();
  // Comes before `set`, or the first animation would fade in from the old pose. `lastEntryId_`
  // keeps counting, so an earlier `TrackEntry` cannot match a new entry.
  setToSetupPose();
  if (firstAnimation_) set(0, *firstAnimation_, true);
}

const Animation* Skeleton::currentAnimation(size_t track) const {
  return track < tracks_.size() && !tracks_[track].empty() ? tracks_[track].front().animation : nullptr;
}

bool Skeleton::isPlaying(std::string_view animation, size_t track) const {
  const Animation* current = currentAnimation(track);
  return current && current->name == animation;
}

void Skeleton::setTrackTime(float seconds, size_t track) {
  if (currentAnimation(track)) tracks_[track].front().time = seconds;
  poseIsStale_ = true;
}

Vec2 Skeleton::bonePosition(std::string_view part) const {
  refreshPose();
  return places_[rig_.partIndex(part)].origin;
}

// Adds to what is worn already.
void Skeleton::wear(std::string_view partPrefix) {
  const size_t before = worn_.size();
  for (size_t i = 0; i < rig_.parts.size(); ++i) {
    if (rig_.parts[i].name.starts_with(partPrefix)) worn_.push_back(i);
  }
  if (worn_.size() == before) worn_.push_back(rig_.partIndex(partPrefix));  // throws, naming it
  poseIsStale_ = true;
}

void Skeleton::splitAt(std::string_view part, Sorting front) {
  splitPart_ = rig_.partIndex(part);
  frontSorting_ = front;
}

Skeleton::Track& Skeleton::trackAt(size_t track) {
  if (track >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

void Skeleton::set(size_t track, const Animation& animation, bool loops) {
  // The outgoing entry must still be in place here, because the frozen pose may have to be worked
  // out from it.
  beginMix(mixTime);
  trackAt(track).assign(1, {&animation, loops, mixTime, ++lastEntryId_});
}

void Skeleton::queue(size_t track, const Animation* animation, bool loops, float entryMixTime) {
  // On an idle track the entry plays at once, so its fade starts now; otherwise `lateUpdate`
  // starts it when the entry's turn comes. `trackAt` also creates the track that the next line
  // indexes.
  if (trackAt(track).empty()) beginMix(entryMixTime);
  tracks_[track].push_back({animation, loops, entryMixTime, ++lastEntryId_});
}

// The fade starts from the pose on show, frozen: that stays smooth however quickly animations follow one another.
void Skeleton::beginMix(float duration) {
  if (hasPoseOnShow_) {
    // Includes any fade under way, so one that is cut short goes on from the blend on show.
    refreshPose();
    mixFrom_ = pose_;
    mixDuration_ = duration;
    mixElapsed_ = 0;
  }
  poseIsStale_ = true;
}

void Skeleton::onDisable() {
  Renderer::onDisable();
  setToSetupPose();
}

void Skeleton::lateUpdate() {
  if (!isAnimating) return;
  hasPoseOnShow_ = true;
  poseIsStale_ = true;
  mixElapsed_ += frameTime();
  for (Track& track : tracks_) {
    if (track.empty()) continue;
    Entry& entry = track.front();
    entry.time += frameTime();
    // Without a successor the entry stays: one that plays once holds its last pose, and a loop
    // goes round. A loop with a successor makes way after its first round.
    if (track.size() > 1 && entry.time >= entry.duration()) {
      // Must run before the erase, while the outgoing entry can still give the pose to freeze.
      beginMix(track[1].mixTime);
      track.erase(track.begin());
    } else if (entry.loops && entry.time >= 2 * entry.duration()) {
      // With a duration of 2 seconds, a time of 4 goes back to 2, which `fmod` maps to the same
      // pose and `isOver` still takes as finished.
      entry.time -= entry.duration();  // stays precise however long it loops, and still counts as played once
    }
  }
}

void Skeleton::refreshPose() const {
  if (!std::exchange(poseIsStale_, false)) return;
  // Starts from the setup pose each time, so parts that no track keys any longer return to it.
  // Tracks follow in ascending order, which lets higher ones override.
  rig_.setupPose(pose_);
  for (const Track& track : tracks_) {
    if (track.empty() || !track.front().animation) continue;
    const Entry& entry = track.front();
    const float duration = entry.duration();
    entry.animation->apply(entry.loops ? std::fmod(entry.time, duration) : std::min(entry.time, duration), pose_);
  }
  // Also keeps a duration of 0 from being divided by.
  if (mixElapsed_ < mixDuration_) {
    for (size_t i = 0; i < pose_.size(); ++i) mixIn(mixFrom_[i], smoothstep(mixElapsed_ / mixDuration_), pose_[i]);
  }
  // Comes after the tracks and the fade, so that neither can hide a worn part.
  for (const size_t part : worn_) pose_[part].alpha = 1;
  rig_.place(pose_, places_);
}

Rect Skeleton::drawnBounds() const {
  const Affine place = object().toScreenPlane();
  refreshPose();
  // Stays unset until a part is shown, so that no empty starting box is joined into the result.
  std::optional<Rect> drawn;
  const bool isShown = pose_[0].alpha > 0;  // the root part's alpha fades the whole rig
  for (size_t i = 1; isShown && i < pose_.size(); ++i) {
    const PartPose& part = pose_[i];
    if (!part.picture || part.alpha <= 0) continue;
    const Rect box = (place * places_[i]).bounds(part.picture->bounds);
    drawn = drawn ? drawn->joined(box) : box;
  }
  return drawn.value_or(Rect{place.origin, place.origin});
}

void Skeleton::addQuads(DrawList& list) const {
  const Affine place = object().toScreenPlane();
  // Tested before `refreshPose`, which a rig out of view thus skips.
  if (!place.bounds(rig_.bounds.grown(kFarthestReach)).overlaps(list.view())) return;
  refreshPose();
  const float alpha = color.a * pose_[0].alpha;
  for (size_t i = 1; i < pose_.size(); ++i) {
    // Changes depth even if this part itself is hidden, since those after it belong there too. The
    // loop starts at 1, so a `splitPart_` of 0 never matches.
    if (i == splitPart_) list.setRank({frontSorting_, rank().serial});
    const PartPose& part = pose_[i];
    if (part.picture && part.alpha > 0)
      list.add(*part.picture, place * places_[i], withAlpha(color, alpha * part.alpha));
  }
}

}  // namespace engine
