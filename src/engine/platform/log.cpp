#include "engine/platform/log.h"

#include <cstdio>

#include "engine/platform/address.h"

namespace engine {

void Log::write(Level level, const std::string& text) const {
  // A path or an address from outside may hold a line's end or a terminal's codes.
  const std::string line = printable(text);
  if (sink_) return sink_(level, line);
  const char* label = level == Level::info ? "info" : level == Level::warning ? "warning" : "error";
  std::fprintf(stderr, "%s: %s\n", label, line.c_str());
}

}  // namespace engine
