// The picture, figures and draws out of the real program through the script words: every
// screen's figures CSV as the screen's own figures give it, SVG that is well-formed and holds
// every text the screen draws, PDF, PNG equal to the shot, the draws in and out, files that
// cannot be written, and the drawing log left exactly as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "resources/command_ids.h"
#include "shell/figure_table.h"
#include "support/program_runner.h"
#include "support/qt_application.h"
#include "support/screen_harness.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Lines;
using testing::Press;
using testing::ProgramResult;
using testing::ProgramSandbox;

struct Road {
  const char* name;
  std::vector<int> buttons;
};

const Road kRoads[] = {
    {"Frequency Analyzer", {cmFrequencyAnalyses}},
    {"Regression Analyzer", {cmRegressionAnalyses, cmNumberUp}},
    {"Conjunction Analyzer", {cmConjunctionAnalyses}},
    {"'OVERDUE' Chart", {cmOverdueChart}},
    {"Frequency Chart - Select Date", {cmFrequencyChart, cmOneDrawBack}},
    {"Patterns", {cmPatterns}},
    {"Enter New or Change Old Data - Select Date", {cmEnterOrChangeData}},
    {"Archives - Trend Graph Select Date", {cmArchivesAndTrend, cmOneDrawAhead}},
    {"Skipping Habit Table", {cmSkippingHabitTable, cmNumberUp}},
    {"Random Numbers Generator", {cmRandomGenerator}},
    {"Frequency Chart", {cmFrequencyChart, cmOpenView}},
    {"Trend Graph", {cmArchivesAndTrend, cmOpenView}},
    {"Enter New Data", {cmEnterOrChangeData, cmOpenView}},
};

std::string Road(const std::vector<int>& buttons) {
  std::string script;
  for (int id : buttons) script += Press(id);
  return script;
}

// The texts of the drawing log's text lines: `text X Y COLOR "S"` gives S.
std::multiset<std::string> DrawnTexts(const std::vector<std::string>& ops) {
  std::multiset<std::string> texts;
  for (const std::string& line : ops) {
    if (line.rfind("text ", 0) != 0) continue;
    const size_t open = line.find('"');
    std::string text = line.substr(open + 1, line.size() - open - 2);
    if (text.find_first_not_of(' ') != std::string::npos) texts.insert(text);
  }
  return texts;
}

// The characters of every <text> element; empty when the document is not well-formed.
std::multiset<std::string> SvgTexts(const std::string& path, bool& wellFormed) {
  QFile file(QString::fromStdString(path));
  std::multiset<std::string> texts;
  wellFormed = file.open(QIODevice::ReadOnly);
  if (!wellFormed) return texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QString("text"))
      texts.insert(xml.readElementText().toStdString());
  wellFormed = !xml.hasError();
  return texts;
}

// Each run draws its own random set.
std::vector<std::string> WithoutRandomSet(const std::string& state) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(state))
    if (line.rfind("RandomSet=", 0) != 0) lines.push_back(line);
  return lines;
}

class FileWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QCoreApplication>(); }
  std::string Path(const std::string& name) const { return sandbox_.Home() + "/" + name; }
  ProgramSandbox sandbox_;
};

