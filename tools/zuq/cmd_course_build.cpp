// zuq course build SRC OUT: a readable course (course.toml, words.tsv,
// sentences.tsv, pages/, its static folder) made into the CD folder OUT. The
// record "OUT.zuq-build" says what each output is made from and holds; a build
// remakes only outputs whose sources changed or that OUT no longer holds so, in a
// staging copy that replaces OUT only on success. Reads only SRC; writes only OUT,
// its record and staging folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/zuq/build_packs.h"
#include "tools/zuq/build_record.h"
#include "tools/zuq/build_speech.h"
#include "tools/zuq/build_staging.h"
#include "tools/zuq/build_steps.h"
#include "tools/zuq/command.h"
#include "tools/zuq/course_plan.h"
#include "tools/zuq/drawers.h"
#include "tools/zuq/fresh_files.h"
#include "tools/zuq/options.h"

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;

// One build from plan to finished CD. `run` plans the course and stops on source errors; `build`
// compares the plan with the old record, remakes what differs in the staging copy and puts that in
// place. `old_`, `trusted_` and `scratch_` belong to that single build, so an object serves for
// one run only.
class CourseBuild {
 public:
  CourseBuild(std::string src, std::string out, std::string drawers, std::ostream& log, std::ostream& err)
      : src_(std::move(src)),
        out_(fs::absolute(out).lexically_normal()),
        drawers_(std::move(drawers)),
        log_(log),
        err_(err) {
    // With a trailing slash, as in /x/cd/, the file name is empty. Dropping it makes the record
    // /x/cd.zuq-build; otherwise it would lie inside OUT as /x/cd/.zuq-build.
    if (out_.filename().empty()) out_ = out_.parent_path();
  }

  int run() {
    std::vector<SourceError> errors;
    std::optional<CoursePlan> plan = PlanCourse(src_, drawers_, errors);
    // Every source error is printed before giving up. The plan is only used when the list is
    // empty.
    if (!errors.empty()) {
      for (const SourceError& e : errors)
        err_ << e.file << (e.line > 0 ? ":" + std::to_string(e.line) : "") << ": "
             << (e.field.empty() ? "" : e.field + ": ") << e.why << "\n";
      err_ << "zuq: course build: " << errors.size() << (errors.size() == 1 ? " error" : " errors") << "; "
           << out_.string() << " is left as it was\n";
      return kFailed;
    }
    plan_ = std::move(*plan);
    return build();
  }

 private:
  fs::path recordPath() const { return out_.string() + ".zuq-build"; }

  // True when OUT holds at `path` the bytes the old record says it does.
  bool holds(const std::string& path) {
    // Each answer is kept, because steps and archives may ask about the same path again and a
    // fingerprint means reading the file. Answers describe OUT before it is replaced, so they
    // can't be used after PutInPlace. A path the record doesn't know is not held.
    const auto known = trusted_.find(path);
    if (known != trusted_.end()) return known->second;
    const auto recorded = old_.holds.find(path);
    const bool same = recorded != old_.holds.end() && HeldFingerprint(out_, path) == recorded->second;
    trusted_[path] = same;
    return same;
  }

  int build() {
    RemoveLeftovers(out_);
    old_ = ReadBuildRecord(recordPath());
    BuildRecord now;
    std::set<std::string> changed;
    // A file is made again when it is new, when its sources changed, or when OUT no longer holds
    // the recorded bytes. The third case restores a file that was edited or deleted by hand.
    for (const auto& [path, o] : plan_.files) {
      now.files[path] = o.fingerprint;
      const auto was = old_.files.find(path);
      if (was == old_.files.end() || was->second != o.fingerprint || !holds(path)) changed.insert(path);
    }
    std::vector<const PlannedStep*> steps;
    for (const PlannedStep& s : plan_.steps) {
      const auto was = old_.steps.find(s.name);
      // A step is redone as a whole if one of its files isn't held. A step that stays carries its
      // old entry over, as the archive plan and the list of made files below need the files it
      // names.
      bool same = was != old_.steps.end() && was->second.fingerprint == s.fingerprint;
      if (same)
        for (const std::string& f : was->second.files) same = same && holds(f);
      if (same)
        now.steps[s.name] = was->second;
      else
        steps.push_back(&s);
    }
    // Also enters the archives into now.files, so it must come before the search for obsolete
    // files, which would otherwise take each old archive for one.
    const bool packsSame = packsUpToDate(now);
    bool obsolete = false;
    for (const auto& [path, fp] : old_.files) obsolete |= !now.files.count(path);
    if (changed.empty() && steps.empty() && !obsolete && packsSame) {
      log_ << "zuq: course build: " << out_.string() << " is up to date\n";
      return kOk;
    }

    const std::optional<fs::path> scratch = MakeScratch(out_);
    if (!scratch) return fail("cannot make a staging folder beside " + out_.string());
    // From here on `fail` has a folder to remove.
    scratch_ = *scratch;
    const fs::path stage = scratch_ / "cd";
    // Starts from a copy of OUT, so unchanged files need no work and OUT itself stays untouched
    // while the build can still fail.
    if (!CopyForStaging(out_, stage)) return fail("cannot make the staging folder " + stage.string());
    int spoken = 0;
    for (const std::string& path : changed) {
      const PlannedFile& o = plan_.files.at(path);
      if (o.bytes) {
        if (!WriteFresh(stage / path, *o.bytes)) return fail("cannot write " + path);
      } else {
        if (!SpeakInto(stage / path, o.speak, scratch_ / "text", err_)) return fail("cannot speak " + path);
        ++spoken;
      }
    }
    for (const PlannedStep* s : steps) {
      std::vector<std::string> made;
      if (!RunDrawingStep(*s, plan_.pictures, scratch_ / "step", stage, made, err_))
        return fail("the step '" + s->name + "' failed");
      // Entered only after the step succeeded, with the files it really made; writePacks plans
      // from these entries.
      now.steps[s->name] = {s->fingerprint, made};
    }
    // Comes after files and steps, since archives are packed from the staged results.
    const int packs = writePacks(stage, now);
    if (packs < 0) return fail("cannot write a pack archive");
    // What the last build made and this one does not: gone from the CD.
    std::set<std::string> made;
    for (const auto& [path, fp] : now.files) made.insert(path);
    for (const auto& [name, step] : now.steps) made.insert(step.files.begin(), step.files.end());
    // Compared with everything made, not entry by entry, so a file that moved from one step to
    // another stays.
    std::set<std::string> gone;
    for (const auto& [path, fp] : old_.files)
      if (!made.count(path)) gone.insert(path);
    for (const auto& [name, step] : old_.steps)
      for (const std::string& path : step.files)
        if (!made.count(path)) gone.insert(path);
    std::error_code ec;
    for (const std::string& path : gone) fs::remove(stage / path, ec);
    // Taken from the finished stage, for the next build to compare OUT with. A file that gives no
    // fingerprint gets no entry and so is made again next time.
    for (const std::string& path : made)
      if (const std::optional<std::string> fp = HeldFingerprint(stage, path)) now.holds[path] = *fp;

    // Until OUT is the new CD the record names both CDs' files, so a kill in between
    // leaves nothing a later build does not know of.
    if (!WriteBuildRecord(recordPath(), RecordOfBoth(now, old_))) return fail("cannot write " + recordPath().string());
    // PutInPlace answers with the reason it failed, or an empty string on success.
    if (const std::string why = PutInPlace(stage, out_); !why.empty()) return fail(why);
    // OUT is already the new CD, so a failure here is only a warning; the record of both CDs stays
    // and still names its files.
    if (!WriteBuildRecord(recordPath(), now)) err_ << "zuq: cannot write " << recordPath().string() << "\n";
    fs::remove_all(scratch_, ec);
    log_ << "zuq: course build: " << changed.size() << " files written (" << spoken << " sounds spoken), "
         << steps.size() << " drawing steps run, " << packs << " archives packed, " << gone.size()
         << " files removed, into " << out_.string() << "\n";
    return kOk;
  }

