// Wheel Generator: the user picks 6 to 35 numbers (and up to four keys) on the grid of
// numbers, chooses a guarantee, and gets the tickets of a wheel (wheels/wheel_generator.h)
// with its size beside the lower bound and the best size known, in pages. Filters drop
// tickets from the wheel shown. The search runs through the platform's long work, off the
// window thread where the platform can; this window keeps the result it was given.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/analyzer_window.h"
#include "wheels/ticket_filters.h"
#include "wheels/wheel_generator.h"

namespace quintalis {

// Tickets on one page of the panel: four columns of eighteen.
inline constexpr int kTicketsPerPage = 72;

// The wheel on show: the generator's result and, with filters on, what they kept.
struct ShownWheel {
  WheelRequest request;
  WheelResult result;
  std::optional<FilteredWheel> filtered;
  const std::vector<Ticket>& Tickets() const { return filtered ? filtered->kept : result.tickets; }
};

// The screen in words for screen readers; the wheel itself is the window's, not the state's.
std::string WheelGeneratorDescription(const AppState& state);

// The filters the menu turns on and off, with their fixed ranges.
TicketFilters MenuFilter(int command);

class WheelGeneratorWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::WheelGenerator;
  WheelGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  // A click on a number picks it, makes a picked number a key (while fewer than four are),
  // and drops a key.
  void LeftButtonDown(int x, int y) override;
  // The tickets shown, a row each: what File > Export Figures writes and --check-tickets reads.
  std::optional<FigureTable> Figures() override;
  // The guarantee, the search time and each filter that is on carry a check mark.
  std::optional<bool> MenuMark(int id) const override;

  const std::vector<int>& Picked() const { return picked_; }
  const std::vector<int>& Keys() const { return keys_; }
  const std::optional<ShownWheel>& Shown() const { return shown_; }

 protected:
  bool OwnCommand(int id) override;

 private:
  void Generate();
  void Finished(const WheelRequest& request, const WheelResult& result, const std::string& error);
  void ApplyFilters();
  void PickFilteredRandomSet();
  void DrawPanel(Surface& surface) const;
  void DrawTickets(Surface& surface, const std::vector<Ticket>& tickets) const;

  std::vector<int> picked_;  // ascending, keys among them
  std::vector<int> keys_;    // ascending
  Guarantee guarantee_{3, 5};
  double seconds_ = kDefaultWheelSeconds;
  TicketFilters filters_;
  std::optional<ShownWheel> shown_;
  std::string problem_;  // why the last Generate made nothing
  int page_ = 0;
  bool running_ = false;
};

}  // namespace quintalis
