// The sound peer on Qt Multimedia, on machines with or without a sound
// device: Open plays at once, Open("") closes, Stop stops, and none of them
// fails or blocks.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <QCoreApplication>

#include "platform/qt/multimedia_sound_peer.h"
#include "tests/gui/media/media_fixture.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// A short mono 8-bit WAV of silence.
std::string SilentWav() {
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::uint32_t samples = 4000;
  return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
         le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

class SoundTest : public MediaTest {
 protected:
  void SetUp() override { driveC.write("media/sounds/kitab.wav", SilentWav()); }
  const QMediaPlayer& player() { return static_cast<qt::MultimediaSoundPeer*>(mp1.peer())->player(); }
  ui::SoundPlayer& mp1 = addSound("mp1");
};

TEST_F(SoundTest, OpenPlaysTheFileAtOnce) {
  mp1.open("C:\\Media\\Sounds\\KITAB.wav");
  EXPECT_EQ(player().source().toLocalFile().toStdString(), driveC / "media/sounds/kitab.wav");
  // Playing where there is a device; an error, never a hang, where there is none.
  EXPECT_TRUE(WaitUntil([&] {
    return player().playbackState() == QMediaPlayer::PlayingState || player().error() != QMediaPlayer::NoError ||
           player().mediaStatus() == QMediaPlayer::EndOfMedia;
  }));
}

TEST_F(SoundTest, StopAndCloseLeaveThePlayerStoppedAndEmpty) {
  mp1.open("C:\\media\\sounds\\kitab.wav");
  mp1.stop();
  EXPECT_EQ(player().playbackState(), QMediaPlayer::StoppedState);
  mp1.open("");
  EXPECT_EQ(player().playbackState(), QMediaPlayer::StoppedState);
  // The media goes on the next turn of the event loop.
  EXPECT_TRUE(WaitUntil([&] { return player().source().isEmpty(); }));
}

TEST_F(SoundTest, AFileOpenedRightAfterACloseStays) {
  mp1.open("C:\\media\\sounds\\kitab.wav");
  mp1.open("");
  mp1.open("C:\\media\\sounds\\kitab.wav");
  QCoreApplication::processEvents();  // a close left queued would empty it at this turn
  EXPECT_EQ(player().source().toLocalFile().toStdString(), driveC / "media/sounds/kitab.wav");
  mp1.stop();
}

TEST_F(SoundTest, AMissingFileIsSilent) {
  mp1.open("C:\\media\\sounds\\nothing.wav");
  mp1.open("Q:\\sounds\\kitab.wav");  // on no drive
  EXPECT_TRUE(WaitUntil([&] { return player().source().isEmpty(); }));
  mp1.open("C:\\media\\sounds\\kitab.wav");
  mp1.open("C:\\media\\sounds\\nothing.wav");
  WaitUntil([&] { return player().mediaStatus() != QMediaPlayer::LoadingMedia; });
  mp1.stop();
}

// What the backend would open by its path and block on or read outside: a
// FIFO, a link to a file elsewhere, a file past the bound (sparse). None
// reaches it.
TEST_F(SoundTest, AFifoALinkOrAFileTooLargeIsNeverHandedToTheBackend) {
  ASSERT_EQ(mkfifo((driveC / "media/sounds/fifo.wav").c_str(), 0600), 0);
  TempFolder outside;
  outside.write("outside.wav", SilentWav());
  ASSERT_EQ(symlink((outside / "outside.wav").c_str(), (driveC / "media/sounds/link.wav").c_str()), 0);
  driveC.write("media/sounds/huge.wav", SilentWav());
  std::filesystem::resize_file(driveC / "media/sounds/huge.wav", 64ull * 1024 * 1024 + 1);
  for (const char* name : {"fifo.wav", "link.wav", "huge.wav"}) {
    SCOPED_TRACE(name);
    mp1.open("C:\\media\\sounds\\kitab.wav");
    mp1.open(std::string("C:\\media\\sounds\\") + name);
    EXPECT_TRUE(WaitUntil([&] { return player().source().isEmpty(); }));
  }
  mp1.stop();
}

TEST_F(SoundTest, APlayerCanGoWhilePlaying) {
  mp1.open("C:\\media\\sounds\\kitab.wav");
  form.remove(mp1);
  QCoreApplication::processEvents();  // what the gone player left queued runs, without a crash
}

}  // namespace
}  // namespace quenlory::testing
