#include "engine/platform/log.h"

#include <cstdio>

namespace engine {

void Log::write(Level level, const std::string& line) const {
  if (sink_) return sink_(level, line);
  const char* label = level == Level::info ? "info" : level == Level::warning ? "warning" : "error";
  std::fprintf(stderr, "%s: %s\n", label, line.c_str());
}

}  // namespace engine
