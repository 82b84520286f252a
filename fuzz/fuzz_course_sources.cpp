// The readable course's sources as zuq course build reads them: the course
// file, the words and sentences tables, a page's exercise in its short form
// and the pictures list, in a course folder of their own, through the
// build's reading stage (no sound is spoken, nothing is written). The input
// holds the files one after another, each after a line "== NAME" (NAME one
// of the files below), and may give a static file that is a link ("==
// cd/Data/linked.css", its target the first line). The folder holding the
// course is watched: the reading stage writes nothing, and a plan without
// faults is only of paths inside the CD, of pictures by link name, and
// reads a link only where it stays inside the course.
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zuq/course_plan.h"
#include "tools/zuq/source_paths.h"

namespace {

namespace fs = std::filesystem;
using quenlory::zuq::IsLinkName;
using quenlory::zuq::NamesPathInCourse;

// The files an input can give; any other name is left out.
const char* const kFiles[] = {"course.toml",        "words.tsv",     "sentences.tsv", "pages/l1p1.exercise.toml",
                              "media/pictures.txt", "pages/l1p1.htm"};

// A folder holding the course ("src") and a file beside it, made once and
// removed at the end of the run.
struct Folder {
  Folder() {
    std::string name = (fs::temp_directory_path() / "fuzz_course_sources.XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    path = name;
    std::ofstream(path / "beside.txt") << "outside the course\n";
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

const fs::path& Root() {
  static const Folder root;
  return root.path;
}

void Write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every entry under `root` with its size and change time.
std::map<std::string, std::string> Listing(const fs::path& root) {
  std::map<std::string, std::string> listing;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (lstat(it->path().c_str(), &st) != 0) continue;
    listing[it->path().string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                                   std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_mode);
  }
  return listing;
}

// The input's files by name.
std::map<std::string, std::string_view> Files(std::string_view input) {
  std::map<std::string, std::string_view> files;
  std::string name;
  std::size_t start = 0;
  auto close = [&](std::size_t end) {
    if (!name.empty()) files[name] = input.substr(start, end - start);
  };
  for (std::size_t at = 0; at <= input.size();) {
    const std::size_t next = input.find("== ", at);
    if (next == std::string_view::npos) break;
    if (next != 0 && input[next - 1] != '\n') {
      at = next + 1;
      continue;
    }
    const std::size_t lineEnd = std::min(input.find('\n', next), input.size());
    close(next);
    name = std::string(input.substr(next + 3, lineEnd - next - 3));
    start = std::min(lineEnd + 1, input.size());
    at = lineEnd;
  }
  close(input.size());
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path src = Root() / "src";
  std::error_code ec;
  fs::remove_all(src, ec);
  const std::map<std::string, std::string_view> given =
      Files(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const char* file : kFiles)
    if (const auto f = given.find(file); f != given.end()) Write(src / file, f->second);
  // What the build needs besides: the drawing scripts and a static file.
  Write(Root() / "drawers/draw_pictures.py", "");
  Write(Root() / "drawers/draw_window_pictures.py", "");
  Write(src / "cd/Data/lesson.css", "body {}\n");
  const auto link = given.find("cd/Data/linked.css");
  if (link != given.end()) {
    const std::string_view target = link->second.substr(0, link->second.find('\n'));
    if (!target.empty() && target.find('\0') == std::string_view::npos)
      fs::create_symlink(std::string(target), src / "cd/Data/linked.css", ec);
  }

  const auto before = Listing(Root());
  std::vector<quenlory::zuq::SourceError> errors;
  const auto plan = quenlory::zuq::PlanCourse(src.string(), (Root() / "drawers").string(), errors);
  if (Listing(Root()) != before) std::abort();  // the reading stage wrote
  if (!plan || !errors.empty()) return 0;
  for (const auto& [path, file] : plan->files)
    if (!NamesPathInCourse(path)) std::abort();
  for (std::size_t at = 0; at < plan->pictures.size();) {
    const std::size_t end = plan->pictures.find('\n', at);
    const std::string line = plan->pictures.substr(at, end - at);
    if (!IsLinkName(line.substr(0, line.find(' ')))) std::abort();
    at = end == std::string::npos ? plan->pictures.size() : end + 1;
  }
  if (plan->files.count("Data/linked.css") && plan->course.staticFolder == "cd") {
    const fs::path target = fs::canonical(src / "cd/Data/linked.css", ec);
    const fs::path inside = fs::canonical(src, ec);
    if (std::mismatch(inside.begin(), inside.end(), target.begin(), target.end()).first != inside.end()) std::abort();
  }
  return 0;
}
