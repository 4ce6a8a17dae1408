// Program entry: options, the history to start from, then the windows on the desktop or
// a headless script run.
#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/files/file_actions.h"
#include "app/platform/display_check.h"
#include "app/platform/program_style.h"
#include "app/platform/qt_platform.h"
#include "app/platform/quiet_messages.h"
#include "app/platform/screen_zoom.h"
#include "app/startup/command_line.h"
#include "app/startup/history_startup.h"
#include "app/startup/program_identity.h"
#include "app/startup/raise_request.h"
#include "app/startup/script_runner.h"
#include "app/startup/second_copy.h"
#include "app/startup/store_follower.h"
#include "app/startup/wheel_commands.h"
#include "draw/qt_fonts.h"
#include "shell/geometry.h"
#include "system/single_instance.h"

using namespace quintalis;

namespace {

// Why `path` cannot be read as a script, or nothing. A folder opens as a stream that reads
// nothing, so a run on it would do nothing and pass; a pipe (a shell's `<(...)`) is fine.
std::optional<std::string> ScriptPathProblem(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return "cannot read script " + path + ": " + error.message();
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_fifo(status))
    return std::nullopt;
  if (std::filesystem::is_directory(status))
    return "cannot read script " + path + ": it is a folder, not a file";
  return "cannot read script " + path + ": it is not a regular file";
}

// Saves every change of the history to `store`, then takes in what the save merged in
// from another copy (at once, or once the main window is on top).
void SaveAndFollowEveryChange(AppState& state, StoreSession& store, QWidget* window,
                              StoreFollower& follower) {
  SaveOnEveryChange(state, store, window);
  state.historyChanged = [save = state.historyChanged, &follower](const DrawHistory& history) {
    save(history);
    follower.Check();
  };
}

