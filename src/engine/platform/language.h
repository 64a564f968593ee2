#pragma once

#include <string_view>

namespace engine {

/// The system's language, numbered as the plugins expect it.
enum class Language {
  // clang-format off
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown,
  // clang-format on
};

/// From the ISO codes of a locale, such as "zh" and "TW". The country may be empty.
Language languageOf(std::string_view language, std::string_view country);

}  // namespace engine
