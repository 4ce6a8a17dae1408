// The File menu on the Qt side, in-process: a right click on a screen opens its four File
// items (the main window has none), and Copy Picture puts the window's picture on the
// clipboard as an image of the window's size and as SVG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "app/files/file_actions.h"
#include "app/files/optional_parts.h"
#include "app/platform/client_widget.h"
#include "app/platform/qt_platform.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "screens/ticket_check.h"
#include "store/store_session.h"
#include "store/ticket_reader.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class FileMenuQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  // The item texts of the menu that a right click on the topmost window opens (without
  // the keys shown beside them); empty when none opens.
  static QStringList RightClickMenu(QtPlatform& platform) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        menu->close();
      }
    });
    ClientWidget* client = platform.ClientOf(platform.GetDesktop().Topmost());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                            client->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(client, &event);
    QApplication::processEvents();
    return texts;
  }
};

TEST_F(FileMenuQt, ARightClickOnAScreenOpensItsFileItems) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  EXPECT_TRUE(RightClickMenu(platform).isEmpty());  // the main window's drawing has none
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmPatterns);
  EXPECT_EQ(RightClickMenu(platform),
            (QStringList{"Save Picture...", "Copy Picture", "Export Figures...", "Print..."}));
}

TEST_F(FileMenuQt, CopyPicturePutsTheImageAndTheSvgOnTheClipboard) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmOverdueChart);
  platform.Files().CopyPicture(platform.GetDesktop().Topmost());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(640, 440));
  EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
}

// Save, Export and Print propose one name for a window's files, and a picture on paper is
// headed by its caption and the dates of the history it was drawn from.
TEST(PictureNames, FileNameAndTitleLine) {
  EXPECT_EQ(FileNameOf("Frequency Chart - Select Date"), "frequency-chart-select-date");
  EXPECT_EQ(FileNameOf("'OVERDUE' Chart"), "overdue-chart");
  EXPECT_EQ(PictureTitleLine("Patterns", DrawHistory(BuiltinDraws())),
            "Patterns: draws of Saturday April 11, 1992 to Monday February 17, 1997");
  std::vector<Draw> firstFour(BuiltinDraws().begin(), BuiltinDraws().begin() + 4);
  DrawHistory shortHistory(firstFour);
  shortHistory.BuildRecentTable();
  // The fourth draw falls on a one-digit day: one blank before it, as in a sentence.
  EXPECT_EQ(PictureTitleLine("Patterns", shortHistory),
            "Patterns: draws of Saturday April 11, 1992 to Saturday May 2, 1992");
  EXPECT_EQ(PictureTitleLine("Patterns", DrawHistory({BuiltinDraws()[0]})),
            "Patterns: the draw of Saturday April 11, 1992");
}

// On paper the title stands in a line of its own above the picture, which keeps its shape.
TEST_F(FileMenuQt, APageCarriesTheTitleAboveThePicture) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmPatterns);
  FileActions files(platform, state);
  const QByteArray svg = files.SvgPicture(platform.GetDesktop().Topmost());
  QImage page(1188, 840, QImage::Format_RGB32);  // A4 landscape at a tenth of a millimetre
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    LinkedOptionalParts().PaintFitted(painter, QRectF(page.rect()), svg, "Patterns: title");
  }
  if (const char* keep = std::getenv("QUINTALIS_KEEP_PAGE")) page.save(keep);
  const auto inkInRows = [&page](int top, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
    return ink;
  };
  const int line = page.height() / 30;
  EXPECT_GT(inkInRows(0, line), 0) << "the title";
  EXPECT_EQ(inkInRows(line, line * 3 / 2), 0) << "a gap below the title";
  // The picture below fills the height left, 640 by 440 scaled.
  const int pictureTop = line * 3 / 2;
  const int pictureWidth = (page.height() - pictureTop) * 640 / 440;
  EXPECT_EQ(qGray(page.pixel(page.width() / 2 - pictureWidth / 2 - 3, page.height() / 2)), 255);
  EXPECT_LT(qGray(page.pixel(page.width() / 2, pictureTop + 5)), 255);
}

}  // namespace
}  // namespace quintalis

namespace quintalis {
namespace {

std::string WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

// Open History switches the held history and the store later saves go to; a history of its
// own dates is named in the caption; a store that cannot be used is not opened.
TEST(OpenHistoryQt, SwitchesTheHistoryAndWhereSavesGo) {
  testing::EnsureQtApplication<QApplication>();
  const std::string folder = ::testing::TempDir();
  const std::string own = WriteText(folder + "/own-dates.csv",
                                    "index,date,n1,n2,n3,n4,n5\n0,2024-01-02,1,2,3,4,5\n"
                                    "1,2024-01-05,6,7,8,9,10\n");
  const std::string bad = WriteText(folder + "/bad.csv", "not a history\n");
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  StoreSession* opened = nullptr;
  platform.Files().OnStoreOpened([&opened](StoreSession& store) { opened = &store; });
  EXPECT_EQ(platform.Frame().windowTitle(), "Quintalis");

  EXPECT_FALSE(platform.Files().OpenHistory(bad) == std::nullopt);
  EXPECT_EQ(state.history.TotalDraws(), 455);
  EXPECT_EQ(opened, nullptr);

  EXPECT_EQ(platform.Files().OpenHistory(own), std::nullopt);
  EXPECT_EQ(state.history.TotalDraws(), 2);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->Location().path, own);
  EXPECT_EQ(platform.Frame().windowTitle(),
            "Quintalis - history 2024-01-02 to 2024-01-05, 2 draws");
}

// Check Tickets shows the same table as --check-tickets in a dialog of its own; a file it
// cannot read is named with its first wrong line and opens no dialog.
TEST(CheckTicketsQt, ShowsTheTableOrTheFirstFault) {
  testing::EnsureQtApplication<QApplication>();
  const std::string folder = ::testing::TempDir();
  const std::string good = WriteText(folder + "/tickets.csv",
                                     "n1,n2,n3,n4,n5\n1,2,3,4,5\n"
                                     "\"6\",\"7\",\"8\",\"9\",\"35\"\n");
  const std::string bad = WriteText(folder + "/bad-tickets.csv", "1,2,3,4,5\n1,2,3\n1,2,99,4,5\n");
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  QString shown;
  int dialogs = 0;
  const auto readAndClose = [&shown, &dialogs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != "checkTickets") return;
    ++dialogs;
    shown = modal->findChild<QPlainTextEdit*>()->toPlainText();
    modal->close();
  };

  QTimer::singleShot(0, readAndClose);
  EXPECT_EQ(platform.Files().CheckTicketsIn(good), std::nullopt);
  const TicketLines tickets = ReadTicketFile(good);
  ASSERT_TRUE(tickets.errors.empty());
  EXPECT_EQ(shown.toStdString(),
            TicketCheckText(state.history, CheckTickets(state.history, tickets.tickets)));
  EXPECT_EQ(dialogs, 1);

  QTimer::singleShot(0, readAndClose);
  const std::optional<std::string> problem = platform.Files().CheckTicketsIn(bad);
  QApplication::processEvents();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("bad-tickets.csv:2:"), std::string::npos) << *problem;
  EXPECT_NE(problem->find("(and 1 more)"), std::string::npos) << *problem;
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
}  // namespace quintalis
