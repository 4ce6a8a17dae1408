// Leaving without losing work: the frame's close button on every screen does that screen's
// Exit; an unsaved entry is asked about (Save / Discard / Cancel) before it is dropped; the
// program asks before it ends with draws the store does not hold, whichever way it ends.
#include <gtest/gtest.h>

#include "shell/leaving.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;

// Opens the entry screen on the latest built-in draw and changes 16 into 9: a complete,
// changed selection (8 9 15 23 25).
void EnterChangedDraw(ScreenHarness& h) {
  h.Button(cmEnterOrChangeData);
  h.Button(cmOpenView);
  h.Click(41 * 2 + 84, 39 * 1 + 151);  // 16 off
  h.Click(41 * 1 + 84, 39 * 1 + 151);  // 9 on
  ASSERT_TRUE(h.State().EntryValid);
}

TEST(CloseButton, EveryScreenDoesWhatItsExitDoes) {
  const struct {
    std::vector<int> open;
    Screen after;
    size_t windowsAfter;
  } cases[] = {
      {{cmFrequencyAnalyses}, Screen::MainMenu, 1},
      {{cmRegressionAnalyses}, Screen::MainMenu, 1},
      {{cmConjunctionAnalyses}, Screen::MainMenu, 1},
      {{cmOverdueChart}, Screen::MainMenu, 1},
      {{cmFrequencyChart}, Screen::MainMenu, 1},
      {{cmPatterns}, Screen::MainMenu, 1},
      {{cmEnterOrChangeData}, Screen::MainMenu, 1},
      {{cmArchivesAndTrend}, Screen::MainMenu, 1},
      {{cmSkippingHabitTable}, Screen::MainMenu, 1},
      {{cmRandomGenerator}, Screen::MainMenu, 1},
      {{cmFrequencyChart, cmOpenView}, Screen::FrequencyChartDate, 2},  // back to the date
      {{cmArchivesAndTrend, cmOpenView}, Screen::TrendGraphDate, 2},
      {{cmEnterOrChangeData, cmOpenView}, Screen::EntryDate, 2},  // unchanged: no question
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    for (int button : c.open) h.Button(button);
    CloseTopmostWindow(h.GetDesktop());
    EXPECT_EQ(h.State().ScreenState, c.after) << c.open.front();
    EXPECT_EQ(h.GetDesktop().Windows().size(), c.windowsAfter) << c.open.front();
    EXPECT_FALSE(h.Platform().quit);
    EXPECT_TRUE(h.Platform().questions.empty());
  }
}

TEST(CloseButton, OnTheMainWindowEndsTheProgram) {
  ScreenHarness h;
  CloseTopmostWindow(h.GetDesktop());
  EXPECT_TRUE(h.Platform().quit);
}

TEST(CloseButton, AsksBeforeDroppingAChangedEntry) {
  const NumberSet entered = {8, 9, 15, 23, 25};
  const NumberSet stored = {8, 15, 16, 23, 25};
  const struct {
    UnsavedEntryAnswer answer;
    Screen after;
    NumberSet latestDraw;
  } cases[] = {
      {UnsavedEntryAnswer::Cancel, Screen::EnterNewData, stored},
      {UnsavedEntryAnswer::Discard, Screen::EntryDate, stored},
      {UnsavedEntryAnswer::Save, Screen::EntryDate, entered},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    int saves = 0;
    h.State().historyChanged = [&](const DrawHistory&) { ++saves; };
    EnterChangedDraw(h);
    h.Platform().entryAnswers = {c.answer};
    CloseTopmostWindow(h.GetDesktop());
    EXPECT_EQ(h.Platform().questions, std::vector<std::string>{"entry"});
    EXPECT_EQ(h.State().ScreenState, c.after);
    EXPECT_EQ(h.State().history.DrawArchive().back().numbers, c.latestDraw);
    EXPECT_EQ(saves, c.answer == UnsavedEntryAnswer::Save ? 1 : 0);
    if (c.answer == UnsavedEntryAnswer::Cancel) {
      EXPECT_EQ(h.State().EntrySelection, entered);
    }
  }
}

TEST(CloseButton, AnUnchangedEntryGoesWithoutAQuestion) {
  ScreenHarness h;
  h.Button(cmEnterOrChangeData);
  h.Button(cmOpenView);
  h.Click(41 * 2 + 84, 39 * 1 + 151);  // 16 off
  h.Click(41 * 2 + 84, 39 * 1 + 151);  // 16 on again: the draw as stored
  EXPECT_TRUE(h.State().EntryValid);
  EXPECT_FALSE(h.Top().HoldsUnsavedWork());
  CloseTopmostWindow(h.GetDesktop());
  EXPECT_EQ(h.State().ScreenState, Screen::EntryDate);
  EXPECT_TRUE(h.Platform().questions.empty());
}

