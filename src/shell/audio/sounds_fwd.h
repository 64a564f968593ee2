#pragma once

// The sounds' names as types, for headers that hold or pass one; shell/audio/sounds.h lists them.

namespace game {

enum class Music;
enum class Loop;
enum class UiSound;
enum class Fx;
enum class Voice;

}  // namespace game
