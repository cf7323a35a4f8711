#pragma once
// Services of the operating system that the engine uses for effects outside
// the program: starting programs, process priority, the PC speaker and a
// restart of the computer. One replaceable unit, so tests can record what
// would have happened instead of beeping or restarting the machine.

#include <string>
#include <vector>

namespace parlavo::os {

enum class PriorityClass { Idle, Normal, High, RealTime };

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Starts `program` with `arguments` as its argument vector (argv[1..]),
  // never through a shell, without waiting; failures are ignored.
  virtual void StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  virtual void SetPriority(PriorityClass priority) = 0;
  virtual void SpeakerBeep(int frequencyHz, int durationMs) = 0;
  virtual void RestartComputer() = 0;
};

// The services in force: the real ones unless a test installed others.
SystemServices& Services();
// Installs `services` (not owned); nullptr restores the real ones.
void SetServices(SystemServices* services);

// Splits an argument text into words at blanks; double quotes group blanks
// into a word and are removed. Nothing is evaluated: no variables, globs or
// command substitution.
std::vector<std::string> SplitArguments(const std::string& text);

// Starts a program, document or command with an argument text (split by
// SplitArguments). Result ignored, as for the Windows shell's "execute".
void RunProgram(const std::string& program, const std::string& arguments);

}  // namespace parlavo::os
