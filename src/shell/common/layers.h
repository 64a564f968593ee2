#pragma once

#include "engine/render/sorting.h"

/// The sorting layers, back to front.
namespace game::Layer {

using engine::SortingLayer;

inline constexpr SortingLayer Sky{0};
inline constexpr SortingLayer Far{1};  // what stands on the horizon
inline constexpr SortingLayer Sea{2};  // the water behind the ship
inline constexpr SortingLayer Background{3};
inline constexpr SortingLayer VillageBack{4};
inline constexpr SortingLayer VillageFront{5};
inline constexpr SortingLayer Middle{6};
inline constexpr SortingLayer ShipBack{7};  // masts, sails and cabins
inline constexpr SortingLayer Box{8};
inline constexpr SortingLayer Passanger{9};
inline constexpr SortingLayer Bear{10};
inline constexpr SortingLayer ShipFront{11};  // the hull
inline constexpr SortingLayer Water{12};      // the waves in front of the ship
inline constexpr SortingLayer House{13};
inline constexpr SortingLayer HouseParts{14};
inline constexpr SortingLayer Crabs{15};
inline constexpr SortingLayer Actors{16};
inline constexpr SortingLayer Bubbles{17};
inline constexpr SortingLayer FrontalEnvironment{18};
inline constexpr SortingLayer Weather{19};
inline constexpr SortingLayer UI{20};
inline constexpr SortingLayer Hint{21};
inline constexpr SortingLayer Celebration{22};
inline constexpr SortingLayer Buttons{23};
inline constexpr SortingLayer Fader{24};
inline constexpr SortingLayer System{25};  // the plugins' dialogs and adverts

}  // namespace game::Layer
