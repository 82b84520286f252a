// Content access against baselines in the same run:
// - deciphering a page buffer against memcpy of the same bytes;
// - extracting the last member of a 20000-member pack archive, with the
//   index cold and warm, against `unzip -p` of that member from a zip of the
//   same files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/page_cipher.h"
#include "velmor/formats/pack_archive.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace {

using namespace quenlory;

std::vector<std::uint8_t> RandomBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::mt19937 random(1);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

void BM_MemcpyBaseline(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::vector<std::uint8_t> source = RandomBytes(size);
  std::vector<std::uint8_t> target(size);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), size);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_Decipher(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> bytes = RandomBytes(size);
  const formats::CipherKey key = formats::MakeCipherKey("Kx7Vq2M", "", "~");
  for (auto _ : state) {
    formats::CryptBytes(bytes.data(), size, key, false);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(BM_MemcpyBaseline)->Arg(64 << 10)->Arg(4 << 20);
BENCHMARK(BM_Decipher)->Arg(64 << 10)->Arg(4 << 20);

constexpr int kMembers = 20000;
constexpr std::uint8_t kShift = 77;

std::string MemberName(int i) { return "w" + std::to_string(100000 + i) + ".wav"; }

// A drive C holding "Data\S" (the pack archive) and "all.zip" (the same
// files zipped), made once for the whole run.
struct Archives {
  Archives() : files(platform::posix::DriveMap{drive.path()}), fakes(files), program(fakes.platform) {
    std::mt19937 random(2);
    std::vector<formats::PackMember> members;
    drive.makeFolder("loose");
    for (int i = 0; i < kMembers; ++i) {
      std::string contents(200 + random() % 4000, '\0');
      for (char& c : contents) c = static_cast<char>(random());
      drive.write("loose/" + MemberName(i), contents);
      members.push_back({MemberName(i), std::move(contents)});
    }
    drive.write("Data/S", formats::WritePack(members, {.shift = kShift}));
    program.state.PackShift = kShift;
    const std::string zip = "cd '" + drive.path() + "/loose' && zip -q -0 -X ../all.zip *";
    if (std::system(zip.c_str()) != 0) std::abort();
  }
  testing::TempFolder drive;
  platform::posix::PosixFileSystem files;
  fake::FakeServices fakes;
  velmor::Program program;
};

Archives& TheArchives() {
  static Archives archives;
  return archives;
}

// As the courseware's pack mode fetches a member: into its temporary cache,
// which the exit empties, so the file is not forced to the disk.
void Extract(benchmark::State& state, bool warm) {
  Archives& a = TheArchives();
  const std::string last = MemberName(kMembers - 1);
  velmor::ContentAccess access = velmor::ContentAccessOf(a.program);
  for (auto _ : state) {
    if (!warm) a.program.PackIndexes = {};
    if (velmor::ExtractFromPack(access, "C:\\Data\\S", last, "C:\\out.wav", velmor::FileUse::Scratch) !=
        velmor::kPackFound)
      state.SkipWithError("not found");
  }
}

void BM_ExtractLastCold(benchmark::State& state) { Extract(state, false); }
void BM_ExtractLastWarm(benchmark::State& state) { Extract(state, true); }

void BM_UnzipLastBaseline(benchmark::State& state) {
  Archives& a = TheArchives();
  const std::string command = "unzip -p '" + a.drive.path() + "/all.zip' " + MemberName(kMembers - 1) + " > '" +
                              a.drive.path() + "/unzipped.wav'";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
}

// Wall time: unzip runs in a child process, whose CPU time is not counted.
BENCHMARK(BM_UnzipLastBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ExtractLastCold)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ExtractLastWarm)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
