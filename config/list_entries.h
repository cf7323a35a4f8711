#pragma once
// The list files as the list editors see them: every line of the port list,
// the caller list or the action list becomes one entry in memory; the editor
// changes the entries and writes the whole list back at once, in the line
// format the lookups read (no field empty: '?' and '*' stand in).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo::config {

// The two lists of numbers differ in the reaction's default and its '*'.
enum class NumberList { Ports, Callers };

// Reactions: 0-3 are the reactions of a call (Normal, Busy, Refuse,
// Unavailable); the other two are how the editors keep what the file said.
inline constexpr int kReactionNormal = 0;
inline constexpr int kReactionPortSetting = -1;  // callers: the port's reaction applies ('*')
inline constexpr int kReactionAsText = -2;       // not a number: written back as it stood

// Widths of the fields in bytes; longer texts are cut (at a character boundary).
inline constexpr size_t kShortFieldBytes = 255;  // description, number, DTMF code
inline constexpr size_t kLongFieldBytes = 1023;  // all other texts
inline constexpr size_t kListLineBytes = 4095;   // what counts of a line when reading

// One line of PARLAVO.PRT or PARLAVO.NAM. Empty texts mean "no value" and
// are written as '*' ('?' for number and description).
struct ListEntry {
  int enabled = 0;  // 0 or 1
  std::string description;
  std::string number;
  std::string welcomeFile;
  std::string ringingFile;
  std::string callbackNumber;
  int reaction = kReactionNormal;
  std::string reactionText;  // the reaction field as it stood in the file
  std::string answerDelay;   // seconds, as typed
  std::string recordLimit;   // seconds, as typed
};

enum ActionType : int {
  kActionRemoteControl = 0,
  kActionReboot = 1,
  kActionDeactivate = 2,
  kActionQuit = 3,
  kActionSetCallback = 4,
  kActionProgram = 5,
};

// One line of PARLAVO.ACT.
struct ActionEntry {
  int enabled = 0;   // 0 or 1
  std::string code;  // the DTMF code
  int type = kActionRemoteControl;
  std::string program;    // type kActionProgram
  std::string arguments;  // type kActionProgram (kept as read for the others)
};

// The keyword of action types 0-4 in the file ("REMOTECONTROL" ...); nullptr
// for a program.
const char* ActionKeyword(int type);

// `text` cut to at most `maxBytes` bytes without splitting a UTF-8 character.
std::string FitField(std::string_view text, size_t maxBytes);

// The entries of a list file in file order: empty lines and lines beginning
// with '#' are skipped. A missing or unreadable file gives no entries.
std::vector<ListEntry> ReadListEntries(const std::string& file, NumberList list);
std::vector<ActionEntry> ReadActionEntries(const std::string& file);

// One line of the file with its newline.
std::string FormatListEntry(const ListEntry& entry, NumberList list);
std::string FormatActionEntry(const ActionEntry& entry);

// Replaces the whole file with the entries in their order; the file is
// written beside and renamed over the old one, so it is never half written.
// False when it could not be written (the old file is then unchanged).
bool WriteListEntries(const std::string& file, const std::vector<ListEntry>& entries, NumberList list);
bool WriteActionEntries(const std::string& file, const std::vector<ActionEntry>& entries);

// Adds the line of one entry at the end of the file (created when missing).
bool AppendListEntry(const std::string& file, const ListEntry& entry, NumberList list);

}  // namespace parlavo::config
