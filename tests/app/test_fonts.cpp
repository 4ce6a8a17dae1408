// The program draws in its own fonts: the pictures of a window (its drawing and its push
// buttons) are the same when the machine has no fonts at all, and when it has another font
// under the name of a built-in one, and when its font settings ask for other hinting and
// smoothing.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::ProgramResult;
using testing::ProgramSandbox;

// The main window and a screen full of texts, shot by the real program into `folder`.
void ShootInto(const ProgramSandbox& sandbox, const std::string& folder) {
  const std::string dir = sandbox.Home() + "/" + folder;
  std::filesystem::create_directories(dir);
  const ProgramResult run = sandbox.Run({"--builtin"}, "shot " + dir + "/main.png\n" +
                                                           testing::Press(cmFrequencyAnalyses) +
                                                           "shot " + dir + "/screen.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

void ExpectSamePictures(const ProgramSandbox& sandbox, const std::string& folder) {
  for (const char* name : {"/main.png", "/screen.png"}) {
    const QImage normal(QString::fromStdString(sandbox.Home() + "/normal" + name));
    const QImage other(QString::fromStdString(sandbox.Home() + "/" + folder + name));
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(normal, other) << folder << name;
  }
}

// A font configuration reading only `fontFolder`, whose fonts `rename` may give another name.
std::string FontConfig(const ProgramSandbox& sandbox, const std::string& fontFolder,
                       const std::string& rename = "") {
  return sandbox.WriteFile("fonts.conf",
                           "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><dir>" +
                               fontFolder + "</dir><cachedir>" + sandbox.Home() +
                               "/font-cache</cachedir>" + rename + "</fontconfig>\n");
}

TEST(BuiltinFonts, PicturesDoNotChangeWhenTheMachinesFontsAreHidden) {
  ProgramSandbox sandbox;
  ShootInto(sandbox, "normal");
  const std::string empty = sandbox.Home() + "/no-fonts";
  std::filesystem::create_directories(empty);
  sandbox.SetEnv("FONTCONFIG_FILE", FontConfig(sandbox, empty));
  sandbox.SetEnv("QT_QPA_FONTDIR", empty);
  ShootInto(sandbox, "hidden");
  ExpectSamePictures(sandbox, "hidden");
}

TEST(BuiltinFonts, AnotherFontOfTheSameNameOnTheMachineIsNotUsed) {
  const std::filesystem::path serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
  if (!std::filesystem::exists(serif)) GTEST_SKIP() << serif << " is not installed";
  ProgramSandbox sandbox;
  ShootInto(sandbox, "normal");
  // The machine's only fonts are two copies of a serif face, renamed as they are read in to
  // the two names the program draws in.
  const std::string folder = sandbox.Home() + "/impostors";
  std::filesystem::create_directories(folder);
  std::string rename;
  for (const std::string name : {"DejaVu Sans Mono", "DejaVu Sans"}) {
    const std::string copy = folder + "/" + std::to_string(name.size()) + ".ttf";
    std::filesystem::copy_file(serif, copy);
    rename += "<match target=\"scan\"><test name=\"file\"><string>" + copy +
              "</string></test><edit name=\"family\" mode=\"assign\"><string>" + name +
              "</string></edit><edit name=\"style\" mode=\"assign\"><string>Book</string>"
              "</edit></match>";
  }
  sandbox.SetEnv("FONTCONFIG_FILE", FontConfig(sandbox, folder, rename));
  ShootInto(sandbox, "impostors");
  ExpectSamePictures(sandbox, "impostors");
}

TEST(BuiltinFonts, TheMachinesRenderingRulesDoNotChangeThePictures) {
  ProgramSandbox sandbox;
  ShootInto(sandbox, "normal");
  // The machine's own configuration, then rules for every font that would change each
  // glyph's pixels: the automatic hinter, no hinting, no smoothing.
  sandbox.SetEnv("FONTCONFIG_FILE",
                 sandbox.WriteFile("fonts.conf",
                                   "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                   "\"fonts.dtd\">\n<fontconfig><include ignore_missing=\"yes\">"
                                   "/etc/fonts/fonts.conf</include><match target=\"font\">"
                                   "<edit name=\"autohint\"><bool>true</bool></edit>"
                                   "<edit name=\"hintstyle\"><const>hintnone</const></edit>"
                                   "<edit name=\"antialias\"><bool>false</bool></edit>"
                                   "</match></fontconfig>\n"));
  ShootInto(sandbox, "other-rules");
  ExpectSamePictures(sandbox, "other-rules");
}

}  // namespace
}  // namespace quintalis
