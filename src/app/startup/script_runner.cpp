/*
 * Drives the program's windows from a text script, one line at a time, with answers on one stream
 * and failures on another. Run reads a line, RunLine checks it and hands it to RunFileWord or
 * RunWindowWord, and Settle lets the windows catch up before the next line. A returned text means
 * a bad line; a file that could not be written is left in writeFailure_ instead, so that Run can
 * give the two different exit statuses. The topmost window is looked up anew for every word, so a
 * line acts on what the lines before it opened or closed.
 */
#include "app/startup/script_runner.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

#include "app/files/file_actions.h"
#include "app/files/shot.h"
#include "app/platform/client_widget.h"
#include "app/platform/keyboard.h"
#include "app/platform/qt_platform.h"
#include "draw/recording_surface.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/menus.h"
#include "shell/script_line.h"
#include "store/import_reader.h"

namespace quintalis {

namespace {

// The blank goes before every number but the first, so none stands at either end: 3 and 17 give "3
// 17", and an empty set gives an empty text.
std::string SetText(const NumberSet& set) {
  std::string text;
  for (Number n : set) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

// A left click as the mouse gives it: to the button under the point, else to the client.
void ClickAt(QWidget& client, int x, int y) {
  // childAt gives null where no visible child lies. The point is then mapped into the target's own
  // coordinates: (50, 30) on a button placed at (40, 20) arrives as (10, 10).
  QWidget* target = client.childAt(x, y);
  if (!target) target = &client;
  const QPointF local = target->mapFrom(&client, QPointF(x, y));
  QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  // Qt's mouse events name the buttons still held after the event: the left one for the press,
  // none for the release.
  QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

ScriptRunner::ScriptRunner(QtPlatform& platform, std::ostream& out, std::ostream& err)
    : platform_(platform), out_(out), err_(err) {}

// Events come first because handling them can ask for new paints, which the flush then carries
// out.
void ScriptRunner::Settle() {
  QCoreApplication::processEvents();
  platform_.FlushPaints();
}

// Stops at the first failure: status 2 for a line that cannot be run, 1 for a file that cannot be
// written or a command that failed. Blank lines and comments are counted too, so the reported
// number is the line's place in the script.
int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  Settle();
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    // A quit asked for by an earlier line ends the script without an error: the remaining lines
    // are not run and the status is 0.
    if (platform_.QuitRequested()) break;
    const std::string error = RunLine(line);
    if (!error.empty()) {
      err_ << scriptName << ":" << number << ": " << error << "\n";
      return 2;
    }
    if (!writeFailure_.empty()) {
      err_ << scriptName << ":" << number << ": " << writeFailure_ << "\n";
      return 1;
    }
    Settle();
    out_.flush();  // a script fed through a pipe reads each answer before it goes on
    // Asked after Settle, so that a command failing while the pending events are handled is still
    // reported with this line's number.
    if (platform_.CommandFailedOnce()) {
      err_ << scriptName << ":" << number << ": the command failed; the script stops\n";
      return 1;
    }
  }
  out_.flush();
  return 0;
}

std::string ScriptRunner::RunLine(const std::string& rawLine) {
  const ScriptLine step = ParseScriptLine(rawLine);
  if (!step.word) return step.error;  // empty for a blank line or a comment
  const ScriptWord word = *step.word;
  const std::string name(NameOf(word));
  // A line can have a known word and wrong arguments at once; with a dialog in the way, the dialog
  // is what gets reported.
  if (NeedsNoDialog(word) && platform_.OpenDialog()) return "'" + name + "' while a dialog is open";
  if (!step.error.empty()) return step.error;
  // The system would take the name only up to the NUL, another file than the line names.
  if ((IsFileWord(word) || word == ScriptWord::Shot) && step.text.find('\0') != std::string::npos)
    return "a file name cannot hold a NUL byte";
  if (IsFileWord(word)) return RunFileWord(step);
  return RunWindowWord(step);
}

std::string ScriptRunner::RunWindowWord(const ScriptLine& step) {
  Desktop& desktop = platform_.GetDesktop();
  AnalyzerWindow& top = desktop.Topmost();
  ClientWidget* client = platform_.ClientOf(top);
  const bool dialogOpen = platform_.OpenDialog() != nullptr;
  // Words without a number get 0 here and do not use it.
  const int id = step.numbers.empty() ? 0 : step.numbers[0];
  switch (*step.word) {
    case ScriptWord::Button: {
      QPushButton* button = client ? client->Button(id) : nullptr;
      if (!button) return "no button " + std::to_string(id) + " on the topmost window";
      // click() does nothing on a disabled button, and the line still counts as run.
      button->click();
      break;
    }
    case ScriptWord::Menu: {
      QAction* action = platform_.MenuAction(id);
      if (!action) return "no menu item " + std::to_string(id) + " on the topmost window";
      action->trigger();  // a greyed item does nothing
      break;
    }
    case ScriptWord::Click:
      ClickAt(*client, step.numbers[0], step.numbers[1]);
      break;
    case ScriptWord::Key: {
      // KeyNamed gives 0 for a name it does not know, which makes this a bad line.
      const int key = KeyNamed(step.text);
      if (!key) return "wrong arguments for 'key'";
      platform_.PressKey(key);  // a key the window has no button for does nothing
      break;
    }
    case ScriptWord::Repaint:
      platform_.RepaintUntilShown();
      break;
    case ScriptWord::Close: {
      // The frame's close button, as the window manager sends it.
      QCloseEvent close;
      // sendEvent delivers the event before it returns, so the frame has dealt with it by the time
      // Run looks at the next line.
      QCoreApplication::sendEvent(&platform_.Frame(), &close);
      break;
    }
    case ScriptWord::Shot: {
      // Paints still waiting are carried out first, so that the image holds them.
      platform_.FlushPaints();
      if (!client) return "cannot write " + step.text;
      // What the user sees: the client image with the window's buttons on it. A file that
      // cannot be written ends the run with exit status 1, as for the other file words.
      if (std::optional<std::string> failed = WriteShot(*client, step.text))
        writeFailure_ = *failed;
      break;
    }
    case ScriptWord::State:
      PrintState(desktop.State());
      break;
    case ScriptWord::Windows:
      PrintWindows(desktop);
      break;
    case ScriptWord::Menus:
      // A window without a menu is passed over, while one whose menu has nothing greyed still gets
      // its line, ending in "greyed".
      for (AnalyzerWindow* window : desktop.Windows()) {
        if (!window->Menu()) continue;
        // The items added to the program's menus later are asked for by `item`.
        out_ << "menu " << window->Menu()->name << " greyed";
        for (int greyed : desktop.GreyedItems(*window))
          if (greyed < kFirstAddedCommand) out_ << " " << greyed;
        out_ << "\n";
      }
      break;
    case ScriptWord::Item: {
      const AnalyzerWindow* holder = nullptr;
      // The search does not stop at the first match: when the menus of several open windows hold
      // the item, the last window in the list gives the answer.
      for (AnalyzerWindow* window : desktop.Windows()) {
        if (!window->Menu()) continue;
        std::vector<int> ids = CommandIdsOf(*window->Menu());
        for (int fileId : FileCommandIdsOf(*window->Menu())) ids.push_back(fileId);
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) holder = window;
      }
      if (!holder) return "no menu of an open window holds item " + std::to_string(id);
      out_ << "item " << id << " " << holder->Menu()->name << " "
           << (desktop.IsGreyed(*holder, id) ? "greyed" : "enabled") << "\n";
      break;
    }
    case ScriptWord::Dialog: {
      if (!dialogOpen) return "no dialog is open";
      const DialogResource& resource = FindDialog(platform_.OpenDialogName());
      out_ << "dialog " << resource.name << " " << QuotedText(resource.caption) << "\n";
      // Only plain and centred texts are printed; controls of other kinds are left out.
      for (const DialogControl& control : resource.controls)
        if (control.kind == DialogControl::Kind::Text ||
            control.kind == DialogControl::Kind::CentredText)
          out_ << "text " << QuotedText(control.text) << "\n";
      break;
    }
    case ScriptWord::Ok:
      if (!dialogOpen) return "no dialog is open";
      platform_.OpenDialog()->accept();
      break;
    default:  // the file words go to RunFileWord
      break;
  }
  return {};
}

// Writes one name=value pair a line in a fixed order. An empty set leaves nothing after its equals
// sign.
void ScriptRunner::PrintState(const AppState& s) {
  out_ << "ScreenState=" << CodeOf(s.ScreenState) << "\nTestedNumber=" << s.TestedNumber
       << "\nWindowChoice=" << s.WindowChoice << "\nSelectedDraw=" << s.SelectedDraw
       << "\nRecentSlot=" << s.RecentSlot << "\nArchiveExtent=" << s.ArchiveExtent
       << "\nEntryTotalDraws=" << s.EntryTotalDraws << "\nTotalDraws=" << s.history.TotalDraws()
       << "\nClickX=" << s.ClickX << "\nClickY=" << s.ClickY
       << "\nRandomSet=" << SetText(s.RandomSet) << "\nEntrySelection=" << SetText(s.EntrySelection)
       << "\nSelectedDateText=" << QuotedText(s.SelectedDateText())
       << "\nSelectedDateCountText=" << QuotedText(s.SelectedDateCountText()) << "\n";
}

// A button line names no window: it belongs to the nearest window line above it. A dash stands in
// for the menu name of a window without one.
void ScriptRunner::PrintWindows(Desktop& desktop) {
  for (AnalyzerWindow* window : desktop.Windows()) {
    out_ << "window " << CodeOf(window->Code()) << " " << QuotedText(window->Caption()) << " menu "
         << (window->Menu() ? window->Menu()->name : "-") << "\n";
    for (const PushButton& b : window->Buttons())
      out_ << "button " << b.id << " " << b.x << " " << b.y << " " << b.width << " " << b.height
           << " " << QuotedText(b.caption) << "\n";
  }
}

// The File menu's work without its dialogs. A file that cannot be written ends the run with
// exit status 1 (see Run); a line that cannot apply is a bad line.
std::string ScriptRunner::RunFileWord(const ScriptLine& step) {
  const std::string& path = step.text;
  FileActions& files = platform_.Files();
  AnalyzerWindow& top = platform_.GetDesktop().Topmost();
  std::optional<std::string> failed;
  switch (*step.word) {
    case ScriptWord::Png:
      failed = files.WritePng(top, path);
      break;
    case ScriptWord::Svg:
      failed = files.WriteSvg(top, path);
      break;
    case ScriptWord::Pdf:
      failed = files.WritePdf(top, path);
      break;
    case ScriptWord::Figures:
      if (!top.Figures()) return "the topmost window shows no figures";
      failed = files.WriteFigures(top, path);
      break;
    case ScriptWord::Export:
      failed = files.ExportDraws(path);
      break;
    default: {  // import
      if (platform_.GetDesktop().State().ScreenState != Screen::MainMenu)
        return "'import' while a screen is open";
      // Error texts of the import plan are printed and the script goes on; only a failed save
      // counts as a failure of the line.
      const ImportResult result = files.Import(ReadImportFile(path), step.replaceDiffering);
      out_ << ImportOutcomeText(result);
      // Flushed before the errors are written, so that the outcome comes first when both streams
      // end in the same place.
      out_.flush();
      err_ << ImportErrorText(result.plan);
      failed = result.save.error;
    }
  }
  // The returned text stays empty because the line itself was valid; Run finds the failure in the
  // member and ends with status 1.
  if (failed) writeFailure_ = *failed;
  return {};
}

}  // namespace quintalis
