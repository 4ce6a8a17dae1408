/*
 * Moves pictures, figures and draws between the running program and files, the clipboard and the
 * printer. A menu command enters at FromMenu, which queues RunFromMenu for the event loop; that
 * picks a method which asks in a dialog and then calls the writers and readers that can also be
 * called directly. The writers build their output in memory and leave the disk to SaveBytes.
 * Import, NewHistory and OpenHistory change the held history only after the store's side has
 * succeeded. Dialogs let other events run, so the methods that replace the history check the
 * screen state after them. Errors travel as optional strings, where nothing means success.
 */
#include "app/files/file_actions.h"

#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/files/optional_parts.h"
#include "app/files/pasted_table.h"
#include "app/files/shot.h"
#include "app/platform/client_widget.h"
#include "app/platform/file_dialogs.h"
#include "app/platform/import_dialog.h"
#include "app/platform/new_history_dialog.h"
#include "app/platform/qt_platform.h"
#include "draw/qt_fonts.h"
#include "draw/qt_surface.h"
#include "draw/svg_surface.h"
#include "history/schedule.h"
#include "resources/command_ids.h"
#include "screens/ticket_check.h"
#include "shell/desktop.h"
#include "store/history_file.h"
#include "store/output_file.h"
#include "store/store_session.h"
#include "store/ticket_reader.h"

namespace quintalis {

namespace {

// True when `path` names the store (the same file, through any links).
bool IsTheStore(const std::string& path, const StoreSession* store) {
  if (!store || store->Location().path.empty()) return false;
  struct stat target, stored;
  // Device and inode number together identify a file, so different spellings of one path match
  // too. A `path` that does not exist yet fails the first stat and counts as not the store.
  return ::stat(path.c_str(), &target) == 0 &&
         ::stat(store->Location().path.c_str(), &stored) == 0 && target.st_dev == stored.st_dev &&
         target.st_ino == stored.st_ino;
}

// The push buttons as the picture shows them: a framed face with its caption centred.
void DrawButtons(Surface& surface, const std::vector<PushButton>& buttons) {
  const TextCells cells = TextCellsOf(ScreenFont());
  surface.SetTextColour(Colour::Black);
  for (const PushButton& b : buttons) {
    surface.DrawFilledBox(b.x, b.y, b.x + b.width, b.y + b.height, 1, Colour::DarkGrey);
    const int textWidth = cells.width * static_cast<int>(b.caption.size());
    // Half the spare room goes on each side: a 5-character caption in 8-pixel cells is 40 wide and
    // starts 20 into an 80-pixel button. A caption wider than its button would give a negative
    // offset; max keeps it 1 pixel inside the left edge instead.
    surface.TextOut(b.x + std::max(1, (b.width - textWidth) / 2),
                    b.y + std::max(1, (b.height - cells.height) / 2), b.caption);
  }
}

}  // namespace

// Letters and digits are kept in lower case, and a run of anything else becomes one dash, since a
// dash is added only when the name does not already end in one. Leading separators are dropped
// because the name is still empty then. A caption without a letter or digit gives an empty name.
QString FileNameOf(const std::string& caption) {
  QString name;
  for (const QChar c : QString::fromStdString(caption).toLower()) {
    if (c.isLetterOrNumber())
      name += c;
    else if (!name.isEmpty() && !name.endsWith('-'))
      name += '-';
  }
  while (name.endsWith('-')) name.chop(1);
  return name;
}

std::string PictureTitleLine(const std::string& caption, const DrawHistory& history) {
  const int total = history.TotalDraws();
  // Must come before the dates are asked for: with no draws, `total - 1` would be -1.
  if (total == 0) return caption + ": no draws";
  // The screens' date text aligns a one-digit day with a second blank; a title needs none.
  const auto date = [&history](int index) {
    std::string text = SelectedDateText(history.DateOfDraw(index));
    // Each pass takes out one blank and searches again from the start, so a longer run also
    // shrinks to a single blank.
    for (size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 1);
    return text;
  };
  if (total == 1) return caption + ": the draw of " + date(0);
  return caption + ": draws of " + date(0) + " to " + date(total - 1);
}

// Paints still waiting are flushed first, so that the shot does not lag behind the window's state.
// A window without a client widget gives a null image, which QImage::save refuses; WritePng turns
// that into its error.
QImage FileActions::Picture(AnalyzerWindow& window) {
  platform_.FlushPaints();
  ClientWidget* client = platform_.ClientOf(window);
  return client ? ShotImage(*client) : QImage();
}

// Draws the window afresh at kClientWidth by kClientHeight instead of copying pixels, so the
// result does not depend on the zoom. The push buttons are drawn separately, after the window's
// own content, and so lie on top of it. The PDF, the printer and the clipboard use this same
// drawing.
QByteArray FileActions::SvgPicture(AnalyzerWindow& window) {
  SvgSurface svg(kClientWidth, kClientHeight, ScreenFont());
  platform_.PaintInto(window, svg);
  DrawButtons(svg, window.Buttons());
  return svg.Finish();
}

// Replaces the file at `path` by `bytes` whole: the old file stays until the new one is
// complete and on disk. The store itself is never written over: only saves replace it.
std::optional<std::string> FileActions::SaveBytes(const std::string& path,
                                                  const QByteArray& bytes) const {
  // Must precede the store check: c_str() ends at the first NUL for stat, so a name holding one
  // would be checked as a different, shorter path.
  if (path.find('\0') != std::string::npos) return "a file name cannot hold a NUL byte";
  if (IsTheStore(path, store_))
    return path +
           " is the draw history store, which only the program's saves replace; "
           "nothing was written";
  // The length is passed along with the pointer because PNG and PDF data contain zero bytes, at
  // which a plain C string would end.
  return ReplaceFileWhole(path, std::string_view(bytes.constData(), bytes.size()));
}

std::optional<std::string> FileActions::WritePng(AnalyzerWindow& window, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The picture is encoded in memory first, so a failure here leaves an existing file at `path`
  // untouched.
  if (!Picture(window).save(&buffer, "PNG")) return "cannot make the picture for " + path;
  return SaveBytes(path, bytes);
}

std::optional<std::string> FileActions::WriteSvg(AnalyzerWindow& window, const std::string& path) {
  return SaveBytes(path, SvgPicture(window));
}

std::optional<std::string> FileActions::WritePdf(AnalyzerWindow& window, const std::string& path) {
  const QByteArray svg = SvgPicture(window);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer and the painter live in this inner block because the PDF is complete in `bytes`
    // only once they are finished, and SaveBytes reads it right after the block. The painter is
    // declared later and so destroyed first, which ends the page while the writer still exists.
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(window.Caption()));
    pdf.setCreator("Quintalis");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    std::string problem;
    OptionalParts* parts = TheOptionalParts(&problem);
    if (!parts) return "cannot make the PDF for " + path + ": " + problem;
    QPainter painter;
    if (!painter.begin(&pdf)) return "cannot make the PDF for " + path;
    // The writer's width and height are those of the area inside the margins, and the painter's
    // origin is that area's corner, so the rectangle starts at 0, 0.
    parts->PaintFitted(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), svg,
                       QString::fromStdString(PictureTitleLine(window.Caption(), state_.history)));
  }
  return SaveBytes(path, bytes);
}

