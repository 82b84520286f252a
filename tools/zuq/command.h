// One zuq subcommand: its words, its usage line, and what it does.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quenlory::zuq {

struct CommandContext {
  std::vector<std::string> args;  // the words after the subcommand's own
  std::ostream& out;
  std::ostream& err;
};

// Exit codes of every subcommand.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Command {
  std::vector<std::string> words;  // {"ini", "read"}
  std::string usage;               // "FILE SECTION KEY"
  std::string summary;
  int (*run)(CommandContext&);
  std::size_t minArgs;
  std::size_t maxArgs;
};

// The subcommands, by module.
std::vector<Command> IniCommands();
std::vector<Command> SettingsCommands();
std::vector<Command> ContentCommands();
std::vector<Command> ShapeCommands();
std::vector<Command> LessonCommands();
std::vector<Command> ExerciseCommands();
std::vector<Command> WordCommands();
std::vector<Command> CourseCommands();
std::vector<Command> CourseBuildCommands();

}  // namespace quenlory::zuq
