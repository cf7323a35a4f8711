// Trace text of CAPI messages, the banner and the registration and release
// blocks. Every label is 29 characters wide: the name, dots, ": ".

#include "capi/capi_trace.h"

#include <cinttypes>
#include <cstdio>

#include "capi/capi_defs.h"
#include "capi/capi_messages.h"
#include "capi/trace_layouts.h"

namespace parlavo::capi {
namespace {

using trace::Field;
using trace::Format;

// A label of 27 characters or more gets no dots and is not cut, so its value starts further right.
constexpr size_t kLabelWidth = 27;  // before ": "
// Same place as Data64 in the message reader: behind NCCI, Data, length, handle and flags.
constexpr size_t kData64Offset = 22;
constexpr size_t kData64Bytes = 8;
constexpr std::string_view kBlockEnd = "--------------------------\n";

// Zero-padded uppercase hex: Hex(0x1A, 4) gives "0x001A". 24 chars hold "0x", 16 digits and the
// terminator.
std::string Hex(uint64_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*" PRIX64, digits, value);
  return text;
}

std::string Byte(uint32_t value) { return Hex(value, 2); }
std::string Word(uint32_t value) { return Hex(value, 4); }
std::string Dword(uint32_t value) { return Hex(value, 8); }
std::string Decimal(uint32_t value) { return std::to_string(value); }

std::string Bits32(uint32_t value) {
  std::string bits;
  for (int bit = 31; bit >= 0; --bit) bits += ((value >> bit) & 1) ? '1' : '0';
  return bits + "b";
}

// Shows the word and its high and low bytes in decimal: 0x3301 gives "0x3301 (51/1)".
std::string Info(uint32_t value) {
  return Word(value) + " (" + Decimal(value >> 8) + "/" + Decimal(value & 0xFF) + ")";
}

std::string Address(const void* pointer) {
  return Hex(reinterpret_cast<uintptr_t>(pointer), static_cast<int>(2 * sizeof(uintptr_t)));
}

// Line("| X", "1") pads the 3-character label with 24 dots and gives "| X" + dots + ": 1\n".
std::string Line(std::string_view name, std::string_view value) {
  std::string line(name);
  if (line.size() < kLabelWidth) line.append(kLabelWidth - line.size(), '.');
  line += ": ";
  line += value;
  line += '\n';
  return line;
}

// Low dword first; callers check that 8 bytes are there.
uint64_t GetQword(const uint8_t* p) { return GetDword(p) | (static_cast<uint64_t>(GetDword(p + 4)) << 32); }

// Walks the parameters of one message from behind the header; a field that
// does not fit inside the message ends the walk.
class ParamWalker {
 public:
  // pos_ starts behind the header, so the first field read is the first parameter.
  explicit ParamWalker(std::span<const uint8_t> message) : message_(message) {}

  // Appends the line of `field`; false when the walk has to end.
  bool Append(const Field& field, std::string& out) {
    // Dword formats take 4 bytes, structures their own length, every other format 2 bytes.
    const std::string label = std::string("| ") + std::string(field.label);
    switch (field.format) {
      case Format::kStructure:
      case Format::kNcpi:
        return AppendStructure(label, field.format, out);
      case Format::kDword:
      case Format::kDwordBits:
      case Format::kDataAddress:
        return AppendNumber(label, field.format, 4, out);
      default:
        return AppendNumber(label, field.format, 2, out);
    }
  }

 private:
  size_t Left() const { return message_.size() - pos_; }

  // A field with too few bytes left produces no line and ends the walk.
  bool AppendNumber(const std::string& label, Format format, size_t bytes, std::string& out) {
    if (Left() < bytes) return false;
    const uint8_t* p = message_.data() + pos_;
    const uint32_t value = bytes == 4 ? GetDword(p) : GetWord(p);
    pos_ += bytes;
    out += Line(label, NumberText(format, value));
    return true;
  }

  std::string NumberText(Format format, uint32_t value) const {
    switch (format) {
      case Format::kDword:
        return Dword(value);
      case Format::kDwordBits:
        return Dword(value) + " / " + Bits32(value);
      case Format::kWordBits:
        return Word(value) + " / " + Bits32(value);
      case Format::kDecimal:
        return Decimal(value);
      case Format::kInfo:
        return Info(value);
      case Format::kDataAddress:
        return DataAddress(value);
      default:
        return Word(value);
    }
  }

  // A 64-bit DATA_B3 message carries the real address in Data64.
  std::string DataAddress(uint32_t data32) const {
    // The message size alone decides: 30 bytes or more shows Data64 in 16 digits, even when it is
    // 0, and ignores data32.
    if (message_.size() >= kData64Offset + kData64Bytes) return Hex(GetQword(message_.data() + kData64Offset), 16);
    return Dword(data32);
  }

