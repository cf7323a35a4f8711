// A bounded mutation fuzzer for the code that reads messages coming from the
// CAPI library: the trace formatter and the back end's message reader. Valid
// messages of all 48 kinds are mutated (bytes changed, cut short, lengths
// falsified, commands swapped) and fed to both; AddressSanitizer reports any
// read outside the message's buffer. The seed is fixed, so a failure repeats.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "capi/capi_defs.h"
#include "capi/capi_messages.h"
#include "capi/capi_trace.h"
#include "capi/trace_layouts.h"

namespace parlavo::capi {
namespace {

constexpr int kIterations = 200000;
constexpr std::string_view kBlockEnd = "--------------------------\n";

using Bytes = std::vector<uint8_t>;

class Fuzzer {
 public:
  explicit Fuzzer(uint32_t seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  uint8_t AnyByte() { return static_cast<uint8_t>(Below(256)); }

  // A well-formed message of the given kind, with random values and short structures.
  Bytes Seed(const trace::MessageLayout& layout) {
    Bytes m = {0, 0, 2, 0, layout.command, layout.subcommand, AnyByte(), AnyByte()};
    for (const auto& field : layout.fields) AppendField(field.format, m);
    if (layout.command == CAPI_DATA_B3 && m.size() == 22 && Below(2))
      for (int i = 0; i < 8; ++i) m.push_back(AnyByte());  // Data64 of the 64-bit layout
    PutWord(m.data(), static_cast<uint16_t>(m.size()));
    return m;
  }

  void Mutate(Bytes& m) {
    for (int n = 1 + Below(4); n > 0; --n) MutateOnce(m);
  }

 private:
  void AppendField(trace::Format format, Bytes& m) {
    using trace::Format;
    int bytes = 2;
    if (format == Format::kDword || format == Format::kDwordBits || format == Format::kDataAddress) bytes = 4;
    if (format == Format::kStructure || format == Format::kNcpi) {
      bytes = Below(7);
      m.push_back(static_cast<uint8_t>(bytes));
    }
    for (int i = 0; i < bytes; ++i) m.push_back(AnyByte());
  }

  void MutateOnce(Bytes& m) {
    switch (Below(7)) {
      case 0:  // any byte
        if (!m.empty()) m[Below(int(m.size()))] = AnyByte();
        break;
      case 1:  // a structure length into the 0xFF escape or past the end
        if (m.size() > kHeaderBytes) m[kHeaderBytes + Below(int(m.size() - kHeaderBytes))] = Below(2) ? 0xFF : 0xF0;
        break;
      case 2:  // cut short
        m.resize(Below(int(m.size()) + 1));
        break;
      case 3:  // trailing bytes
        for (int n = Below(40); n > 0; --n) m.push_back(AnyByte());
        break;
      case 4:  // a false total length, near the truth or anything
        if (m.size() >= 2) PutWord(m.data(), static_cast<uint16_t>(Below(2) ? m.size() + Below(9) - 4 : Below(65536)));
        break;
      case 5:  // another command or subcommand
        if (m.size() > kOffsetSubcommand) m[kOffsetCommand + Below(2)] = AnyByte();
        break;
      default:  // a bogus DATA_B3 data length
        if (m.size() >= kOffsetDataLength + 2)
          PutWord(m.data() + kOffsetDataLength, static_cast<uint16_t>(Below(65536)));
        break;
    }
  }

  std::mt19937 random_;
};

// Every line of a block is its title, the block end, or a 29-character label and a value.
void ExpectWellFormedBlock(const std::string& block) {
  ASSERT_TRUE(block.starts_with("  API GET MESSAGE\n"));
  ASSERT_TRUE(block.ends_with(kBlockEnd));
  size_t start = block.find('\n') + 1;
  while (start < block.size() - kBlockEnd.size()) {
    const size_t end = block.find('\n', start);
    ASSERT_GE(end - start, 29u);
    ASSERT_EQ(block.substr(start + 27, 2), ": ") << block;
    start = end + 1;
  }
}

// Reads everything the back end reads from a received message, with the
// message's own bytes as the whole buffer, so that a read past them is caught.
uint32_t ReadLikeTheBackEnd(const Bytes& exact) {
  const MessageView view(MessageBytes(exact.data(), exact.size()));
  uint32_t sum = view.Command() + view.Subcommand() + view.Number() + view.Dword(kOffsetIdent) + view.Word(kOffsetInfo);
  sum += static_cast<uint32_t>(view.Qword(kOffsetData64));
  for (uint8_t b : DataB3Payload(view, exact.size())) sum += b;
  for (int i = 0; i < 10; ++i)
    for (uint8_t b : view.Struct(kOffsetConnectIndStructs, i)) sum += b;
  sum += static_cast<uint32_t>(CalledNumberText(view.Struct(kOffsetConnectIndStructs, 0)).size());
  sum += static_cast<uint32_t>(CallingNumberText(view.Struct(kOffsetConnectIndStructs, 1)).size());
  return sum;
}

TEST(TraceFuzz, MutatedMessagesOfAllKindsNeverReadOutsideTheMessage) {
  Fuzzer fuzzer(20261216);
  const auto& layouts = trace::AllLayouts();
  ASSERT_EQ(layouts.size(), 48u);
  uint32_t sink = 0;
  for (int i = 0; i < kIterations; ++i) {
    Bytes message = fuzzer.Seed(layouts[i % layouts.size()]);
    fuzzer.Mutate(message);
    // An exact-size heap copy, so that one byte read too far is caught.
    const Bytes exact(message);
    ExpectWellFormedBlock(CapiTrace(exact, "API GET MESSAGE"));
    if (HasFatalFailure()) return;
    sink += ReadLikeTheBackEnd(exact);
  }
  RecordProperty("sink", static_cast<int>(sink & 0xFFFF));
}

}  // namespace
}  // namespace parlavo::capi
