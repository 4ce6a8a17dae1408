/*
 * Lets the user pick numbers, runs a wheel search as long work and shows the resulting tickets in
 * pages, filtered if wished. Clicks and commands change the picks, guarantee, time and filters;
 * Generate copies them into a job shared with the platform's callbacks, and Finished brings the
 * result back into shown_. ApplyFilters derives the kept tickets from that result, and painting
 * and export both read them through Tickets(). Changing the picks or the guarantee discards the
 * wheel, since it would no longer match them, and while running_ is set such changes are held off.
 */
#include "screens/wheel_generator.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/random_set.h"
#include "screens/check_numbers.h"
#include "screens/screen_parts.h"
#include "shell/desktop.h"
#include "wheels/wheel_bounds.h"

namespace quintalis {

namespace {
// Left: the grid of numbers (as on Check Numbers) and the choices under it.
constexpr NumberGrid kGrid = {24, 40};
constexpr int kHeaderY = 14;
constexpr int kChoicesY = 318, kRowPitch = 16;

// Right: the figures and the tickets inside a navy frame.
constexpr Rect kPanel = {244, 6, 631, 380};
constexpr int kTextX = 254;
constexpr int kCharWidth = 6;  // the screen font's pitch
constexpr int kRuleY = 66;
// 72 tickets in 4 columns make 18 rows. The last row starts at 74 + 17 * 16 = 346, above the
// frame's bottom at 380, and the last column at 254 + 3 * 94 = 536, where 15 characters of 6
// pixels end at 626, just inside 631.
constexpr int kTicketsY = 74, kTicketColumns = 4, kTicketRows = kTicketsPerPage / kTicketColumns;
constexpr int kTicketColumnWidth = 94;
// Ends the random search when the filters let next to nothing through.
constexpr int kMostRandomTries = 100000;

std::string NumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string TicketText(const Ticket& t) {
  std::string text;
  for (int n : t) text += IntText(n, 3);
  return text;
}

bool Has(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

void Erase(std::vector<int>& numbers, int n) {
  numbers.erase(std::remove(numbers.begin(), numbers.end(), n), numbers.end());
}

// Keeps the list ascending, so the order of the clicks does not matter when Finished compares the
// picks with those of the request.
void Insert(std::vector<int>& numbers, int n) {
  numbers.insert(std::upper_bound(numbers.begin(), numbers.end(), n), n);
}

std::string SecondsText(double seconds) {
  return FixedText(seconds, seconds < 10 ? 2 : 1, 0) + " s";
}

// "sum, odd, run": the filters that are on, in a few characters each.
std::string FilterNames(const TicketFilters& f) {
  std::string names;
  auto add = [&names](bool on, const char* name) {
    if (on) names += (names.empty() ? "" : ", ") + std::string(name);
  };
  add(f.sum.has_value(), "sum");
  add(f.odd.has_value(), "odd");
  add(f.low.has_value(), "low");
  add(f.maxConsecutive.has_value(), "run");
  add(f.maxPerDecade.has_value(), "decade");
  return names.empty() ? "none" : names;
}

// The filter a menu item turns on and off.
void Toggle(TicketFilters& filters, int command) {
  const TicketFilters f = MenuFilter(command);
  // A filter that is on is cleared, and one that is off gets the menu's fixed value. MenuFilter
  // sets one field for a filter command, so one of the tests below succeeds and the other filters
  // keep their state.
  auto flip = [](auto& field, const auto& value) { field = field ? std::nullopt : value; };
  if (f.sum) flip(filters.sum, f.sum);
  if (f.odd) flip(filters.odd, f.odd);
  if (f.low) flip(filters.low, f.low);
  if (f.maxConsecutive) flip(filters.maxConsecutive, f.maxConsecutive);
  if (f.maxPerDecade) flip(filters.maxPerDecade, f.maxPerDecade);
}

// Any id but the first two counts as 30 seconds, so callers check the range of the id first.
double SecondsOfItem(int id) {
  return id == cmSearch1Second ? 1 : id == cmSearch5Seconds ? 5 : 30;
}
}  // namespace

std::string WheelGeneratorDescription(const AppState&) {
  return "Wheel Generator: pick 6 to 35 numbers and a guarantee, then generate the tickets.";
}

// Toggle and MenuMark both find out here which field a command stands for. A new filter needs a
// line here and in each of them, and one in FilterNames to be named on the screen.
TicketFilters MenuFilter(int command) {
  TicketFilters f;
  if (command == cmFilterSum) f.sum = Range{60, 120};
  if (command == cmFilterOdd) f.odd = Range{2, 3};
  if (command == cmFilterLow) f.low = Range{2, 3};
  if (command == cmFilterConsecutive) f.maxConsecutive = 2;
  if (command == cmFilterDecade) f.maxPerDecade = 2;
  return f;
}

WheelGeneratorWindow::WheelGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent,
                                           std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(cmGenerateWheel, "Generate", 7, 386, 205, 50);
  AddButton(cmClearWheel, "Clear", 212, 386, 205, 50);
  AddButton(cmExit, "Exit", 417, 386, 215, 50);
  SetMenu("menu_wheel");
}

std::optional<bool> WheelGeneratorWindow::MenuMark(int id) const {
  // The id's distance from the first guarantee command is the index into the offered list, so the
  // commands must be consecutive, in the list's order and no more numerous than its entries.
  if (id >= cmFirstGuarantee && id <= cmLastGuarantee)
    return guarantee_ == OfferedGuarantees()[id - cmFirstGuarantee];
  if (id >= cmSearch1Second && id <= cmSearch30Seconds) return seconds_ == SecondsOfItem(id);
  if (id >= cmFilterSum && id <= cmFilterDecade) {
    const TicketFilters f = MenuFilter(id);
    return (f.sum && filters_.sum) || (f.odd && filters_.odd) || (f.low && filters_.low) ||
           (f.maxConsecutive && filters_.maxConsecutive) ||
           (f.maxPerDecade && filters_.maxPerDecade);
  }
  return AnalyzerWindow::MenuMark(id);
}

bool WheelGeneratorWindow::OwnCommand(int id) {
  // During a search the added commands are reported as handled but do nothing, which keeps the
  // request and the screen in step. cmExit goes on to the branches below, so the window can still
  // be left.
  if (running_ && id != cmExit) return id >= kFirstAddedCommand;  // the search owns the screen
  if (id >= cmFirstGuarantee && id <= cmLastGuarantee) {
    guarantee_ = OfferedGuarantees()[id - cmFirstGuarantee];
    shown_.reset();
    problem_.clear();
  } else if (id == cmGenerateWheel) {
    Generate();
  } else if (id == cmClearWheel) {
    // Clearing drops the picks and the wheel but leaves the guarantee, the search time and the
    // filters as chosen.
    picked_.clear();
    keys_.clear();
    shown_.reset();
    problem_.clear();
  } else if (id == cmNextTicketPage || id == cmPreviousTicketPage) {
    const int tickets = shown_ ? static_cast<int>(shown_->Tickets().size()) : 0;
    // Rounds up: 73 tickets give (73 + 71) / 72 = 2 pages. No tickets still count as one page, so
    // the upper limit of the clamp is never below 0.
    const int pages = std::max(1, (tickets + kTicketsPerPage - 1) / kTicketsPerPage);
    page_ = std::clamp(page_ + (id == cmNextTicketPage ? 1 : -1), 0, pages - 1);
  } else if (id >= cmFilterSum && id <= cmNoFilter) {
    if (id == cmNoFilter)
      filters_ = {};
    else
      Toggle(filters_, id);
    // Without a wheel on show the new filters are just remembered; Finished applies them to the
    // next one.
    ApplyFilters();
  } else if (id == cmFilteredRandomSet) {
    PickFilteredRandomSet();
  } else if (id >= cmSearch1Second && id <= cmSearch30Seconds) {
    seconds_ = SecondsOfItem(id);
  } else if (id == cmCheckTickets) {
    GetDesktop().GetPlatform().RunFileCommand(id, *this);
    return true;
  } else {
    return false;
  }
  InvalidateDrawingArea();
  return true;
}

void WheelGeneratorWindow::Generate() {
  WheelRequest request;
  request.numbers = picked_;
  request.keys = keys_;
  request.guarantee = guarantee_;
  request.seconds = seconds_;
  // A request that cannot be met stops here, before running_ is set, and its reason takes the
  // place of the tickets in the panel.
  if (auto problem = WheelRequestProblem(request)) {
    shown_.reset();
    problem_ = *problem;
    return;
  }
  // The search gets its own copy of the request and leaves its result in `job`, which the
  // window takes over when it is done, if it is still open then.
  struct Job {
    WheelRequest request;
    WheelControl control;
    WheelResult result;
    std::string error;
  };
  // Each callback holds a share of the job, so it lives until the last of them is gone, even if
  // the window closes first.
  auto job = std::make_shared<Job>();
  job->request = request;
  // The handle is kept instead of a pointer to the window, which may be gone when the work ends.
  // The desktop is held by reference and must outlive the work.
  const WindowHandle handle = Handle();
  Desktop& desktop = GetDesktop();
  LongWork work;
  work.title = "Generating a " + GuaranteeText(guarantee_) + " wheel of " +
               std::to_string(picked_.size()) + " numbers...";
  work.work = [job] {
    // An exception from the search is turned into text here, and Finished shows it as the problem.
    try {
      job->result = GenerateWheel(job->request, &job->control);
    } catch (const std::exception& e) {
      job->error = e.what();
    }
  };
  // Progress and cancelling may be asked for while the search is running, so these two touch just
  // the control part of the job; the result is read in done.
  work.permille = [job] { return job->control.permille.load(); };
  work.cancel = [job] { job->control.cancel = true; };
  work.done = [job, handle, &desktop] {
    // Does nothing if the handle no longer finds a window of this class.
    if (auto* window = dynamic_cast<WheelGeneratorWindow*>(desktop.Find(handle)))
      window->Finished(job->request, job->result, job->error);
  };
  // Must be set before the call: a platform that does the work at once reaches Finished inside
  // RunLongWork, and setting the flag afterwards would leave the window locked.
  running_ = true;
  desktop.GetPlatform().RunLongWork(*this, std::move(work));
}

void WheelGeneratorWindow::Finished(const WheelRequest& request, const WheelResult& result,
                                    const std::string& error) {
  running_ = false;
  page_ = 0;
  problem_ = error;
  // Dropping the old wheel first means that an error or a result for other picks leaves no wheel
  // on show.
  shown_.reset();
  // The picks may have changed meanwhile only on a platform without a modal progress; a
  // result for other numbers is not shown as theirs.
  if (error.empty() && request.numbers == picked_ && request.keys == keys_ &&
      request.guarantee == guarantee_) {
    shown_ = ShownWheel{request, result, std::nullopt};
    ApplyFilters();
  }
  InvalidateDrawingArea();
}

void WheelGeneratorWindow::ApplyFilters() {
  // A changed filter can leave fewer pages than before, so the view returns to the first.
  page_ = 0;
  if (!shown_) return;
  // With this reset and no filter on, Tickets() falls back to the full result.
  shown_->filtered.reset();
  if (filters_.Any())
    shown_->filtered = FilterWheel(shown_->request.numbers, shown_->result.tickets,
                                   shown_->request.guarantee, filters_);
}

void WheelGeneratorWindow::PickFilteredRandomSet() {
  NumberSet& set = State().RandomSet;
  for (int tries = 0; tries < kMostRandomTries; ++tries) {
    GenerateRandomSet(set);
    // The filters get a sorted copy; the set in the state keeps the order in which it was
    // generated.
    Ticket ticket{};
    std::copy(set.begin(), set.end(), ticket.begin());
    std::sort(ticket.begin(), ticket.end());
    if (PassesFilters(ticket, filters_)) return;
  }
}

void WheelGeneratorWindow::LeftButtonDown(int x, int y) {
  if (running_) return;
  const int n = CheckGridNumberAt(x, y);
  // 0 means that the click hit no number, and the wheel on show is kept.
  if (n == 0) return;
  // Keys are also in picked_, so they are tested first and removed from both lists; otherwise a
  // key would be taken for a plain pick.
  if (Has(keys_, n)) {
    Erase(keys_, n);
    Erase(picked_, n);
  } else if (Has(picked_, n)) {
    // Once the keys are used up, a click on a picked number drops it directly.
    if (static_cast<int>(keys_.size()) < kMostKeyNumbers)
      Insert(keys_, n);
    else
      Erase(picked_, n);
  } else {
    Insert(picked_, n);
  }
  shown_.reset();
  problem_.clear();
  InvalidateDrawingArea();
}

void WheelGeneratorWindow::Paint(Surface& surface) {
  DrawOuterBox(surface);
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kGrid.left, kHeaderY, "Click: pick, key, drop");
  DrawNumberGrid(surface, kGrid);
  for (int n : picked_)
    DrawGridHighlight(surface, kGrid, n, Has(keys_, n) ? Colour::DarkGreen : Colour::Red);
  const std::string lines[] = {
      "Picked: " + std::to_string(picked_.size()) + "  Keys: " + std::to_string(keys_.size()),
      "Guarantee: " + GuaranteeText(guarantee_) + "  Time: " + SecondsText(seconds_),
      "Filters: " + FilterNames(filters_),
      "Random Set: " + NumbersText({State().RandomSet.begin(), State().RandomSet.end()}),
  };
  for (int i = 0; i < 4; ++i) {
    surface.SetTextColour(i == 2 && filters_.Any() ? Colour::DarkRed : Colour::Navy);
    surface.TextOut(kGrid.left - 14, kChoicesY + kRowPitch * i, lines[i]);
  }
  surface.DrawFrame(kPanel.left, kPanel.top, kPanel.right, kPanel.bottom, 3, Colour::Navy);
  DrawPanel(surface);
}

