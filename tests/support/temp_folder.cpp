/*
 * Creates a uniquely named folder below the system's temporary path, resolves the file helpers'
 * relative names against it, and deletes it with its content on destruction. Failures to create,
 * write or open a file are thrown as std::runtime_error or a filesystem error, while the
 * destructor ignores its errors.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quenlory::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quenlory-test-XXXXXX").string();
  // mkdtemp replaces the X characters in the string itself, so pattern holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error code overloads keep the destructor from throwing. Each folder gets its owner rights
  // back before the iterator steps into it, which it could not do otherwise.
  std::error_code ec;
  // Read-only files and folders made by a test must not survive it.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
  const fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string TempFolder::read(const std::string& relative) const {
  std::ifstream in(fs::path(path_) / relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + relative);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFolder::makeFolder(const std::string& relative) const { fs::create_directories(fs::path(path_) / relative); }

bool TempFolder::exists(const std::string& relative) const { return fs::exists(fs::path(path_) / relative); }

}  // namespace quenlory::testing
