#pragma once
// The calls of one simulated line (the exchange's CAPI calls or the simulated
// modem's), numbered from 1: what each caller does, what became of the call,
// the audio received from the product in DIR/callN-received.alw, and waits
// for a call's end. The owner's lock guards the table; the owner's condition
// variable hears of every call added or ended.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "tools/exchange/call_script.h"
#include "tools/exchange/exchange_log.h"

namespace parlavo::exchange {

// What became of a call, for the tests and the control connection.
struct CallReport {
  int id = 0;
  bool outgoing = false;
  bool ended = false;
  bool alerted = false;
  bool connected = false;    // the B3 connection came up
  int reject = -1;           // Reject of the CONNECT_RESP; -1 none
  std::string endedBy;       // caller, product, refused, unanswered, line
  std::string called;        // outgoing: the number the back end dialled
  std::string calling;       // outgoing: the calling number it sent, in hex
  size_t bytesSent = 0;      // audio sent to the back end
  size_t bytesReceived = 0;  // audio received from it
  int gaps = 0;              // interruptions of the received audio
  double gapMs = 0;          // their total length in line time
  std::string receivedFile;  // received audio, line bytes
  std::string Line() const;  // "id=1 ended=1 ... " for the control connection
};

// What every line keeps of a call; a line's own call type adds its state.
struct LineCall {
  CallScript script;
  CallReport report;
  FILE* received = nullptr;  // open while the call lasts

  int Id() const { return report.id; }
  // The first cause of the end given stays.
  void SetEndedBy(const std::string& by) {
    if (report.endedBy.empty()) report.endedBy = by;
  }
};

template <typename Call>
class CallTable {
 public:
  // `logDir` empty: no received audio is kept.
  CallTable(std::string logDir, ExchangeLog& log, std::condition_variable& changed)
      : logDir_(std::move(logDir)), log_(log), changed_(changed) {}
  ~CallTable() { CloseFiles(); }
  CallTable(const CallTable&) = delete;
  CallTable& operator=(const CallTable&) = delete;

  // A new call with the next number.
  Call& Add(const CallScript& script) {
    static_assert(std::is_base_of_v<LineCall, Call>);
    auto call = std::make_unique<Call>();
    call->script = script;
    call->report.id = nextId_++;
    if (!logDir_.empty()) {
      call->report.receivedFile = logDir_ + "/call" + std::to_string(call->Id()) + "-received.alw";
      call->received = std::fopen(call->report.receivedFile.c_str(), "wb");
    }
    Call& added = *call;
    calls_[added.Id()] = std::move(call);
    changed_.notify_all();
    return added;
  }

  Call* Find(int id) const {
    const auto it = calls_.find(id);
    return it == calls_.end() ? nullptr : it->second.get();
  }

  // Notes the end of `call`, closes its received audio and logs its report.
  void End(Call& call, const std::string& endedBy) {
    call.SetEndedBy(endedBy);
    call.report.ended = true;
    if (call.received) std::fclose(call.received);
    call.received = nullptr;
    log_.Line("CALL " + std::to_string(call.Id()) + " ended " + call.report.Line());
    changed_.notify_all();
  }

  // Waits (releasing `lock`) until call `id` exists and has ended; nullopt
  // after `timeout` or once `stopping()` holds.
  template <typename Stopping>
  std::optional<CallReport> WaitEnded(std::unique_lock<std::mutex>& lock, int id, std::chrono::milliseconds timeout,
                                      Stopping stopping) {
    const auto ended = [&] {
      const Call* call = Find(id);
      return call && call->report.ended;
    };
    changed_.wait_for(lock, timeout, [&] { return ended() || stopping(); });
    if (!ended()) return std::nullopt;
    return Find(id)->report;
  }

  std::optional<CallReport> Report(int id) const {
    const Call* call = Find(id);
    if (!call) return std::nullopt;
    return call->report;
  }

  void CloseFiles() {
    for (auto& [id, call] : calls_) {
      if (call->received) std::fclose(call->received);
      call->received = nullptr;
    }
  }

  auto begin() { return calls_.begin(); }
  auto end() { return calls_.end(); }

 private:
  std::string logDir_;
  ExchangeLog& log_;
  std::condition_variable& changed_;
  int nextId_ = 1;
  std::map<int, std::unique_ptr<Call>> calls_;
};

}  // namespace parlavo::exchange
