// The fonts the program draws in, all from its own copies compiled into it (the resource
// system), so that every picture is the same whatever fonts the machine has: DejaVu Sans Mono
// for the screens' texts, DejaVu Sans for push buttons and dialogs. All but the two Use...
// functions need a QGuiApplication.
#pragma once

#include <QFont>
#include <optional>
#include <string>

namespace quintalis {

// The screens' texts: DejaVu Sans Mono, 12 pixels at a 6-pixel pitch, without antialiasing.
QFont ScreenFont();
// The push buttons' captions and the dialogs' texts: DejaVu Sans, 12 pixels.
QFont WidgetFont();

// Before the QGuiApplication exists, for runs that only make pictures: the process's font
// configuration knows none of the machine's fonts and none of its rendering rules, so the
// font database holds the built-in fonts alone and the pictures follow no local setting
// (reading the machine's configuration and fonts was a fifth of a headless shot). False
// when fontconfig cannot make the configuration; the machine's is used then.
bool UseBuiltinFontsOnly();

// Before the QGuiApplication exists, for runs on the desktop: the machine's font
// configuration and its list of fonts, read as fontconfig's own start reads them, less its
// reading of every configuration installed but not enabled, which it keeps only to list
// them (a third of the time it takes; the menus' font still comes from the machine). False,
// and nothing set, when fontconfig's own start is to run instead: the configuration cannot
// be read or names no cache folder, or fontconfig's tracing is asked for (FC_DEBUG).
bool UseMachineFontConfiguration();

// Loads the built-in fonts and checks that the two fonts above resolve to exactly those files
// (not to a font of the same name that the machine has); a message naming the font otherwise.
std::optional<std::string> CheckBuiltinFonts();

}  // namespace quintalis
