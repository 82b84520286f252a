// zuq: the tool for the people who make and check courses. It runs the
// courseware's own code, so what it prints is what the courseware does.
#include <iostream>
#include <string>
#include <vector>

#include "tools/zuq/command.h"

namespace {

using quenlory::zuq::Command;

// Gathers the groups into one list, whose order is also the order of the help text.
std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto&& group :
       {quenlory::zuq::IniCommands(), quenlory::zuq::SettingsCommands(), quenlory::zuq::ContentCommands(),
        quenlory::zuq::ShapeCommands(), quenlory::zuq::LessonCommands(), quenlory::zuq::ExerciseCommands(),
        quenlory::zuq::WordCommands(), quenlory::zuq::CourseCommands(), quenlory::zuq::CourseBuildCommands()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

// Joins the words with single spaces, so the words "a" and "b" give "a b".
std::string Words(const Command& c) {
  std::string s;
  for (const auto& w : c.words) s += (s.empty() ? "" : " ") + w;
  return s;
}

void PrintHelp(std::ostream& out, const std::vector<Command>& commands) {
  out << "usage: zuq COMMAND ARGS...\n\n"
         "Host paths name files and folders on this machine; drive C: is the folder\n"
         "QUENLORY_DRIVE_C names (default ~/.local/share/quenlory/drive_c).\n\n"
         "commands:\n"
         "  zuq --version\n      print the version\n";
  for (const auto& c : commands) out << "  zuq " << Words(c) << " " << c.usage << "\n      " << c.summary << "\n";
  out << "\nExit status: 0 done, 1 failed, 2 wrong usage.\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto commands = AllCommands();
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "zuq " << QUENLORY_VERSION << "\n";
    return quenlory::zuq::kOk;
  }
  // Without arguments the help is an error message: it goes to stderr with status 2. When asked
  // for, it goes to stdout with status 0, so it can be piped.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(args.empty() ? std::cerr : std::cout, commands);
    return args.empty() ? quenlory::zuq::kUsage : quenlory::zuq::kOk;
  }
  // The longest command whose words start the arguments.
  const Command* found = nullptr;
  for (const auto& c : commands) {
    // This must come before std::equal, which reads as many arguments as the command has words.
    if (c.words.size() > args.size()) continue;
    if (!std::equal(c.words.begin(), c.words.end(), args.begin())) continue;
    // Only a strictly longer match replaces the one found: with commands "a" and "a b", the
    // arguments "a b x" pick "a b" in whichever order they are listed. The pointer stays good
    // because `commands` is not changed afterwards.
    if (!found || c.words.size() > found->words.size()) found = &c;
  }
  if (!found) {
    // "zuq ini", "zuq pack ...": the usage of that command's subcommands.
    bool group = false;
    for (const auto& c : commands) {
      // One-word commands can be passed over, since one equal to args[0] would have been found
      // above.
      if (c.words.size() < 2 || c.words[0] != args[0]) continue;
      // The heading is printed once, before the first subcommand. The complaint is left out when
      // the group's name stands alone, as no wrong subcommand was given then.
      if (!group) std::cerr << (args.size() == 1 ? "" : "zuq: unknown subcommand of " + args[0] + "\n") << "usage:\n";
      group = true;
      std::cerr << "  zuq " << Words(c) << " " << c.usage << "\n      " << c.summary << "\n";
    }
    if (!group) std::cerr << "zuq: unknown command '" << args[0] << "' (zuq --help lists them)\n";
    return quenlory::zuq::kUsage;
  }
  // The command sees only what follows its own words, so minArgs and maxArgs do not count them:
  // "zuq a b x" with the command "a b" leaves one argument.
  quenlory::zuq::CommandContext context{
      {args.begin() + static_cast<long>(found->words.size()), args.end()}, std::cout, std::cerr};
  if (context.args.size() < found->minArgs || context.args.size() > found->maxArgs) {
    std::cerr << "usage: zuq " << Words(*found) << " " << found->usage << "\n";
    return quenlory::zuq::kUsage;
  }
  // An exception from a command ends as a one-line message and status 1.
  try {
    return found->run(context);
  } catch (const std::exception& e) {
    std::cerr << "zuq: " << e.what() << "\n";
    return quenlory::zuq::kFailed;
  }
}