  // A structure: a length byte, or 0xFF and a word for long ones, then the
  // content. Content cut off by the end of the message is shown as far as
  // it goes, and the walk ends.
  bool AppendStructure(const std::string& label, Format format, std::string& out) {
    // An escaped length needs the 0xFF byte and a 16-bit word; pos_ then moves 3 in all before the
    // content.
    if (Left() < 1) return false;
    size_t length = message_[pos_];
    const bool escaped = length == 0xFF;
    if (escaped) {
      if (Left() < 3) return false;
      length = GetWord(message_.data() + pos_ + 1);
      pos_ += 2;
    }
    ++pos_;
    std::string value;
    // NCPI shows its length in decimal; other structures show it in hex as a byte, or a word when
    // escaped, e.g. "len = 0x02 / data: 0x01 0x02 ".
    if (format == Format::kNcpi)
      value = Decimal(static_cast<uint32_t>(length)) + " / ";
    else
      value = "len = " + (escaped ? Word(static_cast<uint32_t>(length)) : Byte(static_cast<uint32_t>(length))) +
              " / data: ";
    // Content cut off by the message end: with length 5 and 3 bytes left, 3 bytes are shown and
    // false ends the walk.
    const size_t shown = std::min(length, Left());
    for (size_t i = 0; i < shown; ++i) value += Byte(message_[pos_ + i]) + " ";
    pos_ += shown;
    out += Line(label, value);
    return shown == length;
  }

  std::span<const uint8_t> message_;
  size_t pos_ = kHeaderBytes;
};

// Fields follow the layout's order; the first that does not fit stops the rest.
void AppendParameters(std::span<const uint8_t> message, const trace::MessageLayout& layout, std::string& out) {
  ParamWalker walker(message);
  for (const auto& field : layout.fields)
    if (!walker.Append(field, out)) return;
}

}  // namespace

std::string CapiMessageName(uint8_t command, uint8_t subcommand) {
  if (const auto* layout = trace::FindLayout(command, subcommand)) return std::string(layout->name);
  // The pair is packed subcommand high, command low before formatting.
  return "UNKNOWN MESSAGE: " + Word(static_cast<uint32_t>(subcommand << 8 | command));
}

// Parameters are read from the span cut to the length word, but the address line shows
// message.data() and the length line shows the raw word, even one larger than the buffer.
std::string CapiTrace(std::span<const uint8_t> message, std::string_view title) {
  const auto bounded = MessageBytes(message.data(), message.size());
  const bool hasApplId = bounded.size() >= kOffsetApplId + 2;
  const uint16_t applId = hasApplId ? GetWord(bounded.data() + kOffsetApplId) : 0;

  std::string out = "  " + std::string(title) + "\n";
  if (hasApplId) out += Line("| Applikationsnummer", Word(applId));
  // Always 0xFFFF; no result of a call is passed in.
  out += Line("| Result: Funktionsergebnis", Word(0xFFFF));
  out += Line("| Adresse der Message", Address(message.data()));
  if (message.size() >= 2) out += Line("| | Laenge der Message", Decimal(GetWord(message.data())));
  if (hasApplId) out += Line("| | Applikationsnummer", Word(applId));
  // Name and sequence number need the whole header; parameters are shown only for pairs with a
  // known layout.
  if (bounded.size() >= kHeaderBytes) {
    const uint8_t command = bounded[kOffsetCommand];
    const uint8_t subcommand = bounded[kOffsetSubcommand];
    out += Line("| | Message", CapiMessageName(command, subcommand));
    out += Line("| | Message-Folgenummer", Word(GetWord(bounded.data() + kOffsetMessageNumber)));
    if (const auto* layout = trace::FindLayout(command, subcommand)) AppendParameters(bounded, *layout, out);
  }
  out += kBlockEnd;
  return out;
}

std::string FormatBanner() {
  std::string out = "# ISDNcheck\n|\n| fuer CAPI 1.1 Profil A & CAPI 2.0\n| Ver. 1.10 (Parlavo v3.50, Linux)\n|\n";
  // The banner's result is always 0.
  out += Line("| Result: Funktionsergebnis", Dword(0));
  out += kBlockEnd;
  return out;
}

std::string FormatRegistration(uint32_t applId, const RegisterValues& values) {
  std::string out = "  API REGISTER\n";
  out += Line("| Groesse d. Messagebuffers", Decimal(values.messageBufferSize));
  out += Line("| Max. Anz. B3-Verbindungen", Decimal(values.maxLogicalConnections));
  out += Line("| Max. Anz. B3-Bloecke/Verb", Decimal(values.maxB3Blocks));
  out += Line("| Max. Groesse eines B3-Blk", Decimal(values.maxB3BlockSize));
  // The buffer address is always shown as 0.
  out += Line("| Adresse Applikat.-Buffer.", Dword(0));
  out += Line("| Result: Applikationsnr...", Word(applId));
  out += kBlockEnd;
  return out;
}

std::string FormatRelease(uint32_t applId, uint32_t result) {
  std::string out = "  API RELEASE\n";
  out += Line("| Applikationsnummer", Word(applId));
  out += Line("| Result: Funktionsergebnis", Word(result));
  out += kBlockEnd;
  return out;
}

// A span too short to hold the command byte counts as not DATA_B3 and is traced; a nonzero
// debugDataB3 traces everything.
bool TraceWanted(std::span<const uint8_t> message, int debugDataB3) {
  const auto bounded = MessageBytes(message.data(), message.size());
  const bool isDataB3 = bounded.size() > kOffsetCommand && bounded[kOffsetCommand] == CAPI_DATA_B3;
  return debugDataB3 != 0 || !isDataB3;
}

}  // namespace parlavo::capi
