#pragma once

namespace bench {

/// Times the first picture of the game and of a bare window, each in fresh processes. It needs a display.
void printStartUp();

}  // namespace bench
