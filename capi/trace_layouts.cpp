/*
 * Builds the table of standard CAPI message layouts that the trace uses to label and format each
 * parameter, and looks entries up by command and subcommand. Shared Field constants give each
 * parameter its printed label and value format. MakeLayouts lists those fields in order for each
 * message. AllLayouts builds the table once on first use and keeps it for the rest of the program,
 * which is what makes the pointers from FindLayout stay valid.
 */
#include "capi/trace_layouts.h"

#include "capi/capi_defs.h"

namespace parlavo::capi::trace {
namespace {

// Each Field pairs the label the trace prints with the format that fixes the value's byte size and
// display. One constant serves every message that carries that parameter.
constexpr Field kPlci{"PLCI", Format::kDword};
constexpr Field kNcci{"NCCI", Format::kDword};
constexpr Field kController{"Controller", Format::kDword};
// Combined labels are used for the INFO messages (controller or PLCI) and the FACILITY messages
// (controller, PLCI or NCCI), whose first dword is shown under that name.
constexpr Field kControllerPlci{"Controller/PLCI", Format::kDword};
constexpr Field kControllerPlciNcci{"Controller/PLCI/NCCI", Format::kDword};
constexpr Field kManuId{"Manu ID", Format::kDword};
// Labels are printed exactly as written here, so editing one changes the trace output.
constexpr Field kData{"Adresse der Daten", Format::kDataAddress};
constexpr Field kDataLength{"Laenge der Daten", Format::kDecimal};
constexpr Field kDataHandle{"Referenz", Format::kDecimal};
constexpr Field kFlags{"Flags", Format::kWord};
constexpr Field kReject{"Reject", Format::kWord};
constexpr Field kSelector{"Facility selector", Format::kWord};
constexpr Field kInfoNumber{"Info number", Format::kWord};
// The Bits formats print the value and then its 32 bits; for the word-sized CIP Value the upper 16
// bits are zeros.
constexpr Field kInfoMask{"Info Mask", Format::kDwordBits};
constexpr Field kCipMask{"CIP Mask", Format::kDwordBits};
constexpr Field kCipMask2{"CIP Mask 2", Format::kDwordBits};
constexpr Field kCipValue{"CIP Value", Format::kWordBits};
// Info, Reason and Reason_B3 share the info format: the word followed by its high and low parts.
constexpr Field kInfo{"Info", Format::kInfo};
constexpr Field kReason{"Reason", Format::kInfo};
constexpr Field kReasonB3{"Reason_B3", Format::kInfo};
// NCPI and the structure fields carry their own length bytes, so their size comes from the message
// itself rather than from the format.
constexpr Field kNcpi{"NCPI (Len/NCPI)", Format::kNcpi};
constexpr Field kCalledNumber{"Called party number", Format::kStructure};
constexpr Field kCallingNumber{"Calling party number", Format::kStructure};
constexpr Field kCalledSub{"Called party subaddress", Format::kStructure};
constexpr Field kCallingSub{"Calling party subaddress", Format::kStructure};
constexpr Field kConnectedNumber{"Connected number", Format::kStructure};
constexpr Field kConnectedSub{"Connected subaddress", Format::kStructure};
constexpr Field kBProtocol{"B protocol", Format::kStructure};
constexpr Field kBc{"BC", Format::kStructure};
constexpr Field kLlc{"LLC", Format::kStructure};
constexpr Field kHlc{"HLC", Format::kStructure};
constexpr Field kAdditionalInfo{"Additional info", Format::kStructure};
constexpr Field kFacilityRequest{"Facility request parametr", Format::kStructure};
constexpr Field kFacilityConf{"Facility conf. parameter", Format::kStructure};
constexpr Field kFacilityInd{"Facility ind. parameter", Format::kStructure};
constexpr Field kFacilityResp{"Facility resp. parameter", Format::kStructure};
constexpr Field kInfoElement{"Info element", Format::kStructure};

// Each message lists its fields in message order, and each format fixes how many bytes its value
// takes, so a wrong or missing entry misreads every value after it.
std::vector<MessageLayout> MakeLayouts() {
  // DATA_B3_REQ and DATA_B3_IND carry the same parameters, so both entries share this list.
  const std::vector<Field> dataB3 = {kNcci, kData, kDataLength, kDataHandle, kFlags};
  // All four MANUFACTURER messages show only the controller and the manufacturer id.
  const std::vector<Field> manufacturer = {kController, kManuId};
  // Grouped by subcommand, 12 messages each: requests, confirmations, indications and responses;
  // each command and subcommand pair appears exactly once.
  return {
      {CAPI_ALERT, CAPI_REQ, "ALERT_REQ", {kPlci, kAdditionalInfo}},
      {CAPI_CONNECT,
       CAPI_REQ,
       "CONNECT_REQ",
       {kController, kCipValue, kCalledNumber, kCallingNumber, kCalledSub, kCallingSub, kBProtocol, kBc, kLlc, kHlc,
        kAdditionalInfo}},
      {CAPI_DISCONNECT, CAPI_REQ, "DISCONNECT_REQ", {kPlci, kAdditionalInfo}},
      {CAPI_LISTEN, CAPI_REQ, "LISTEN_REQ", {kController, kInfoMask, kCipMask, kCipMask2, kCallingNumber, kCallingSub}},
      {CAPI_INFO, CAPI_REQ, "INFO_REQ", {kControllerPlci, kCalledNumber, kAdditionalInfo}},
      {CAPI_SELECT_B_PROTOCOL, CAPI_REQ, "SELECT_B_PROTOCOL_REQ", {kPlci, kBProtocol}},
      {CAPI_FACILITY, CAPI_REQ, "FACILITY_REQ", {kControllerPlciNcci, kSelector, kFacilityRequest}},
      {CAPI_CONNECT_B3, CAPI_REQ, "CONNECT_B3_REQ", {kPlci, kNcpi}},
      {CAPI_DISCONNECT_B3, CAPI_REQ, "DISCONNECT_B3_REQ", {kNcci, kNcpi}},
      {CAPI_DATA_B3, CAPI_REQ, "DATA_B3_REQ", dataB3},
      {CAPI_RESET_B3, CAPI_REQ, "RESET_B3_REQ", {kNcci, kNcpi}},
      {CAPI_MANUFACTURER, CAPI_REQ, "MANUFACTURER_REQ", manufacturer},

      {CAPI_ALERT, CAPI_CONF, "ALERT_CONF", {kPlci, kInfo}},
      {CAPI_CONNECT, CAPI_CONF, "CONNECT_CONF", {kPlci, kInfo}},
      {CAPI_DISCONNECT, CAPI_CONF, "DISCONNECT_CONF", {kPlci, kInfo}},
      {CAPI_LISTEN, CAPI_CONF, "LISTEN_CONF", {kController, kInfo}},
      {CAPI_INFO, CAPI_CONF, "INFO_CONF", {kPlci, kInfo}},
      {CAPI_SELECT_B_PROTOCOL, CAPI_CONF, "SELECT_B_PROTOCOL_CONF", {kPlci, kInfo}},
      {CAPI_FACILITY, CAPI_CONF, "FACILITY_CONF", {kControllerPlciNcci, kInfo, kSelector, kFacilityConf}},
      {CAPI_CONNECT_B3, CAPI_CONF, "CONNECT_B3_CONF", {kNcci, kInfo}},
      {CAPI_DISCONNECT_B3, CAPI_CONF, "DISCONNECT_B3_CONF", {kNcci, kInfo}},
      {CAPI_DATA_B3, CAPI_CONF, "DATA_B3_CONF", {kNcci, kDataHandle, kInfo}},
      {CAPI_RESET_B3, CAPI_CONF, "RESET_B3_CONF", {kNcci, kInfo}},
      {CAPI_MANUFACTURER, CAPI_CONF, "MANUFACTURER_CONF", manufacturer},

      {CAPI_CONNECT,
       CAPI_IND,
       "CONNECT_IND",
       {kPlci, kCipValue, kCalledNumber, kCallingNumber, kCalledSub, kCallingSub, kBc, kLlc, kHlc, kAdditionalInfo}},
      {CAPI_CONNECT_ACTIVE, CAPI_IND, "CONNECT_ACTIVE_IND", {kPlci, kConnectedNumber, kConnectedSub, kLlc}},
      {CAPI_DISCONNECT, CAPI_IND, "DISCONNECT_IND", {kPlci, kReason}},
      {CAPI_INFO, CAPI_IND, "INFO_IND", {kControllerPlci, kInfoNumber, kInfoElement}},
      {CAPI_FACILITY, CAPI_IND, "FACILITY_IND", {kControllerPlciNcci, kSelector, kFacilityInd}},
      {CAPI_CONNECT_B3, CAPI_IND, "CONNECT_B3_IND", {kNcci, kNcpi}},
      {CAPI_CONNECT_B3_ACTIVE, CAPI_IND, "CONNECT_B3_ACTIVE_IND", {kNcci, kNcpi}},
      {CAPI_DISCONNECT_B3, CAPI_IND, "DISCONNECT_B3_IND", {kNcci, kReasonB3, kNcpi}},
      {CAPI_DATA_B3, CAPI_IND, "DATA_B3_IND", dataB3},
      {CAPI_RESET_B3, CAPI_IND, "RESET_B3_IND", {kNcci, kNcpi}},
      {CAPI_CONNECT_B3_T90_ACTIVE, CAPI_IND, "CONNECT_B3_T90_ACTIVE_IND", {kNcci, kNcpi}},
      {CAPI_MANUFACTURER, CAPI_IND, "MANUFACTURER_IND", manufacturer},

      {CAPI_CONNECT,
       CAPI_RESP,
       "CONNECT_RESP",
       {kPlci, kReject, kBProtocol, kConnectedNumber, kConnectedSub, kLlc, kAdditionalInfo}},
      {CAPI_CONNECT_ACTIVE, CAPI_RESP, "CONNECT_ACTIVE_RESP", {kPlci}},
      {CAPI_DISCONNECT, CAPI_RESP, "DISCONNECT_RESP", {kPlci}},
      {CAPI_INFO, CAPI_RESP, "INFO_RESP", {kControllerPlci}},
      {CAPI_FACILITY, CAPI_RESP, "FACILITY_RESP", {kControllerPlciNcci, kSelector, kFacilityResp}},
      {CAPI_CONNECT_B3, CAPI_RESP, "CONNECT_B3_RESP", {kNcci, kReject, kNcpi}},
      {CAPI_CONNECT_B3_ACTIVE, CAPI_RESP, "CONNECT_B3_ACTIVE_RESP", {kNcci}},
      {CAPI_DISCONNECT_B3, CAPI_RESP, "DISCONNECT_B3_RESP", {kNcci}},
      {CAPI_DATA_B3, CAPI_RESP, "DATA_B3_RESP", {kNcci, kDataHandle}},
      {CAPI_RESET_B3, CAPI_RESP, "RESET_B3_RESP", {kNcci}},
      {CAPI_CONNECT_B3_T90_ACTIVE, CAPI_RESP, "CONNECT_B3_T90_ACTIVE_RESP", {kNcci}},
      {CAPI_MANUFACTURER, CAPI_RESP, "MANUFACTURER_RESP", manufacturer},
  };
}

}  // namespace

// The static local is initialised once, safely even if first called from several threads at once.
// It is never modified afterwards, so the returned reference lasts for the whole program.
const std::vector<MessageLayout>& AllLayouts() {
  static const std::vector<MessageLayout> layouts = MakeLayouts();
  return layouts;
}

// Linear search over the table; because every pair is unique, the first match is the only one. A
// pair not in the table gives nullptr, which callers must check.
const MessageLayout* FindLayout(uint8_t command, uint8_t subcommand) {
  for (const auto& layout : AllLayouts())
    if (layout.command == command && layout.subcommand == subcommand) return &layout;
  return nullptr;
}

}  // namespace parlavo::capi::trace
