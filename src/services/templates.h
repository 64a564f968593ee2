#pragma once

#include <filesystem>

#include "services/ads/ad_units.h"
#include "services/ads/ads.h"
#include "services/extras/extra.h"

namespace Zirk {

/// The values of the templates "_ZirkAds" and "_ZirkExtra".
struct TemplateSettings {
  /// Reads ads.json and extras.json. Throws an error of one line that names the file and the field at fault.
  explicit TemplateSettings(const std::filesystem::path& folder);

  Ads::AdsData ads;
  Ads::Platforms::AdUnitSets adUnits;
  Ads::Platforms::Dummy::TestAdUnits testAdUnits;
  Extra::ExtraData extra;
};

/// Defines both templates, from which `ZirkAds::Init` and `ZirkExtra::Init` make their objects.
void defineTemplates(World& world, const TemplateSettings& settings);

}  // namespace Zirk