  // Every failure after planning ends here. `scratch_` is empty until the staging folder exists,
  // and then there is nothing to remove.
  int fail(const std::string& why) {
    std::error_code ec;
    if (!scratch_.empty()) fs::remove_all(scratch_, ec);
    err_ << "zuq: course build: " << why << "; " << out_.string() << " is left as it was\n";
    return kFailed;
  }

  // True when OUT holds the archive as the record says, made of these members.
  bool packHeld(const std::string& archive, const std::string& fp) {
    const auto was = old_.files.find(archive);
    return was != old_.files.end() && was->second == fp && holds(archive);
  }

  // Goes through all archives without stopping at the first stale one, because each needs its
  // fingerprint in now.files.
  bool packsUpToDate(BuildRecord& now) {
    bool same = true;
    for (const auto& [archive, members] : PlanPacks(now, plan_.translationFolders)) {
      const std::string fp = PackFingerprint(members, plan_.course.packShift);
      now.files[archive] = fp;
      same = packHeld(archive, fp) && same;
    }
    return same;
  }

  // Plans the archives again, since the drawing steps run in between may have added members.
  // Returns how many were written, or -1 on failure, as 0 is a normal result.
  int writePacks(const fs::path& stage, BuildRecord& now) {
    const auto shift = static_cast<std::uint8_t>(plan_.course.packShift);
    int written = 0;
    for (const auto& [archive, members] : PlanPacks(now, plan_.translationFolders)) {
      const std::string fp = PackFingerprint(members, plan_.course.packShift);
      now.files[archive] = fp;
      // An archive that is held came into the stage with the copy of OUT.
      if (packHeld(archive, fp)) continue;
      if (!WriteStagedPack(stage, archive, members, shift)) return -1;
      ++written;
    }
    return written;
  }

  std::string src_;
  fs::path out_;
  std::string drawers_;
  std::ostream& log_;
  std::ostream& err_;
  CoursePlan plan_;
  BuildRecord old_;
  std::map<std::string, bool> trusted_;  // path -> OUT holds it as recorded
  fs::path scratch_;
};

int CourseBuildCommand(CommandContext& c) {
  const std::optional<Options> o = ParseOptions(c, {"--drawers"}, {});
  if (!o) return kUsage;
  // The table's limits count options too, so SRC OUT EXTRA, three arguments, passes them and is
  // caught here.
  if (o->positional.size() != 2) {
    c.err << "zuq: course build takes SRC and OUT\n";
    return kUsage;
  }
  const std::string drawers = o->has("--drawers") ? o->values.at("--drawers") : OwnDrawersFolder();
  return CourseBuild(o->positional[0], o->positional[1], drawers, c.out, c.err).run();
}

}  // namespace

std::vector<Command> CourseBuildCommands() {
  // At most 4 arguments: SRC, OUT, --drawers and its folder.
  return {{{"course", "build"},
           "SRC OUT [--drawers DIR]",
           "build the course CD folder OUT from the readable course in SRC (course.toml, words.tsv,\n"
           "      sentences.tsv, pages/, media/pictures.txt and the static folder); only what changed is\n"
           "      made again, and OUT is replaced only when the whole build succeeds. The pictures are\n"
           "      drawn by zuq's own drawers, or by draw_pictures.py and draw_window_pictures.py in DIR",
           CourseBuildCommand,
           2,
           4}};
}

}  // namespace quenlory::zuq
