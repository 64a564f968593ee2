/*
 * Simulates particles in world space and draws each as one tinted quad. `emit` draws random start
 * values and fixes the position through the object's place at that moment, so later moves of the
 * object do not drag particles along. `advance` ages, moves and removes them once a frame, then
 * emits what the rate has earned.
 */
#include "engine/render/particles.h"

#include "engine/math/interpolate.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace engine {

Particles::Particles(Data data) : Renderer(data.sorting), data_(std::move(data)) {
  constexpr int kOverlappingBursts = 3;
  // A burst of 10, a rate of 20 and lives of up to 1.5 seconds reserve 30 + 30 = 60 places.
  particles_.reserve(static_cast<size_t>(kOverlappingBursts * data_.burst + std::ceil(data_.rate * data_.life.max)));
}

void Particles::play() {
  if (!isActive()) return;
  for (int i = 0; i < data_.burst; ++i) emit();
  // Set before the warm-up below, because `advance` emits only while this is true.
  emitting_ = data_.rate > 0;
  if (!data_.startsFull || !particles_.empty()) return;
  constexpr float kWarmUpStep = 1.0f / 30;
  for (float time = 0; time < data_.life.max; time += kWarmUpStep) advance(kWarmUpStep);
}

void Particles::stopAndClear() {
  emitting_ = false;
  owed_ = 0;
  particles_.clear();
}

void Particles::onEnable() {
  Renderer::onEnable();
  if (data_.playsOnEnable) play();
}

void Particles::onDisable() {
  Renderer::onDisable();
  stopAndClear();
}

void Particles::emit() {
  // A full system drops the new particle, so the vector never reallocates.
  if (particles_.size() == particles_.capacity()) return;
  Random& chance = world().cosmeticRandom();
  const Vec2 place = data_.area * Vec2{chance.real(-0.5f, 0.5f), chance.real(-0.5f, 0.5f)};
  const float heading = chance.real(data_.heading) / kDegreesPerRadian;
  particles_.push_back({.position = object().toScreenPlane().point(place),
                        .velocity = Vec2{std::cos(heading), std::sin(heading)} * chance.real(data_.speed),
                        .angle = chance.real(data_.angle),
                        .spin = chance.real(data_.spin),
                        .size = chance.real(data_.size),
                        .life = chance.real(data_.life),
                        .color = data_.colors[chance.index(data_.colors.size())]});
}

void Particles::advance(float seconds) {
  // Without the floor of 0, a long step would turn particles round: a drag of 3 over 0.5 seconds
  // gives -0.5.
  const float slowing = std::max(0.0f, 1 - data_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2{0, data_.gravity * seconds}) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // At 45 a second, a step of 0.1 seconds owes 4.5: four are emitted and 0.5 is carried over.
  for (owed_ += data_.rate * seconds; owed_ >= 1; --owed_) emit();
}

void Particles::addQuads(DrawList& list) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    Color tint = particle.color * color;
    // A fade of 0 does not pass its test, so neither line divides by 0.
    if (lived < data_.fadeIn) tint.a *= lived / data_.fadeIn;
    if (1 - lived < data_.fadeOut) tint.a *= (1 - lived) / data_.fadeOut;
    const float size = particle.size * lerp(1, data_.endSize, lived);
    list.add(data_.picture, Affine::of(particle.position, particle.angle, Vec2{size}), tint);
  }
}

}  // namespace engine
