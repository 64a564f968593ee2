/*
 * Turns a locale's codes into a Language: cases that depend on the country or share a language are
 * settled first, and the rest are looked up in a table by language code alone.
 */
#include "engine/platform/language.h"

#include <algorithm>
#include <array>

#include "engine/tables.h"

namespace engine {
namespace {

struct Code {
  Language language;
  std::string_view iso;
};

using enum Language;

/// Each language that has a code of its own; they come first.
constexpr std::array<Code, indexOf(ChineseSimplified)> kCodes{{
    {Afrikaans, "af"},  {Arabic, "ar"},        {Basque, "eu"},   {Belarusian, "be"}, {Bulgarian, "bg"},
    {Catalan, "ca"},    {Chinese, "zh"},       {Czech, "cs"},    {Danish, "da"},     {Dutch, "nl"},
    {English, "en"},    {Estonian, "et"},      {Faroese, "fo"},  {Finnish, "fi"},    {French, "fr"},
    {German, "de"},     {Greek, "el"},         {Hebrew, "he"},   {Hungarian, "hu"},  {Icelandic, "is"},
    {Indonesian, "id"}, {Italian, "it"},       {Japanese, "ja"}, {Korean, "ko"},     {Latvian, "lv"},
    {Lithuanian, "lt"}, {Norwegian, "no"},     {Polish, "pl"},   {Portuguese, "pt"}, {Romanian, "ro"},
    {Russian, "ru"},    {SerboCroatian, "sr"}, {Slovak, "sk"},   {Slovenian, "sl"},  {Spanish, "es"},
    {Swedish, "sv"},    {Thai, "th"},          {Turkish, "tr"},  {Ukrainian, "uk"},  {Vietnamese, "vi"},
}};
// The array takes its length from the enum, so a row left out would become Afrikaans with an empty
// code at the end; the order check guards against that.
static_assert(isInEnumOrder(kCodes, &Code::language));

}  // namespace

Language languageOf(std::string_view language, std::string_view country) {
  if (language == "zh" && (country == "CN" || country == "SG")) return Language::ChineseSimplified;
  // "TW" or "HK" gives Traditional, as does any country but the two above. Without a country, "zh"
  // goes on to the table and gives plain Chinese.
  if (language == "zh" && !country.empty()) return Language::ChineseTraditional;
  // The table knows Norwegian only as "no", so its two written forms are caught here.
  if (language == "nb" || language == "nn") return Language::Norwegian;
  if (language == "hr" || language == "bs") return Language::SerboCroatian;
  // The match is exact and minds case: "en" is found, while "EN" or "en-US" gives Unknown.
  const auto found = std::ranges::find(kCodes, language, &Code::iso);
  return found == kCodes.end() ? Language::Unknown : found->language;
}

}  // namespace engine
