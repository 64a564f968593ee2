#pragma once

namespace game {

/// The tracks, one a music group. A value is its place in the music table of shell/audio/sounds.h.
enum class Music { MenuSelectTalk, SeaLost, Drown, FishingCollect, StormTornadoCrabs, Pirates, SeahorseOctopus };

}  // namespace game