TEST_F(FileWords, EveryScreensFiguresAreWhatItsOwnFiguresGive) {
  for (const auto& road : kRoads) {
    SCOPED_TRACE(road.name);
    const ProgramResult r = sandbox_.Run(
        {"--builtin"}, Road(road.buttons) + "figures " + Path("figures.csv") + "\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testing::ScreenHarness h;
    for (int id : road.buttons) h.Button(id);
    ASSERT_EQ(h.Top().Caption(), road.name);
    std::optional<FigureTable> expected = h.Top().Figures();
    ASSERT_TRUE(expected);
    if (std::string(road.name) == "Random Numbers Generator") {
      // The set is random: the one the run's state holds.
      const std::vector<std::string> csv = Lines(sandbox_.ReadFile(Path("figures.csv")));
      ASSERT_EQ(csv.size(), 2u);
      EXPECT_EQ(csv[0], Lines(FigureCsvText(*expected))[0]);
      std::string set = testing::Starting(Lines(r.out), "RandomSet=").at(0).substr(10);
      std::replace(set.begin(), set.end(), ' ', ',');
      EXPECT_NE(csv[1].find(set), std::string::npos) << csv[1] << " / " << set;
      continue;
    }
    EXPECT_EQ(sandbox_.ReadFile(Path("figures.csv")), FigureCsvText(*expected));
  }
}

TEST_F(FileWords, FrequencyFiguresAgreeWithTheDrawnCount) {
  // The screen says how often the tested number 1 was drawn; the figures say the same.
  const ProgramResult r = sandbox_.Run(
      {"--builtin"}, Press(cmFrequencyAnalyses) + "figures " + Path("f.csv") + "\n", true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> rows = Lines(sandbox_.ReadFile(Path("f.csv")));
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_EQ(rows[0], "number,count in the last 208 draws");
  const std::string count = rows[1].substr(rows[1].find(',') + 1);
  EXPECT_TRUE(DrawnTexts(r.ops).count(count) > 0 || DrawnTexts(r.ops).count(" " + count) > 0)
      << count;
}

// Under a locale that writes a decimal comma (German, made for the test with localedef)
// the screens and the figures keep the program's one number form, with a point.
TEST_F(FileWords, NumbersKeepTheirPointUnderACommaLocale) {
  const std::string locales = sandbox_.Home() + "/locales";
  const std::string make = "localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' 2>/dev/null";
  if (std::system(("mkdir -p '" + locales + "' && " + make).c_str()) != 0) {
    if (std::getenv("CI")) FAIL() << "localedef cannot make de_DE.UTF-8 (Debian package locales)";
    GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 (Debian package locales)";
  }
  sandbox_.SetEnv("LOCPATH", locales);
  sandbox_.SetEnv("LC_ALL", "de_DE.UTF-8");
  const ProgramResult r = sandbox_.Run(
      {"--builtin"}, Press(cmRegressionAnalyses) + "figures " + Path("r.csv") + "\n", true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(testing::Has(r.ops, "text 510 18 0000FF \"13.46%\"")) << "the screen";
  EXPECT_TRUE(testing::Has(r.ops, "text 570 18 0000FF \"{14.29%}\""));
  const std::vector<std::string> rows = Lines(sandbox_.ReadFile(Path("r.csv")));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1], "1,Past 208 Draws,-0.03,-0.0054,0.003%,13.46%") << "the figures";
}

TEST_F(FileWords, SvgIsWellFormedAndHoldsEveryTextTheScreenDraws) {
  for (const auto& road : kRoads) {
    SCOPED_TRACE(road.name);
    const ProgramResult r = sandbox_.Run(
        {"--builtin"}, Road(road.buttons) + "repaint\nsvg " + Path("s.svg") + "\n", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    bool wellFormed = false;
    const std::multiset<std::string> svg = SvgTexts(Path("s.svg"), wellFormed);
    EXPECT_TRUE(wellFormed);
    // The last paint (with the redraws it ends with) is what the picture shows, and more:
    // the buttons' captions.
    std::vector<std::string> lastPasses;
    for (const std::string& line : r.ops) {
      if (line.rfind("pass paint", 0) == 0) lastPasses.clear();
      lastPasses.push_back(line);
    }
    for (const std::string& text : DrawnTexts(lastPasses)) EXPECT_GT(svg.count(text), 0u) << text;
  }
}

TEST_F(FileWords, TheDrawingLogIsTheSameWithOrWithoutPicturesAndFigures) {
  for (const auto& road : kRoads) {
    SCOPED_TRACE(road.name);
    const std::string script = Road(road.buttons) + "state\n";
    const ProgramResult plain = sandbox_.Run({"--builtin"}, script, true);
    const ProgramResult withFiles =
        sandbox_.Run({"--builtin"},
                     Road(road.buttons) + "svg " + Path("a.svg") + "\npdf " + Path("a.pdf") +
                         "\npng " + Path("a.png") + "\nfigures " + Path("a.csv") + "\nstate\n",
                     true);
    ASSERT_EQ(withFiles.exitCode, 0) << withFiles.err;
    if (std::string(road.name) == "Random Numbers Generator") continue;  // a new random set
    EXPECT_EQ(withFiles.ops, plain.ops);
    EXPECT_EQ(WithoutRandomSet(withFiles.out), WithoutRandomSet(plain.out));
  }
}

TEST_F(FileWords, PngIsTheShotAndPdfIsAPdf) {
  const ProgramResult r =
      sandbox_.Run({"--builtin"}, Press(cmOverdueChart) + "png " + Path("p.png") + "\nshot " +
                                      Path("s.png") + "\npdf " + Path("p.pdf") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QImage png(QString::fromStdString(Path("p.png")));
  const QImage shot(QString::fromStdString(Path("s.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(640, 440));
  // The same pixels, whichever way each file packs them.
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), shot.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(sandbox_.ReadFile(Path("p.pdf")).substr(0, 5), "%PDF-");
}

// The shot paints each push button over its part of the client image; the png word takes
// the window's own grab. Both are what the screen shows, on every window and at a zoom.
TEST_F(FileWords, EveryWindowsShotIsItsGrab) {
  std::string script = "png " + Path("main-grab.png") + "\nshot " + Path("main-shot.png") + "\n";
  std::vector<std::string> names = {"main"};
  for (const auto& road : kRoads) {
    const std::string name = std::to_string(names.size());
    script += Road(road.buttons) + "png " + Path(name + "-grab.png") + "\nshot " +
              Path(name + "-shot.png") + "\n";
    // Back to the main window: the screen, and the view it opened.
    for (int id : road.buttons)
      if (id == road.buttons.front() || id == cmOpenView) script += "close\n";
    names.push_back(name);
  }
  // Uncovered again, the main window draws what it drew before the screens covered it.
  script += "shot " + Path("main-again.png") + "\n";
  for (const char* zoom : {"1", "2"}) {
    SCOPED_TRACE(zoom);
    const ProgramResult r = sandbox_.Run({"--builtin", "--zoom", zoom}, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& name : names) {
      const QImage grab(QString::fromStdString(Path(name + "-grab.png")));
      const QImage shot(QString::fromStdString(Path(name + "-shot.png")));
      ASSERT_FALSE(grab.isNull()) << name;
      EXPECT_EQ(shot.convertToFormat(QImage::Format_RGB32),
                grab.convertToFormat(QImage::Format_RGB32))
          << name;
    }
    EXPECT_EQ(QImage(QString::fromStdString(Path("main-again.png"))),
              QImage(QString::fromStdString(Path("main-shot.png"))));
  }
}

TEST_F(FileWords, AFileThatCannotBeWrittenIsNamedAndEndsTheRunWith1) {
  const std::string nowhere = Path("no-folder/x");
  for (const char* word : {"png", "svg", "pdf", "figures", "export"}) {
    SCOPED_TRACE(word);
    const ProgramResult r =
        sandbox_.Run({"--builtin"}, Press(cmPatterns) + word + " " + nowhere + "\nstate\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(nowhere), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");  // the run stopped at that line
  }
}

TEST_F(FileWords, WordsThatCannotApplyAreBadLines) {
  const std::vector<std::string> scripts = {
      "figures " + Path("x.csv") + "\n",                     // the main window has none
      Press(cmPatterns) + "import " + Path("x.csv") + "\n",  // a screen is open
      "import " + Path("x.csv") + " replace\n",              // not the word for it
      "svg\n",
  };
  for (const std::string& script : scripts) {
    const ProgramResult r = sandbox_.Run({"--builtin"}, script);
    EXPECT_EQ(r.exitCode, 2) << script;
  }
}

TEST_F(FileWords, CtrlKeysChooseTheFileItemsOfTheWindowOnTop) {
  // Headless, an item that asks for a file says so instead; the key reached it.
  const ProgramResult r = sandbox_.Run(
      {"--builtin"}, "key Ctrl+I\nkey Ctrl+S\n" + Press(cmPatterns) +
                         "key Ctrl+S\nkey Ctrl+E\nkey Ctrl+P\nkey Ctrl+C\nkey Ctrl+I\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> items;
  for (const std::string& line : Lines(r.err))
    if (line.find("asks for a file") != std::string::npos)
      items.push_back(line.substr(line.find("menu item ") + 10, 4));
  // Ctrl+S on the main window and Ctrl+I on a screen choose nothing; Ctrl+C copies.
  EXPECT_EQ(items, (std::vector<std::string>{"4000", "4010", "4012", "4013"}));
}

TEST_F(FileWords, ImportReportsOnStdoutAndTheScreensFollow) {
  const std::string file = sandbox_.WriteFile(
      "new.csv", "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5\n1997-02-20,1,2,3,4,5\n");
  const std::string store = Path("store.csv");
  const ProgramResult r =
      sandbox_.Run({"--history", store}, "import " + file + "\nexport " + Path("out.csv") + "\n" +
                                             Press(cmEnterOrChangeData) + "state\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Imported: the history now holds 456 draws."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TotalDraws=456"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("SelectedDraw=455"), std::string::npos) << r.out;
  const std::vector<std::string> exported = Lines(sandbox_.ReadFile(Path("out.csv")));
  ASSERT_EQ(exported.size(), 457u);
  EXPECT_EQ(exported.back(), "455,1997-02-20,1,2,3,4,5");
  EXPECT_EQ(sandbox_.ReadFile(store), sandbox_.ReadFile(Path("out.csv")));

  // A differing draw needs the explicit word.
  const std::string changed = sandbox_.WriteFile("changed.csv", "1997-02-20,6,7,8,9,10\n");
  const ProgramResult refused =
      sandbox_.Run({"--history", store}, "import " + changed + "\nstate\n");
  EXPECT_EQ(refused.exitCode, 0) << refused.err;
  EXPECT_NE(refused.out.find("unless the differing draws are replaced"), std::string::npos);
  EXPECT_EQ(sandbox_.ReadFile(store), sandbox_.ReadFile(Path("out.csv")));
  const ProgramResult replaced =
      sandbox_.Run({"--history", store}, "import " + changed + " replace-differing\n");
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(Lines(sandbox_.ReadFile(store)).back(), "455,1997-02-20,6,7,8,9,10");
  EXPECT_EQ(sandbox_.ReadFile(store + ".bak"), sandbox_.ReadFile(Path("out.csv")));
}

}  // namespace
}  // namespace quintalis