int RunScript(QtPlatform& platform, const std::string& path) {
  ScriptRunner runner(platform, std::cout, std::cerr);
  if (path == "-") return runner.Run(std::cin, "<stdin>");
  std::optional<std::string> problem = ScriptPathProblem(path);
  std::ifstream file;
  if (!problem) {
    file.open(path);
    if (!file) problem = "cannot read script " + path;
  }
  if (problem) {
    std::cerr << "quintalis: " << *problem << "\n";
    return 2;
  }
  return runner.Run(file, path);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto error = ParseCommandLine(argc, argv, options)) {
    std::cerr << "quintalis: " << *error << "\nTry 'quintalis --help' for more information.\n";
    return 2;
  }
  if (options.help) {
    std::cout << HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << VersionLine();
    return 0;
  }
  if (options.wheel) return PrintWheel(*options.wheel, std::cout, std::cerr);
  StoreSession store(StoreLocationFor(options));
  if (options.dumpHistory) return DumpHistory(store, fileno(stdout), std::cerr);
  if (!options.checkSets.empty())
    return PrintChecks(store, options.checkSets, std::cout, std::cerr);
  if (options.stats) return PrintDrawStatistics(store, std::cout, std::cerr);
  if (options.fairness) return PrintFairnessTests(store, std::cout, std::cerr);
  if (!options.importPath.empty())
    return ImportFromCommandLine(store, options, std::cout, std::cerr);
  if (!options.newHistoryPath.empty())
    return NewHistoryFromCommandLine(store, options.newHistoryPath, std::cout, std::cerr);
  if (!options.exportPath.empty()) return ExportHistory(store, options.exportPath, std::cerr);
  if (!options.checkTicketsPath.empty())
    return PrintTicketCheck(store, options.checkTicketsPath, std::cout, std::cerr);
  if (!options.headless) {
    const std::optional<std::string> missing = MissingDisplay(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (missing) {
      std::cerr << "quintalis: " << *missing << "\n";
      return 1;
    }
  }
  // A second instance ends at once and shows nothing; scripts run beside a running program.
  std::unique_ptr<SingleInstanceLock> lock;
  if (!options.headless) {
    lock = std::make_unique<SingleInstanceLock>();
    if (!lock->Acquired()) {
      // A history asked for here would be lost: say how to see it in the running copy.
      const std::optional<std::string> notice = SecondCopyNotice(options, RunningCopyHistory());
      if (notice) std::cerr << "quintalis: " << *notice << "\n";
      // From a launcher nothing would seem to happen: the running copy comes to the front.
      const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
      if (!token || !*token) token = std::getenv("DESKTOP_STARTUP_ID");
      AskRunningCopyToRaise(InstanceSocketPath(), token ? token : "");
      if (!notice) return 0;
      // Offscreen there is nobody to read a message box.
      QApplication asker(argc, argv);
      if (QGuiApplication::platformName() != "offscreen") {
        QString text = QString::fromStdString(*notice);
        text[0] = text[0].toUpper();
        QMessageBox::information(nullptr, "Quintalis", text + ".");
      }
      return 1;
    }
    // The menus' and boxes' fonts are the machine's: its font configuration is read before
    // Qt asks for it, more quickly than fontconfig's own start would.
    UseMachineFontConfiguration();
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietPlatformWarnings();
    UseBuiltinFontsOnly();
  }
  DrawHistory history(LoadStartingDraws(store, std::cerr));
  // A display that cannot be reached falls back to offscreen, quietly, instead of aborting.
  const std::optional<std::string> fallback =
      options.headless
          ? std::nullopt
          : PlatformWithFallback(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"));
  if (fallback) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*fallback));
    QuietPlatformWarnings();
  }
  // Without --zoom the windows open as large as the screen holds them; scripts keep the
  // drawings' own size.
  PrepareZoom(options.zoom, !options.headless);
  std::optional<QApplication> app(std::in_place, argc, argv);
  // Qt sets the C library's locale from the environment; the screens and their figures write
  // numbers in the program's one form, with a point, whatever it is. Qt's dialogs still follow
  // the user's locale, which QLocale reads for itself.
  std::setlocale(LC_NUMERIC, "C");
  // With its platform loaded a headless run needs no plugin: it reads and writes every
  // picture itself, and the style's icons would otherwise load every image-format plugin.
  if (options.headless) QCoreApplication::setLibraryPaths({});
  if (fallback) {
    RestorePlatformWarnings();
    if (QGuiApplication::platformName() == "offscreen") {
      std::cerr << "quintalis: " << UnreachableDisplayText(std::getenv("DISPLAY")) << "\n";
      return 1;
    }
  }
  UseProgramStyle();
  // Every picture is drawn in the built-in fonts; never in a stand-in. They are added before
  // anything measures a text: adding a font empties Qt's cache of loaded faces, so the menu
  // bar's face, loaded to choose the zoom, would otherwise be loaded again to lay it out.
  if (auto error = CheckBuiltinFonts()) {
    std::cerr << "quintalis: " << *error << "\n";
    return 1;
  }
  if (auto warning = ApplyZoom(options.zoom, !options.headless))
    std::cerr << "quintalis: " << *warning << "\n";
  ApplyProgramIdentity(!options.headless);
  // Headless the machine's fonts are not there: the frame's menus and boxes take the
  // buttons' face, whose glyphs are made anyway, not whichever face Qt would fall back to.
  if (options.headless) QApplication::setFont(WidgetFont());
  AppState state(std::move(history));
  QtPlatform platform(state);
  platform.ShowFailuresInWindow(!options.headless);
  platform.AskBeforeLosingWork(!options.headless);
  // Nothing entered with --builtin outlives the run: every caption says so.
  if (options.builtin) platform.SetCaptionNote(" (built-in draws, not saved)");
  if (!options.ops.empty() && !platform.RecordOperations(options.ops)) {
    std::cerr << "quintalis: cannot write " << options.ops << "\n";
    return 1;
  }
  platform.Files().UseStore(&store);
  if (lock) lock->TellHistory(ToldStorePath(store.Location().path, store.Location().saves));
  platform.Start();
  QWidget* window = options.headless ? nullptr : &platform.Frame();
  // What another copy stored, or what a save merged in, is taken in from the main window.
  StoreFollower follower(state, store, platform);
  SaveAndFollowEveryChange(state, store, window, follower);
  // "Open History..." switches the saves, the following and what a second copy is told.
  platform.Files().OnStoreOpened([&state, &lock, &follower, window](StoreSession& opened) {
    SaveAndFollowEveryChange(state, opened, window, follower);
    follower.Follow(opened);
    if (lock) lock->TellHistory(ToldStorePath(opened.Location().path, opened.Location().saves));
  });
  if (options.headless) {
    const int scriptResult = RunScript(platform, options.script);
    // A script whose save failed did not do what it was meant to.
    return scriptResult == 0 && store.SaveFailed() ? 1 : scriptResult;
  }
  ShowLoadProblemLater(store, *window);
  if (const std::string socket = InstanceSocketPath(); !socket.empty())
    new RaiseServer(socket, *window);  // the window owns it
  return app->exec();
}