std::optional<std::string> FileActions::WriteFigures(AnalyzerWindow& window,
                                                     const std::string& path) {
  const std::optional<FigureTable> figures = window.Figures();
  if (!figures) return "the window \"" + window.Caption() + "\" shows no figures";
  return SaveBytes(path, QByteArray::fromStdString(FigureCsvText(*figures)));
}

std::optional<std::string> FileActions::ExportDraws(const std::string& path) {
  // The CSV is gathered in a string rather than streamed to the file, so that it passes through
  // the checks in SaveBytes like the other output.
  std::ostringstream text;
  WriteHistoryCsv(state_.history.DrawArchive(), text);
  return SaveBytes(path, QByteArray::fromStdString(text.str()));
}

void FileActions::CopyPicture(AnalyzerWindow& window) {
  // The clipboard takes ownership of `data`, so it is not deleted here. It carries the picture
  // both as pixels and as SVG, and the program pasted into takes the form it can use.
  auto* data = new QMimeData;
  data->setImageData(Picture(window));
  data->setData("image/svg+xml", SvgPicture(window));
  QGuiApplication::clipboard()->setMimeData(data);
}

ImportResult FileActions::Import(const ImportFile& file, bool replaceDiffering) {
  // A temporary session stands in when no store is in use, so both cases run through the same
  // import code and only `result.archive` outlives the call.
  StoreSession memoryOnly(BuiltinOnlyLocation());
  ImportResult result = ImportIntoStore(store_ ? *store_ : memoryOnly, state_.history.DrawArchive(),
                                        file, replaceDiffering);
  if (result.imported) {
    // The import went on top of what another copy stored meanwhile: that is held too.
    if (store_)
      if (std::optional<std::vector<Draw>> merged = store_->TakeInStore(result.archive))
        result.archive = std::move(*merged);
    // Built from the archive after the merge above, so the held history includes the other copy's
    // draws. When nothing was imported, neither the history nor the unsaved mark changes.
    state_.history = DrawHistory(result.archive);
    state_.history.BuildRecentTable();
    // The import stored the whole history, draws of a failed save before it included.
    if (store_ && store_->Location().saves) state_.historyNotStored.reset();
    platform_.RefreshCaption();
  }
  return result;
}

