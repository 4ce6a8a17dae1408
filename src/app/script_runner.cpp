/*
 * Drives the program from a text script, one line at a time, through the same widgets, menus and
 * events that a user's input reaches. Run reads a line, RunLine splits it and acts on the topmost
 * window or prints to `out_`, and Settle lets Qt handle what the line caused before the next one
 * starts. Words that read or write files go on to RunFileWord. Two channels report trouble: a
 * returned text means a bad line and exit status 2, while `writeFailure_` means a failed write and
 * status 1.
 */
#include "app/script_runner.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/client_widget.h"
#include "app/file_actions.h"
#include "app/keyboard.h"
#include "app/qt_platform.h"
#include "app/shot.h"
#include "draw/recording_surface.h"
#include "resources/command_ids.h"
#include "history/import_reader.h"
#include "resources/dialogs.h"
#include "resources/menus.h"

namespace quintalis {

namespace {

// Splits at any run of whitespace, so a blank line gives an empty vector and no word can hold a
// blank.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be the number: for "12x" stoi reads 12 but uses two of three characters, so
// the result is false. Words without digits or beyond int's range make stoi throw, which ends in
// false too. `value` may have been changed even then, so use it only after true.
bool ToInt(const std::string& word, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// Joins the numbers with single blanks in the set's own order; an empty set gives an empty string.
std::string SetText(const NumberSet& set) {
  std::string text;
  for (Number n : set) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

// A left click as the mouse gives it: to the button under the point, else to the client.
void ClickAt(QWidget& client, int x, int y) {
  QWidget* target = client.childAt(x, y);
  if (!target) target = &client;
  // Mouse events carry positions relative to their receiver: a click at (110, 45) on a button
  // placed at (100, 40) reaches it as (10, 5).
  const QPointF local = target->mapFrom(&client, QPointF(x, y));
  QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  // The button state is NoButton here because a release reports the buttons still held after it.
  QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

// Only references are kept, so the platform and both streams must outlive the runner.
ScriptRunner::ScriptRunner(QtPlatform& platform, std::ostream& out, std::ostream& err)
    : platform_(platform), out_(out), err_(err) {}

// Events go first, so that repaints they ask for are included in the flush.
void ScriptRunner::Settle() {
  QCoreApplication::processEvents();
  platform_.FlushPaints();
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  // Events still waiting from the start-up are handled before the first line looks at the windows.
  Settle();
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    // A quit asked for by an earlier line ends the run as a success, and the lines left are not
    // performed.
    if (platform_.QuitRequested()) break;
    const std::string error = RunLine(line);
    if (!error.empty()) {
      err_ << scriptName << ":" << number << ": " << error << "\n";
      return 2;
    }
    // RunLine returned no error, yet a file word may have left its message here; this has to be
    // tested before the line counts as done.
    if (!writeFailure_.empty()) {
      err_ << scriptName << ":" << number << ": " << writeFailure_ << "\n";
      return 1;
    }
    Settle();
    // Asked after Settle, once the events that the line left waiting have been handled.
    if (platform_.CommandFailedOnce()) {
      err_ << scriptName << ":" << number << ": the command failed; the script stops\n";
      return 1;
    }
  }
  out_.flush();
  return 0;
}

std::string ScriptRunner::RunLine(const std::string& rawLine) {
  // Without a '#', find gives npos and the whole line stays. A '#' cuts anywhere, even inside a
  // word: "shot a#1.png" is read as "shot a".
  const std::string line = rawLine.substr(0, rawLine.find('#'));
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return {};
  const std::string& word = w[0];
  Desktop& desktop = platform_.GetDesktop();
  // Looked up afresh for each line, since the line before may have opened or closed a window.
  AnalyzerWindow& top = desktop.Topmost();
  ClientWidget* client = platform_.ClientOf(top);
  const bool dialogOpen = platform_.OpenDialog() != nullptr;
  // Counts the words after the first: "click 10 20" has three words and passes argCount(2).
  auto argCount = [&](size_t n) { return w.size() == n + 1; };
  auto wrongArgs = [&] { return "wrong arguments for '" + word + "'"; };

  // These words act on the windows, so an open dialog blocks them. The words that only look, and
  // `ok`, stay usable meanwhile. The test comes before the argument checks, so its message wins.
  if (word == "button" || word == "menu" || word == "click" || word == "key" || word == "repaint" ||
      word == "close" || IsFileWord(word)) {
    if (dialogOpen) return "'" + word + "' while a dialog is open";
  }
  if (word == "button") {
    int id;
    if (!argCount(1) || !ToInt(w[1], id)) return wrongArgs();
    QPushButton* button = client ? client->Button(id) : nullptr;
    if (!button) return "no button " + w[1] + " on the topmost window";
    button->click();
  } else if (word == "menu") {
    int id;
    if (!argCount(1) || !ToInt(w[1], id)) return wrongArgs();
    QAction* action = platform_.MenuAction(id);
    if (!action) return "no menu item " + w[1] + " on the topmost window";
    action->trigger();  // a greyed item does nothing
  } else if (word == "click") {
    int x, y;
    if (!argCount(2) || !ToInt(w[1], x) || !ToInt(w[2], y)) return wrongArgs();
    ClickAt(*client, x, y);
  } else if (word == "key") {
    // Zero covers both a wrong count of words and a name that KeyNamed answers with 0.
    const int key = argCount(1) ? KeyNamed(w[1]) : 0;
    if (!key) return wrongArgs();
    platform_.PressKey(key);  // a key the window has no button for does nothing
  } else if (word == "repaint") {
    if (!argCount(0)) return wrongArgs();
    platform_.Invalidate(top, kWholeClient, true);
  } else if (word == "close") {
    if (!argCount(0)) return wrongArgs();
    // The frame's close button, as the window manager sends it.
    QCloseEvent close;
    QCoreApplication::sendEvent(&platform_.Frame(), &close);
  } else if (word == "shot") {
    if (!argCount(1)) return wrongArgs();
    // Paints still pending are carried out first, so that the picture shows the current state.
    platform_.FlushPaints();
    // What the user sees: the client image with the window's buttons on it.
    if (!client || !WriteShot(*client, QString::fromStdString(w[1]))) return "cannot write " + w[1];
  } else if (word == "state") {
    if (!argCount(0)) return wrongArgs();
    const AppState& s = desktop.State();
    out_ << "ScreenState=" << CodeOf(s.ScreenState) << "\nTestedNumber=" << s.TestedNumber
         << "\nWindowChoice=" << s.WindowChoice << "\nSelectedDraw=" << s.SelectedDraw
         << "\nRecentSlot=" << s.RecentSlot << "\nArchiveExtent=" << s.ArchiveExtent
         << "\nEntryTotalDraws=" << s.EntryTotalDraws << "\nTotalDraws=" << s.history.TotalDraws()
         << "\nClickX=" << s.ClickX << "\nClickY=" << s.ClickY
         << "\nRandomSet=" << SetText(s.RandomSet)
         << "\nEntrySelection=" << SetText(s.EntrySelection)
         << "\nSelectedDateText=" << QuotedText(s.SelectedDateText)
         << "\nSelectedDateCountText=" << QuotedText(s.SelectedDateCountText) << "\n";
  } else if (word == "windows") {
    if (!argCount(0)) return wrongArgs();
    for (AnalyzerWindow* window : desktop.Windows()) {
      out_ << "window " << CodeOf(window->Code()) << " " << QuotedText(window->Caption())
           << " menu " << (window->Menu() ? window->Menu()->name : "-") << "\n";
      // Each window line is followed by its own buttons, which is how a reader of the output tells
      // whose they are.
      for (const PushButton& b : window->Buttons())
        out_ << "button " << b.id << " " << b.x << " " << b.y << " " << b.width << " " << b.height
             << " " << QuotedText(b.caption) << "\n";
    }
  } else if (word == "menus") {
    if (!argCount(0)) return wrongArgs();
    for (AnalyzerWindow* window : desktop.Windows()) {
      if (!window->Menu()) continue;
      // The items added to the program's menus later are asked for by `item`.
      out_ << "menu " << window->Menu()->name << " greyed";
      // A menu with no greyed item still gets its line, ending in "greyed".
      for (int id : desktop.GreyedItems(*window))
        if (id < kFirstAddedCommand) out_ << " " << id;
      out_ << "\n";
    }
  } else if (word == "item") {
    int id;
    if (!argCount(1) || !ToInt(w[1], id)) return wrongArgs();
    const AnalyzerWindow* holder = nullptr;
    // The search does not stop at a match, so when several open windows' menus hold the id, the
    // last one in the list is reported.
    for (AnalyzerWindow* window : desktop.Windows()) {
      if (!window->Menu()) continue;
      const std::vector<int> ids = CommandIdsOf(*window->Menu());
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) holder = window;
    }
    if (!holder) return "no menu of an open window holds item " + w[1];
    out_ << "item " << id << " " << holder->Menu()->name << " "
         << (desktop.IsGreyed(*holder, id) ? "greyed" : "enabled") << "\n";
  } else if (word == "dialog") {
    if (!argCount(0)) return wrongArgs();
    if (!dialogOpen) return "no dialog is open";
    // The texts printed come from the dialog's resource, found by name, and not from the live
    // widget.
    const DialogResource& resource = FindDialog(platform_.OpenDialogName());
    out_ << "dialog " << resource.name << " " << QuotedText(resource.caption) << "\n";
    for (const DialogControl& control : resource.controls)
      if (control.kind == DialogControl::Kind::Text ||
          control.kind == DialogControl::Kind::CentredText)
        out_ << "text " << QuotedText(control.text) << "\n";
  } else if (word == "ok") {
    if (!argCount(0)) return wrongArgs();
    if (!dialogOpen) return "no dialog is open";
    platform_.OpenDialog()->accept();
  } else if (IsFileWord(word)) {
    // RunFileWord reads w[1] unchecked and relies on this test. The third word of `import` is only
    // counted here; its spelling is checked there.
    if (!argCount(1) && !(word == "import" && argCount(2))) return wrongArgs();
    return RunFileWord(w);
  } else {
    return "unknown word '" + word + "'";
  }
  return {};
}

// Serves both the dialog guard and the dispatch in RunLine. A word added here needs a branch of
// its own in RunFileWord, or it would be performed as `import`.
bool ScriptRunner::IsFileWord(const std::string& word) {
  for (const char* fileWord : {"png", "svg", "pdf", "figures", "import", "export"})
    if (word == fileWord) return true;
  return false;
}

// The File menu's work without its dialogs. A file that cannot be written ends the run with
// exit status 1 (see Run); a line that cannot apply is a bad line.
std::string ScriptRunner::RunFileWord(const std::vector<std::string>& w) {
  const std::string& word = w[0];
  const std::string& path = w[1];
  FileActions& files = platform_.Files();
  AnalyzerWindow& top = platform_.GetDesktop().Topmost();
  std::optional<std::string> failed;
  if (word == "png") {
    failed = files.WritePng(top, path);
  } else if (word == "svg") {
    failed = files.WriteSvg(top, path);
  } else if (word == "pdf") {
    failed = files.WritePdf(top, path);
  } else if (word == "figures") {
    if (!top.Figures()) return "the topmost window shows no figures";
    failed = files.WriteFigures(top, path);
  } else if (word == "export") {
    failed = files.ExportDraws(path);
  } else {
    // Only `import` gets this far. From here on, three words mean that replacing was asked for,
    // which is what the second argument of Import passes on.
    if (w.size() == 3 && w[2] != "replace-differing") return "wrong arguments for 'import'";
    if (platform_.GetDesktop().State().ScreenState != Screen::MainMenu)
      return "'import' while a screen is open";
    const ImportResult result = files.Import(ReadImportFile(path), w.size() == 3);
    out_ << ImportOutcomeText(result);
    out_.flush();
    err_ << ImportErrorText(result.plan);
    // Only an error of the save stops the run through `writeFailure_`; the plan's errors are just
    // printed.
    failed = result.save.error;
  }
  // Run tests this text for being non-empty, so a failure must come with a message to be noticed.
  if (failed) writeFailure_ = *failed;
  return {};
}

}  // namespace quintalis
