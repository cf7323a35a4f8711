/*
 * Formats a CallReport as one line of space-separated key=value pairs. Booleans print as 0 or 1,
 * and empty strings print as "-" so the line always splits into the same fields.
 */
#include "tools/exchange/call_table.h"

namespace parlavo::exchange {

std::string CallReport::Line() const {
  char gap[32];
  // The gap total is rounded to whole milliseconds, e.g. 12.6 prints as "13".
  std::snprintf(gap, sizeof gap, "%.0f", gapMs);
  return "id=" + std::to_string(id) + " outgoing=" + std::to_string(outgoing) + " ended=" + std::to_string(ended) +
         " alerted=" + std::to_string(alerted) + " connected=" + std::to_string(connected) +
         " reject=" + std::to_string(reject) + " by=" + (endedBy.empty() ? "-" : endedBy) +
         " sent=" + std::to_string(bytesSent) + " received=" + std::to_string(bytesReceived) +
         " gaps=" + std::to_string(gaps) + " gap_ms=" + gap + " called=" + (called.empty() ? "-" : called) +
         " calling=" + (calling.empty() ? "-" : calling) + " file=" + (receivedFile.empty() ? "-" : receivedFile);
}

}  // namespace parlavo::exchange