// An entry of fewer than five numbers cannot be saved: the question offers to drop it or to
// stay, and a Save answer keeps the screen open rather than losing the numbers.
TEST(CloseButton, AnIncompleteEntryIsAskedAboutWithoutSave) {
  const struct {
    UnsavedEntryAnswer answer;
    Screen after;
  } cases[] = {
      {UnsavedEntryAnswer::Cancel, Screen::EnterNewData},
      {UnsavedEntryAnswer::Save, Screen::EnterNewData},
      {UnsavedEntryAnswer::Discard, Screen::EntryDate},
  };
  for (const auto& c : cases) {
    ScreenHarness h;
    int saves = 0;
    h.State().historyChanged = [&](const DrawHistory&) { ++saves; };
    h.Button(cmEnterOrChangeData);
    h.Button(cmOpenView);
    h.Click(41 * 2 + 84, 39 * 1 + 151);  // 16 off: four numbers left
    ASSERT_TRUE(h.Top().HoldsUnsavedWork());
    EXPECT_FALSE(h.Top().UnsavedWorkCanBeSaved());
    h.Platform().entryAnswers = {c.answer};
    CloseTopmostWindow(h.GetDesktop());
    EXPECT_EQ(h.Platform().questions, std::vector<std::string>{"incomplete entry"});
    EXPECT_EQ(h.State().ScreenState, c.after);
    EXPECT_EQ(saves, 0);
  }
}

TEST(CloseButton, AnyEntryOfTheNextDrawIsUnsavedWork) {
  ScreenHarness h;
  h.Button(cmEnterOrChangeData);
  h.Button(cmOneDrawAhead);  // row 209, the next draw: five empty boxes
  h.Button(cmOpenView);
  EXPECT_FALSE(h.Top().HoldsUnsavedWork());
  for (int n : {1, 2, 3, 4}) h.Click(41 * ((n - 1) / 7) + 84, 39 * ((n - 1) % 7) + 151);
  EXPECT_TRUE(h.Top().HoldsUnsavedWork());
  EXPECT_FALSE(h.Top().UnsavedWorkCanBeSaved());
  h.Click(84, 39 * 4 + 151);  // 5
  EXPECT_TRUE(h.Top().HoldsUnsavedWork());
  EXPECT_TRUE(h.Top().UnsavedWorkCanBeSaved());
}

// The history's save, failing as often as told.
struct FailingStore {
  int failuresLeft;
  int attempts = 0;
  void Attach(AppState& state) {
    state.historyChanged = [this, &state](const DrawHistory&) {
      ++attempts;
      if (failuresLeft > 0) {
        --failuresLeft;
        state.historyNotStored = "the disk is full";
      } else {
        state.historyNotStored.reset();
      }
    };
  }
};

TEST(QuitCheck, UnstoredDrawsAreAskedAboutWhicheverWayTheProgramEnds) {
  using A = UnstoredDrawsAnswer;
  const struct {
    std::vector<A> answers;
    std::vector<bool> savedElsewhere;
    int failuresOnRetry;
    bool quits;
    int attempts;
  } cases[] = {
      {{A::Cancel}, {}, 0, false, 0},
      {{A::QuitAnyway}, {}, 0, true, 0},
      {{A::TryAgain}, {}, 0, true, 1},  // stored now: no second question
      {{A::TryAgain, A::TryAgain, A::Cancel}, {}, 5, false, 2},
      {{A::SaveElsewhere}, {true}, 0, true, 0},
      {{A::SaveElsewhere, A::Cancel}, {false}, 0, false, 0},  // the file dialog cancelled
  };
  for (int way = 0; way < 2; ++way) {
    for (const auto& c : cases) {
      ScreenHarness h;
      FailingStore store{c.failuresOnRetry};
      store.Attach(h.State());
      h.State().historyNotStored = "the disk is full";
      h.Platform().unstoredAnswers = c.answers;
      h.Platform().savedElsewhere = c.savedElsewhere;
      if (way == 0)
        h.Button(cmExitProgram);
      else
        CloseTopmostWindow(h.GetDesktop());
      EXPECT_EQ(h.Platform().quit, c.quits) << way;
      EXPECT_EQ(store.attempts, c.attempts) << way;
      EXPECT_EQ(h.Platform().questions.front(), "unstored: the disk is full");
    }
  }
}

TEST(QuitCheck, AskedOnlyOnceTheCommandHasFinished) {
  ScreenHarness h;
  h.State().historyNotStored = "the disk is full";
  h.Platform().unstoredAnswers = {UnstoredDrawsAnswer::QuitAnyway};
  bool askedInsideTheCommand = false;
  h.GetDesktop().Dispatch([&] {
    RequestQuit(h.GetDesktop());
    askedInsideTheCommand = !h.Platform().questions.empty();
  });
  EXPECT_FALSE(askedInsideTheCommand);
  EXPECT_TRUE(h.Platform().quit);
}

TEST(QuitCheck, AnOpenEntryIsAskedAboutFirstAndItsSaveCountsForTheStore) {
  ScreenHarness h;
  FailingStore store{1};
  store.Attach(h.State());
  EnterChangedDraw(h);
  h.Platform().entryAnswers = {UnsavedEntryAnswer::Save};
  h.Platform().unstoredAnswers = {UnstoredDrawsAnswer::TryAgain};
  EXPECT_TRUE(MayQuit(h.GetDesktop()));
  EXPECT_EQ(h.Platform().questions,
            (std::vector<std::string>{"entry", "unstored: the disk is full"}));
  EXPECT_EQ(store.attempts, 2);  // the entry's save failed, the second try stored it
  EXPECT_FALSE(h.State().historyNotStored);
}

TEST(QuitCheck, NothingAtStakeEndsWithoutAQuestion) {
  ScreenHarness h;
  h.Button(cmExitProgram);
  EXPECT_TRUE(h.Platform().quit);
  EXPECT_TRUE(h.Platform().questions.empty());
}

}  // namespace
}  // namespace quintalis
