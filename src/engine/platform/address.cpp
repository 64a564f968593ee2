/*
 * Checks addresses by their opening scheme and escapes control characters in text.
 */
#include "engine/platform/address.h"

#include <algorithm>
#include <array>

namespace engine {

bool isWebOrStoreAddress(std::string_view address) {
  static constexpr auto kSchemes = std::to_array<std::string_view>({"https://", "http://", "market://"});
  return std::ranges::any_of(kSchemes, [address](std::string_view scheme) { return address.starts_with(scheme); });
}

std::string printable(std::string_view text) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7f;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string line;
  for (const char letter : text) {
    // Where `char` is signed, bytes above 0x7f would be negative and get escaped; the cast lets
    // UTF-8 text through.
    const auto code = static_cast<unsigned char>(letter);
    if (code >= kFirstPrintable && code != kDelete) {
      line += letter;
    } else {
      // A line feed, code 10, becomes \x0a.
      line.append("\\x").append(1, kDigits[code / 16]).append(1, kDigits[code % 16]);
    }
  }
  return line;
}

}  // namespace engine
