#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "engine/math/affine.h"
#include "engine/render/renderer.h"

namespace engine {

/// Small pictures that are thrown out at its object and then fly on in the world. Switching it off clears them.
class Particles : public Renderer {
 public:
  struct Data {
    const Picture& picture;
    Sorting sorting;
    std::vector<Color> colors{kWhite};  // each particle takes one at random
    int burst = 0;                      // particles at once, when it is played
    float rate = 0;                     // particles a second, until it is stopped
    bool playsOnEnable = false;
    bool startsFull = false;  // as if it had been playing for a while
    Vec2 area{};              // the box around the object in which they appear, in its own units
    Range life{1, 1};         // seconds
    Range speed{0, 0};        // world units a second
    Range heading{0, 360};    // degrees in the world; 90 is up
    Range size{1, 1};         // the picture's scale
    float endSize = 1;        // share of that size at the end of life
    Range angle{0, 0};        // degrees
    Range spin{0, 0};         // degrees a second
    float gravity = 0;        // world units a second squared, downwards
    float drag = 0;           // share of its speed lost in a second
    float fadeIn = 0;         // shares of its life
    float fadeOut = 0.3f;
  };

  explicit Particles(Data data);

  void play();
  /// Those in the air fly on.
  void stop() { emitting_ = false; }
  void stopAndClear();

  bool isEmitting() const { return emitting_; }
  size_t count() const { return particles_.size(); }

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override { advance(frameTime()); }
  void addQuads(DrawList& list) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float life;
    Color color;
    float age = 0;
  };

  void emit();
  void advance(float seconds);

  Data data_;
  std::vector<Particle> particles_;  // never grows beyond what the constructor reserves
  bool emitting_ = false;
  float owed_ = 0;  // the fraction of a particle left over from the last frame
};

}  // namespace engine
