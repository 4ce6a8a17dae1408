// Who the program is to the desktop: its command name, version, desktop entry id and icon.
// The version comes from the build (the CMake project version); nothing else states it.
#pragma once

namespace quintalis {

inline constexpr char kProgramCommand[] = "quintalis";
// The reverse-DNS id: the name of the installed .desktop file without ".desktop", so the
// task bar finds the entry and its icon for the program's windows.
inline constexpr char kDesktopFileId[] = "io.github.quintalis.Quintalis";

const char* ProgramVersion();

// Gives the application object the name, version, desktop file name and, when its windows
// are shown, the window icon as soon as the event loop runs (a headless run shows none, so
// it skips making the icon's pixmaps). Call right after the QApplication is made.
void ApplyProgramIdentity(bool windowsShown);

}  // namespace quintalis
