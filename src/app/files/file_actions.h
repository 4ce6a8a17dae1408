// The File menu's work on the Qt desktop: a window's picture as PNG, SVG or PDF, on the
// clipboard or on the printer, its figures as CSV, and the draws in (import) and out
// (export). Every file is replaced whole (see output_file.h), never the store itself, and
// every failure names the file.
// The menu's items ask for the file in a dialog; headless scripts call the writers directly.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/analyzer_window.h"
#include "store/store_import.h"

namespace quintalis {

class QtPlatform;
class StoreSession;

// The name a window's files are proposed under, by Save, Export and Print alike:
// "Frequency Chart - Select Date" gives "frequency-chart-select-date".
QString FileNameOf(const std::string& caption);
// The line above a picture on paper: the window's caption and the dates the history spans
// ("Frequency Analyzer: draws of Saturday April 11, 1992 to Monday February 17, 1997").
std::string PictureTitleLine(const std::string& caption, const DrawHistory& history);

class FileActions {
 public:
  FileActions(QtPlatform& platform, AppState& state) : platform_(platform), state_(state) {}

  // Imports are saved to this store; without one they stay in memory.
  void UseStore(StoreSession* store) { store_ = store; }
  // Called once "Open History..." has switched to another store, so that saves go there.
  void OnStoreOpened(std::function<void(StoreSession&)> opened) {
    storeOpened_ = std::move(opened);
  }
  // Switches to the store at `path`, as --history does at start: its draws become the held
  // history and later saves go there. What went wrong, or nothing when it was opened.
  std::optional<std::string> OpenHistory(const std::string& path);

  // What the window shows, its push buttons included: the pixels of its client area at the
  // window's zoom, or the same drawing as an SVG document (buttons as framed captions).
  QImage Picture(AnalyzerWindow& window);
  QByteArray SvgPicture(AnalyzerWindow& window);

  // Each returns what went wrong, naming the file, or nothing when the file was written.
  std::optional<std::string> WritePng(AnalyzerWindow& window, const std::string& path);
  std::optional<std::string> WriteSvg(AnalyzerWindow& window, const std::string& path);
  // One A4 landscape page, the picture scaled to fit.
  std::optional<std::string> WritePdf(AnalyzerWindow& window, const std::string& path);
  std::optional<std::string> WriteFigures(AnalyzerWindow& window, const std::string& path);
  std::optional<std::string> ExportDraws(const std::string& path);
  void CopyPicture(AnalyzerWindow& window);

  // Imports into the store and, when the draws were imported, into the held history.
  ImportResult Import(const ImportFile& file, bool replaceDiffering);
  // The whole history replaced by the file's draws on their own dates (the store, when
  // there is one, keeps the previous as its backup).
  NewHistoryResult NewHistory(const ImportFile& file);
  // The Wheel Generator's "Check Tickets...": the tickets of `path` against the draws,
  // shown in a dialog of their own; the reason when the file cannot be read (nothing shown).
  std::optional<std::string> CheckTicketsIn(const std::string& path);

  // A File menu command: once the command is done, asks for the file (or the printer) and
  // does the work, telling the user of a failure.
  void FromMenu(int id, WindowHandle window);

 private:
  void RunFromMenu(int id, AnalyzerWindow& window);
  void SavePictureAs(AnalyzerWindow& window);
  void ExportFiguresAs(AnalyzerWindow& window);
  void ExportDrawsAs();
  void ImportFromDialog();
  // "Paste Draws...": the clipboard's text or HTML table through the import dialog.
  void PasteDraws();
  void ImportThroughDialog(const std::function<ImportFile(const ImportChoices&)>& source);
  void NewHistoryFromDialog();
  void OpenHistoryFromDialog();
  void Print(AnalyzerWindow& window);
  void CheckTicketsFromDialog();
  void Tell(const std::optional<std::string>& error);
  std::optional<std::string> SaveBytes(const std::string& path, const QByteArray& bytes) const;
  // The folder a file dialog opens in: the last one chosen, at first the home folder.
  QString Suggested(const QString& fileName) const;
  std::string Chosen(const QString& path);

  QtPlatform& platform_;
  AppState& state_;
  StoreSession* store_ = nullptr;
  std::unique_ptr<StoreSession> opened_;  // the store "Open History..." switched to
  std::function<void(StoreSession&)> storeOpened_;
  QString folder_;
};

}  // namespace quintalis
