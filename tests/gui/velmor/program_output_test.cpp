// What the built programs print: one line and status 1 without a display,
// nothing at all on a normal start.
#include <sys/stat.h>

#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/gui/velmor/installed_course.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

constexpr int kRunsWithinMs = 60000;

struct Finished {
  int status = -1;
  QString output;  // standard output and error together
};

Finished RunWith(const std::string& program, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QString::fromStdString(program), {});
  if (!process.waitForFinished(kRunsWithinMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAll())};
}

struct ProgramCase : Case {
  std::string program;
};

class WithoutADisplay : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(WithoutADisplay, TheProgramSaysSoInOneLineAndEndsWithStatusOne) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  const Finished run = RunWith(GetParam().program, environment);
  EXPECT_EQ(run.status, 1);
  const QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << run.output.toStdString();
  EXPECT_TRUE(lines[0].contains("no display found")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains("xvfb-run")) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, WithoutADisplay,
                         ::testing::Values(ProgramCase{{"Velmor"}, QUENLORY_VELMOR_PROGRAM},
                                           ProgramCase{{"Setup"}, QUENLORY_SETUP_PROGRAM},
                                           ProgramCase{{"Vesk"}, QUENLORY_VESK_PROGRAM}),
                         CaseName());

// The installed courseware started as from its launcher, with a display and
// a session of its own; it ends once its title screen is on the screen, by
// which time its page browser has started the web engine.
TEST(NormalStart, TheCoursewarePrintsNothing) {
  InstalledCourse course;
  PrivateXServer screen;
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  TempFolder session;
  chmod(session.path().c_str(), 0700);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("DISPLAY", QString::fromStdString(screen.display()));
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(session.path()));
  environment.insert("QUENLORY_QUIT_WHEN_SHOWN", "1");
  const Finished run = RunWith(course.hostPath("Velmor.exe"), environment);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.toStdString(), "");
}

}  // namespace
}  // namespace quenlory::testing
