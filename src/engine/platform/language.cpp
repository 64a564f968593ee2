#include "engine/platform/language.h"

#include <algorithm>
#include <array>

namespace engine {

Language languageOf(std::string_view language, std::string_view country) {
  // In the order of `Language`.
  static constexpr std::array<std::string_view, 40> kCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                           "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                           "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                           "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

  if (language == "zh" && (country == "CN" || country == "SG")) return Language::ChineseSimplified;
  if (language == "zh" && !country.empty()) return Language::ChineseTraditional;
  if (language == "nb" || language == "nn") return Language::Norwegian;
  if (language == "hr" || language == "bs") return Language::SerboCroatian;
  const auto found = std::ranges::find(kCodes, language);
  return found == kCodes.end() ? Language::Unknown : static_cast<Language>(found - kCodes.begin());
}

}  // namespace engine
