#pragma once

namespace bench {

inline void printStartUp() {}

}  // namespace bench
