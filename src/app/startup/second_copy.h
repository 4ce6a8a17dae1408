// What a second copy of the program tells the user when the copy already running shows
// another history than the one its options ask for (--history FILE or --builtin): the
// second copy only asks the running one to come to the front, so the option would be lost.
// It decides the words only; main.cpp prints them and shows them in a message.
#pragma once

#include <optional>
#include <string>

#include "app/startup/command_line.h"

namespace quintalis {

// The store path a copy tells a second copy (absolute, through links), or nothing for the
// built-in draws alone.
std::optional<std::string> ToldStorePath(const std::string& path, bool saves);

// The notice for a second copy started with `options` while a copy runs that told
// `running` (its store's path, "" for the built-in draws alone, nothing when unknown);
// nothing when the options ask for no history or for the one it shows.
std::optional<std::string> SecondCopyNotice(const Options& options,
                                            const std::optional<std::string>& running);

}  // namespace quintalis
