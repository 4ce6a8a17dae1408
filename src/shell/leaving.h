// Leaving a screen and ending the program without losing what the user entered: the
// frame's close button on any window, and the one check every way of quitting goes through
// ("Exit Program", the main window's close button, a Quit menu item). The questions
// themselves are the platform's; this decides when they are asked and what follows.
#pragma once

namespace quintalis {

class Desktop;

// The frame's close button (or Alt+F4) on the topmost window: a screen does what its Exit
// button does, asking first when that would drop an unsaved entry; on the main window the
// program ends, if it may.
void CloseTopmostWindow(Desktop& desktop);

// May the program end now? Asks (Save / Discard / Cancel) about an unsaved entry, then,
// while the store does not hold every draw, offers to try the save again, to save the
// history to another file, or to quit anyway. False when the user cancelled.
bool MayQuit(Desktop& desktop);

// Ends the program when MayQuit agrees; the questions wait until the current command has
// finished.
void RequestQuit(Desktop& desktop);

}  // namespace quintalis
