#pragma once

namespace game {

/// The tracks, one a music group. A value is its place in the music table of shell/audio/sounds.cpp; `Count` is none.
enum class Music { MenuSelectTalk, SeaLost, Drown, FishingCollect, StormTornadoCrabs, Pirates, SeahorseOctopus, Count };

}  // namespace game
