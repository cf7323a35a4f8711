#pragma once
// The rules of the call list that do not depend on widgets: which image a
// row shows, how two calls compare by a column, when a caller text is a
// number, and the file name suggested for saving a call.

#include <string>
#include <string_view>

#include "engine/answer.h"

namespace parlavo::ui {

enum RowImage : int {
  kImageNoMessage = 0,
  kImageNewMessage = 1,
  kImageHeardMessage = 2,
  kImageDigital = 3,
};

enum CallColumn : int {
  kColumnCaller = 0,
  kColumnDate = 1,
  kColumnTime = 2,
  kColumnLength = 3,
  kColumnPort = 4,
  kColumnCount = 5,  // the classic columns, whose widths the window placement keeps
  kColumnStrip = 5,  // the message's level strip, after them
  kShownColumns = 6,
};

RowImage RowImageOf(const engine::CallRecord& record);

// Negative, zero or positive as a sorts before, with or after b by `column`.
// Texts compare byte-wise and case-sensitively; date and time together as one
// point in time; by length (and by level strip) a digital call sorts after all others.
int CompareCalls(const engine::CallRecord& a, const engine::CallRecord& b, int column);

// True when every character before the first '(' (or the end) is a decimal
// digit or white space; the empty text counts as a number.
bool IsCallerNumber(std::string_view callerText);

// The caller text up to the space before the first '(' (the number without
// its area name).
std::string NumberOfCallerText(std::string_view callerText);

// `pattern` ("Call from %s.wav") filled with the caller text, without any of
// the characters " / : < > \ | that a file name cannot hold.
std::string SuggestedCallFileName(std::string_view pattern, std::string_view callerText);

}  // namespace parlavo::ui
