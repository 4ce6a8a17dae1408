// The dialog of "New History from File...": Replace only for a sound file, and what the new
// history would be (its draws and dates, or the file's errors).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

#include "app/platform/new_history_dialog.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

// Every date below reads day first as well as month first: they are read month first, as
// the import dialog or --date-order mdy would choose.
ImportFile FileOf(const std::string& text) {
  std::istringstream in(text);
  return ParseImportText(in, "results.csv", {{}, DateOrder::MonthFirst});
}

// The new history's dialog offers Replace for a sound file only, and says what it would be.
TEST(NewHistoryDialogTest, ReplaceOnlyForASoundFileWithItsDates) {
  testing::EnsureQtApplication<QApplication>();
  const auto replaceOf = [](NewHistoryDialog& dialog) -> QPushButton* {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text() == "Replace") return button;
    return nullptr;
  };
  NewHistoryDialog sound(PlanNewHistory(FileOf("1/5/2024,1,2,3,4,5\n1/2/2024,6,7,8,9,10\n")), 455,
                         nullptr);
  ASSERT_NE(replaceOf(sound), nullptr);
  EXPECT_TRUE(replaceOf(sound)->isEnabled());
  const std::string text = sound.findChild<QPlainTextEdit*>()->toPlainText().toStdString();
  EXPECT_NE(text.find("2 draws, Tuesday January 2, 2024 to Friday January 5, 2024"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("(455 draws now)"), std::string::npos) << text;

  NewHistoryDialog bad(PlanNewHistory(FileOf("1/5/2024,1,2,3,4,5\n1/5/2024,6,7,8,9,10\n")), 455,
                       nullptr);
  EXPECT_FALSE(replaceOf(bad)->isEnabled());
  EXPECT_NE(bad.findChild<QPlainTextEdit*>()->toPlainText().toStdString().find(
                "results.csv:2: a second draw for Friday January 5, 2024"),
            std::string::npos);
}

}  // namespace
}  // namespace quintalis
