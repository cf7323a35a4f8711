#pragma once
// Calls interrupted by a crash, a kill or a power failure: their recording
// stays a CALLnnnn.WAV without CALLnnnn.IDX, never listed. At start, before
// the line opens, each such call is converted and listed with what is known:
// caller, port and time from its line in the call log when one is found,
// else the file's time and the no-number text; the length from the
// recording's size; not heard. No file is deleted; with window_ignore_empty
// a call without message stays unlisted.

namespace parlavo::engine {

// Lists every CALLnnnn.WAV (raw or converted) that has no CALLnnnn.IDX;
// returns the number of records written.
int RecoverInterruptedCalls();

}  // namespace parlavo::engine
