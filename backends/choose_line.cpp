/*
 * Maps a com_device setting to a new line back end handed to the caller; unlisted values,
 * including 1, yield nullptr.
 */
#include "backends/choose_line.h"

#include "capi/capi_line.h"
#include "modem/modem_line.h"
#include "sip/sip_line.h"

namespace parlavo::backends {

std::unique_ptr<engine::LineDriver> ChooseLineDriver(int comDevice) {
  switch (comDevice) {
    case 0:
    case 2:
      return capi::MakeCapiLine();
    case 3:
      return modem::MakeModemLine();
    case 4:
      return sip::MakeSipLine();
    default:
      return nullptr;
  }
}

}  // namespace parlavo::backends
