// The machine's font configuration as the desktop program reads it before Qt starts is the
// one fontconfig's own start reads (the same files, font folders and fonts, and the same face
// and rendering chosen for a request), and where fontconfig's start would fall back or warn
// the program leaves it to do so.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/qt_fonts.h"

namespace quintalis {
namespace {

// Reduces a fontconfig configuration to plain values that can be compared: string lists, a sorted
// list of font faces, and the text of the match for a request. One test makes the program refuse
// to set a configuration and checks that the current one stays in place; the other takes the
// current one after a success and compares it with one that fontconfig loads itself. This helper
// drains the list and frees it, so a list can be passed only once.
std::vector<std::string> Strings(FcStrList* list) {
  std::vector<std::string> strings;
  while (const FcChar8* s = FcStrListNext(list))
    strings.emplace_back(reinterpret_cast<const char*>(s));
  FcStrListDone(list);
  return strings;
}

std::vector<std::string> FontFiles(FcConfig* config) {
  std::vector<std::string> files;
  // The set belongs to the configuration and is not freed here; it can be null, which the loop
  // condition turns into an empty result.
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
    FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
    // The index tells apart faces that share one collection file, so its second face ends in "#1".
    files.push_back(std::string(file ? reinterpret_cast<const char*>(file) : "") + "#" +
                    std::to_string(index));
  }
  // Sorted because only which faces are present matters, not the order they were loaded in.
  std::sort(files.begin(), files.end());
  return files;
}

// The face `request` gets under `config`, with the rendering its rules give it.
std::string Chosen(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  // The configuration's rules must run before the defaults, which fill only what is still unset;
  // FcFontMatch expects both to be done.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  // A failed match gets a text of its own, so a request that only one configuration can serve
  // counts as a difference.
  if (!match) return "no match";
  FcChar8* text = FcNameUnparse(match);
  const std::string chosen(reinterpret_cast<const char*>(text));
  std::free(text);
  FcPatternDestroy(match);
  return chosen;
}

TEST(MachineFontConfiguration, IsLeftToFontconfigWhereItsStartWouldFallBackOrTrace) {
  FcConfig* current = FcConfigGetCurrent();
  const std::string folder =
      ::testing::TempDir() + "font-configuration-test-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const std::string noCache = folder + "/no-cache.conf";
  std::ofstream(noCache) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir>"
                            "</fontconfig>\n";
  const struct {
    const char* name;
    const char* value;
    std::string why;
  } cases[] = {{"FC_DEBUG", "1", "tracing asked for"},
               {"FONTCONFIG_FILE", "/nonexistent/fonts.conf", "configuration unreadable"},
               {"FONTCONFIG_FILE", noCache.c_str(), "no cache folder named"}};
  for (const auto& c : cases) {
    // Set for one case at a time and unset before the next, so each refusal has a single cause.
    setenv(c.name, c.value, 1);
    EXPECT_FALSE(UseMachineFontConfiguration()) << c.why;
    unsetenv(c.name);
    EXPECT_EQ(FcConfigGetCurrent(), current) << c.why;
  }
  std::filesystem::remove_all(folder);
}

TEST(MachineFontConfiguration, IsTheOneFontconfigsOwnStartReads) {
  ASSERT_TRUE(UseMachineFontConfiguration());
  FcConfig* own = FcConfigGetCurrent();
  // Loaded without becoming the current configuration, so `own` stays valid beside it; the caller
  // owns this one and destroys it at the end.
  FcConfig* standard = FcInitLoadConfigAndFonts();
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(Strings(FcConfigGetConfigFiles(own)), Strings(FcConfigGetConfigFiles(standard)));
  EXPECT_EQ(Strings(FcConfigGetFontDirs(own)), Strings(FcConfigGetFontDirs(standard)));
  EXPECT_EQ(Strings(FcConfigGetCacheDirs(own)), Strings(FcConfigGetCacheDirs(standard)));
  EXPECT_EQ(FontFiles(own), FontFiles(standard));
  for (const char* request :
       {"Sans Serif:pointsize=9", "Sans Serif:pixelsize=12", "Monospace:pixelsize=12", "Serif:bold",
        "DejaVu Sans:pixelsize=13", "Helvetica:italic", "Cantarell:pointsize=11"})
    EXPECT_EQ(Chosen(own, request), Chosen(standard, request)) << request;
  FcConfigDestroy(standard);
}

}  // namespace
}  // namespace quintalis
