#pragma once
// The modem back end: a LineDriver that finds a voice modem or an ISDN
// terminal adapter in transparent mode on a serial port (modem_search_from_com
// to modem_search_to_com, see com_ports.h for the devices behind the
// numbers), initialises it, takes its rings as calls, answers with "ATA" and
// carries the call's audio as raw line bytes.

#include <memory>

#include "engine/answer.h"

namespace parlavo::modem {

std::unique_ptr<engine::LineDriver> MakeModemLine();

}  // namespace parlavo::modem