void FileActions::FromMenu(int id, WindowHandle handle) {
  if (!platform_.Interactive()) {
    // A headless run has nobody to ask for a file, nor a clipboard to read draws from:
    // scripts use png, svg, pdf, figures, import and export instead.
    if (id == cmPasteDraws) {
      std::cerr << "quintalis: menu item " << id
                << " reads draws from the clipboard, which a headless run does not read; a "
                   "script uses the word import FILE instead, and the command line "
                   "--import - reads them from standard input\n";
      return;
    }
    // Copying the picture asks for no file, so it is the one command here that goes on in a
    // headless run.
    if (id != cmCopyPicture) {
      std::cerr << "quintalis: menu item " << id
                << " asks for a file; a script uses the words png, svg, pdf, figures, import "
                   "and export instead\n";
      return;
    }
  }
  // The dialogs run their own event loop: not inside the command that asked for them.
  QTimer::singleShot(0, &platform_.Frame(), [this, id, handle] {
    if (AnalyzerWindow* window = platform_.GetDesktop().Find(handle)) RunFromMenu(id, *window);
  });
}

// Only the picture, figures and print commands use `window`; the others work on the whole history
// or on a ticket file. An unknown id does nothing.
void FileActions::RunFromMenu(int id, AnalyzerWindow& window) {
  switch (id) {
    case cmImportDraws:
      return ImportFromDialog();
    case cmPasteDraws:
      return PasteDraws();
    case cmExportDraws:
      return ExportDrawsAs();
    case cmNewHistoryFromFile:
      return NewHistoryFromDialog();
    case cmOpenHistory:
      return OpenHistoryFromDialog();
    case cmSavePicture:
      return SavePictureAs(window);
    case cmCopyPicture:
      return CopyPicture(window);
    case cmExportFigures:
      return ExportFiguresAs(window);
    case cmPrint:
      return Print(window);
    case cmCheckTickets:
      return CheckTicketsFromDialog();
    default:
      return;
  }
}

void FileActions::SavePictureAs(AnalyzerWindow& window) {
  QString filter = "PNG picture (*.png)";
  const QString chosen = ChooseFileToSave(&platform_.Frame(), "Save Picture",
                                          Suggested(FileNameOf(window.Caption()) + ".png"),
                                          "PNG picture (*.png);;SVG drawing (*.svg)", &filter);
  if (chosen.isEmpty() || !platform_.GetDesktop().Find(window.Handle())) return;
  // The name's ending outranks the filter: "chart.svg" is written as SVG and "chart.png" as PNG
  // whichever filter is set. The filter decides for other names, so "chart" under the SVG filter
  // becomes SVG and under the PNG filter PNG.
  const bool svg = chosen.endsWith(".svg", Qt::CaseInsensitive) ||
                   (filter.startsWith("SVG") && !chosen.endsWith(".png", Qt::CaseInsensitive));
  Tell(svg ? WriteSvg(window, Chosen(chosen)) : WritePng(window, Chosen(chosen)));
}

void FileActions::ExportFiguresAs(AnalyzerWindow& window) {
  const QString chosen =
      ChooseFileToSave(&platform_.Frame(), "Export Figures",
                       Suggested(FileNameOf(window.Caption()) + ".csv"), "CSV table (*.csv)");
  if (chosen.isEmpty() || !platform_.GetDesktop().Find(window.Handle())) return;
  Tell(WriteFigures(window, Chosen(chosen)));
}

void FileActions::ExportDrawsAs() {
  const QString chosen = ChooseFileToSave(&platform_.Frame(), "Export Draws",
                                          Suggested("draws.csv"), "Draw history (*.csv)");
  if (!chosen.isEmpty()) Tell(ExportDraws(Chosen(chosen)));
}

