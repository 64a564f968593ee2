#pragma once

namespace host {

/// Xlib ends the process at the first error that an X display reports, with its own words and none of the game's. A
/// request that the display refuses leaves the connection as it was, so from this call on the first such error is one
/// warning, and the game plays on. Call it before the video subsystem starts, which calls this handler in turn.
void warnOfDisplayErrors();

/// The X window that the game draws in. Another program that destroys it ends the game, so an error that says that it
/// is gone is warned of as that, in place of one after which the game plays on.
void takeAsTheGamesWindow(unsigned long window);

}  // namespace host