void WheelGeneratorWindow::DrawPanel(Surface& surface) const {
  auto centred = [&](int y, const std::string& text, Colour colour) {
    // The width is estimated from the character count: "Generating..." has 13 characters, so 78
    // pixels, and starts at (244 + 631 - 78) / 2 = 398.
    const int width = static_cast<int>(text.size()) * kCharWidth;
    surface.SetTextColour(colour);
    surface.TextOut((kPanel.left + kPanel.right - width) / 2, y, text);
  };
  const int middle = (kPanel.top + kPanel.bottom) / 2;
  // The order decides what is seen: a running search hides the rest, and a problem goes before the
  // invitation to pick. Past these three tests shown_ holds a wheel.
  if (running_) return centred(middle, "Generating...", Colour::Navy);
  if (!problem_.empty()) return centred(middle, problem_, Colour::DarkRed);
  if (!shown_) return centred(middle, "Pick 6 to 35 numbers, then Generate", Colour::Navy);

  const WheelResult& r = shown_->result;
  const std::vector<Ticket>& tickets = shown_->Tickets();
  const int pages =
      std::max<int>(1, (static_cast<int>(tickets.size()) + kTicketsPerPage - 1) / kTicketsPerPage);
  const std::string best = r.bestKnown ? std::to_string(*r.bestKnown) : "not known";
  const std::string m = std::to_string(shown_->request.guarantee.m);
  surface.SetTextColour(Colour::Navy);
  const std::string count =
      shown_->filtered ? std::to_string(tickets.size()) + " of " + std::to_string(r.tickets.size())
                       : std::to_string(r.tickets.size());
  surface.TextOut(kTextX, 14,
                  "Tickets: " + count + "  Lower bound: " + std::to_string(r.lowerBound) +
                      "  Best known: " + best);
  surface.TextOut(kTextX, 30,
                  "Greedy: " + std::to_string(r.greedyTickets) +
                      "  Time: " + SecondsText(r.seconds) + (r.cancelled ? " (cancelled)" : "") +
                      "  Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages));
  // Dropping tickets can leave some number sets uncovered; the filtered wheel's own check counts
  // them, and the line then tells how many were lost.
  if (shown_->filtered && shown_->filtered->check.unmet > 0) {
    surface.SetTextColour(Colour::DarkRed);
    surface.TextOut(kTextX, 46,
                    "No guarantee: " + std::to_string(shown_->filtered->check.unmet) + " of " +
                        std::to_string(shown_->filtered->check.subsets) + " " + m + "-sets lost (" +
                        std::to_string(shown_->filtered->dropped) + " dropped)");
  } else {
    surface.SetTextColour(Colour::DarkGreen);
    const std::int64_t subsets =
        shown_->filtered ? shown_->filtered->check.subsets : r.check.subsets;
    surface.TextOut(
        kTextX, 46,
        "Guarantee holds: checked on all " + std::to_string(subsets) + " " + m + "-sets");
  }
  surface.DrawLine(kPanel.left + 2, kRuleY, kPanel.right - 2, kRuleY, PenStyle::Solid, 1,
                   Colour::Blue);
  DrawTickets(surface, tickets);
}

void WheelGeneratorWindow::DrawTickets(Surface& surface, const std::vector<Ticket>& tickets) const {
  surface.SetTextColour(Colour::Blue);
  const int first = page_ * kTicketsPerPage;
  const int last = std::min<int>(first + kTicketsPerPage, static_cast<int>(tickets.size()));
  for (int i = first; i < last; ++i) {
    // Pages fill column by column: slot 20 is column 1, row 2, drawn at x 254 + 94 = 348 and y 74
    // + 32 = 106.
    const int slot = i - first;
    surface.TextOut(kTextX + kTicketColumnWidth * (slot / kTicketRows),
                    kTicketsY + kRowPitch * (slot % kTicketRows), TicketText(tickets[i]));
  }
}

std::optional<FigureTable> WheelGeneratorWindow::Figures() {
  FigureTable table{{"n1", "n2", "n3", "n4", "n5"}, {}};
  // Without a wheel the table has its column names and no rows.
  if (!shown_) return table;
  // Takes the tickets of all pages, not just the one in view, and leaves out those the filters
  // dropped.
  for (const Ticket& t : shown_->Tickets()) {
    std::vector<std::string> row;
    for (int n : t) row.push_back(std::to_string(n));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace quintalis