void FileActions::ImportFromDialog() {
  const QString chosen = ChooseFileToOpen(&platform_.Frame(), "Import Draws", Suggested(QString()),
                                          "Results files (*.csv *.txt *.tsv);;All files (*)");
  // The screen may have changed while the file dialog was open, and draws are taken in only at the
  // main menu.
  if (chosen.isEmpty() || state_.ScreenState != Screen::MainMenu) return;
  // Held by value in the function below, which reads the file anew for the choices it is given.
  const std::string path = Chosen(chosen);
  ImportThroughDialog(
      [path](const ImportChoices& choices) { return ReadImportFile(path, choices); });
}

void FileActions::PasteDraws() {
  const std::optional<std::string> table =
      PastedTableText(QGuiApplication::clipboard()->mimeData());
  if (!table) {
    Tell("the clipboard holds no text or table to read draws from");
    return;
  }
  // The function owns a copy of the text, so changes to the clipboard while the dialog is open do
  // not affect what is imported.
  ImportThroughDialog([text = *table](const ImportChoices& choices) {
    return ParseImportString(text, "the pasted table", choices);
  });
}

void FileActions::ImportThroughDialog(const ImportSource& source) {
  ImportDialog dialog(state_.history.DrawArchive(), source, &platform_.Frame());
  if (dialog.exec() != QDialog::Accepted || state_.ScreenState != Screen::MainMenu) return;
  // Imports the file as the dialog holds it rather than reading the source once more, so what is
  // stored is what the user accepted.
  const ImportResult result = Import(dialog.File(), dialog.ReplaceDiffering());
  QString text = QString::fromStdString(ImportOutcomeText(result));
  if (result.imported)
    QMessageBox::information(&platform_.Frame(), "Import Draws", text);
  else
    QMessageBox::warning(&platform_.Frame(), "Import Draws", text);
}

NewHistoryResult FileActions::NewHistory(const ImportFile& file) {
  StoreSession memoryOnly(BuiltinOnlyLocation());
  NewHistoryResult result =
      NewHistoryIntoStore(store_ ? *store_ : memoryOnly, state_.history.DrawArchive(), file);
  // The archive is taken as it comes, without the merge that Import does, since the old draws are
  // meant to go. If the store refused, the held history stays.
  if (result.replaced) {
    state_.history = DrawHistory(result.archive);
    if (store_ && store_->Location().saves) state_.historyNotStored.reset();
    platform_.GetDesktop().Topmost().InvalidateDrawingArea();
    platform_.RefreshCaption();
  }
  return result;
}

// The whole history replaced, after the user has seen what the file holds and agreed.
void FileActions::NewHistoryFromDialog() {
  const QString chosen =
      ChooseFileToOpen(&platform_.Frame(), "New History from File", Suggested(QString()),
                       "Results files (*.csv *.txt *.tsv);;All files (*)");
  if (chosen.isEmpty() || state_.ScreenState != Screen::MainMenu) return;
  // Read once: the plan shown in the dialog and the replacement afterwards use the same `file`, so
  // a change on disk in between cannot alter what the user agreed to.
  const ImportFile file = ReadImportFile(Chosen(chosen));
  NewHistoryDialog dialog(PlanNewHistory(file), state_.history.TotalDraws(), &platform_.Frame());
  if (dialog.exec() != QDialog::Accepted || state_.ScreenState != Screen::MainMenu) return;
  const NewHistoryResult result = NewHistory(file);
  const QString text = QString::fromStdString(NewHistoryOutcomeText(result));
  if (result.replaced)
    QMessageBox::information(&platform_.Frame(), "New History from File", text);
  else
    QMessageBox::warning(&platform_.Frame(), "New History from File", text);
}

std::optional<std::string> FileActions::OpenHistory(const std::string& path) {
  // The new store is loaded in a session of its own before anything is switched. On a load problem
  // the function returns with the old history and store still in use.
  auto session = std::make_unique<StoreSession>(NamedStoreLocation(path));
  std::vector<Draw> draws = session->Load();
  if (session->LoadProblem()) return LoadProblemText(*session->LoadProblem());
  state_.history = DrawHistory(std::move(draws));
  state_.historyNotStored.reset();
  // The pointer is taken before the move, which leaves `session` empty. Assigning `opened_`
  // destroys the session of an earlier opening, so `store_` must already point elsewhere. The
  // callback comes last and receives the session that will stay alive.
  store_ = session.get();
  opened_ = std::move(session);
  if (storeOpened_) storeOpened_(*store_);
  platform_.GetDesktop().Topmost().InvalidateDrawingArea();
  platform_.RefreshCaption();
  return std::nullopt;
}

