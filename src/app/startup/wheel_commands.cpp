/*
 * Carries out the wheel actions: each builds its whole text, writes it to the output and lets
 * Flushed settle the exit status. Messages go to the error stream, so the output holds nothing but
 * the result.
 */
#include "app/startup/wheel_commands.h"

#include <exception>
#include <ostream>

#include "app/startup/history_startup.h"
#include "screens/ticket_check.h"
#include "store/store_session.h"
#include "store/ticket_reader.h"
#include "wheels/wheel_text.h"

namespace quintalis {

namespace {
constexpr const char* kName = "quintalis: ";

// A failed write may show only when the buffer is flushed, and an earlier failure stays set in the
// stream, so this one test covers both.
int Flushed(std::ostream& out, std::ostream& err, const char* what) {
  // A full disk or a closed pipe is a failure, not a shorter list.
  if (out.flush()) return 0;
  err << kName << "cannot write the " << what << " to standard output\n";
  return 1;
}
}  // namespace

int PrintWheel(const WheelRequest& request, std::ostream& out, std::ostream& err) {
  try {
    out << TicketLinesText(GenerateWheel(request).tickets);
  } catch (const std::exception& e) {
    err << kName << "no wheel: " << e.what() << "\n";
    return 1;
  }
  return Flushed(out, err, "tickets");
}

int PrintTicketCheck(StoreSession& store, const std::string& path, std::ostream& out,
                     std::ostream& err) {
  const TicketLines file = ReadTicketFile(path);
  // One wrong line is enough to refuse the file, but every error is listed before returning.
  if (!file.errors.empty()) {
    for (const std::string& error : file.errors) err << kName << error << "\n";
    return 1;
  }
  const DrawHistory history(LoadStartingDraws(store, err));
  out << TicketCheckText(history, CheckTickets(history, file.tickets));
  return Flushed(out, err, "figures");
}

}  // namespace quintalis
