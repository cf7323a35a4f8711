#include "modem/modem_line.h"

namespace parlavo::modem {
namespace {

class ModemLine final : public engine::LineDriver {
 public:
  int LineOpen(engine::LineEventHandler handler) override {
    if (handler) handler(engine::EV_FATAL, "COMAPI: The modem line is not available in this version.\nShutting down.");
    return 1;
  }
  int LineClose() override { return 0; }
  int LineListen(int) override { return 0; }
  bool LineIsConnected() override { return false; }
  bool LineHasAudio() override { return false; }
  void LineResetAudio() override {}
  size_t LineReadAudio(uint8_t*) override { return 0; }
  void LineWriteAudio(const uint8_t*, size_t) override {}
  void LineStartRecordTimer() override {}
  void LineHangUp() override {}
};

}  // namespace

std::unique_ptr<engine::LineDriver> MakeModemLine() { return std::make_unique<ModemLine>(); }

}  // namespace parlavo::modem