void FileActions::OpenHistoryFromDialog() {
  const QString chosen = ChooseFileToOpen(&platform_.Frame(), "Open History", Suggested(QString()),
                                          "Draw histories (*.csv);;All files (*)");
  if (chosen.isEmpty() || state_.ScreenState != Screen::MainMenu) return;
  if (state_.historyNotStored &&
      QMessageBox::question(&platform_.Frame(), "Open History",
                            "The draws entered in this run are not in the store yet (" +
                                QString::fromStdString(*state_.historyNotStored) +
                                ").\n\nOpen another history and lose them?") != QMessageBox::Yes)
    return;
  // The question above ran an event loop as well, so the check made after the file dialog no
  // longer suffices.
  if (state_.ScreenState != Screen::MainMenu) return;
  if (const std::optional<std::string> problem = OpenHistory(Chosen(chosen)))
    QMessageBox::warning(&platform_.Frame(), "Open History",
                         QString::fromStdString("The history was not opened: " + *problem));
}

void FileActions::Print(AnalyzerWindow& window) {
  std::string problem;
  OptionalParts* parts = TheOptionalParts(&problem);
  if (!parts) {
    Tell("cannot print: " + problem);
    return;
  }
  // The handle is taken before the print dialog opens, and the picture is drawn only when the
  // function below is called. If the window has closed by then, Find gives null, Print ends
  // without an error and Tell stays silent.
  const WindowHandle handle = window.Handle();
  Tell(parts->Print(platform_.Frame(), FileNameOf(window.Caption()),
                    QString::fromStdString(PictureTitleLine(window.Caption(), state_.history)),
                    [this, handle]() -> std::optional<QByteArray> {
                      // The window may have closed while the dialog was open.
                      AnalyzerWindow* still = platform_.GetDesktop().Find(handle);
                      if (!still) return std::nullopt;
                      return SvgPicture(*still);
                    }));
}

// With an empty `fileName` the result is the folder alone, which is what the dialogs for opening
// files start from.
QString FileActions::Suggested(const QString& fileName) const {
  const QDir folder(folder_.isEmpty() ? QDir::homePath() : folder_);
  return fileName.isEmpty() ? folder.path() : folder.filePath(fileName);
}

// Also remembers the folder for Suggested: after "/data/out/a.csv" the next dialog opens in
// /data/out. Callers test for a cancelled dialog's empty name first, so that it does not change
// the folder.
std::string FileActions::Chosen(const QString& path) {
  folder_ = QFileInfo(path).absolutePath();
  return QFile::encodeName(path).toStdString();  // the bytes the dialog read the name from
}

void FileActions::CheckTicketsFromDialog() {
  const QString chosen = ChooseFileToOpen(&platform_.Frame(), "Check Tickets", Suggested(QString()),
                                          "Ticket files (*.csv *.txt);;All files (*)");
  if (!chosen.isEmpty()) Tell(CheckTicketsIn(Chosen(chosen)));
}

std::optional<std::string> FileActions::CheckTicketsIn(const std::string& path) {
  const TicketLines file = ReadTicketFile(path);
  if (!file.errors.empty()) {
    std::string text = file.errors.front();
    // The first error is shown and the rest only counted: three errors give the first one and
    // "(and 2 more)".
    if (file.errors.size() > 1)
      text += " (and " + std::to_string(file.errors.size() - 1) + " more)";
    return text;
  }
  const std::string table =
      TicketCheckText(state_.history, CheckTickets(state_.history, file.tickets));
  QDialog dialog(&platform_.Frame());
  dialog.setObjectName("checkTickets");
  dialog.setWindowTitle("Check Tickets");
  auto* layout = new QVBoxLayout(&dialog);
  // The widgets made with `new` belong to the dialog, which lives on the stack and deletes them
  // when the function returns.
  auto* text = new QPlainTextEdit(QString::fromStdString(table), &dialog);
  text->setReadOnly(true);
  // Without wrapping and in a fixed-width font, the columns of the text table stay aligned.
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setMinimumSize(640, 360);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.exec();
  return std::nullopt;
}

// Nothing means success or a cancelled dialog, and the user hears nothing. The box raises the
// first letter and adds a full stop, so messages are written in lower case without one: "cannot
// print: ..." is shown as "Cannot print: ...." while standard error gets it unchanged.
void FileActions::Tell(const std::optional<std::string>& error) {
  if (!error) return;
  std::cerr << "quintalis: " << *error << "\n";
  QString message = QString::fromStdString(*error);
  if (!message.isEmpty()) message[0] = message[0].toUpper();
  QMessageBox::warning(&platform_.Frame(), "Quintalis", message + ".");
}

}  // namespace quintalis
