/*
 * Shares numbered runs among forked worker processes and collects their outcomes by index. Each
 * worker plays every jobs-th run and sends each outcome as one line of text through its own pipe;
 * the parent reads the pipes in turn and waits for each worker to end. Encode and Decode must
 * agree on the order and number of the fields. With one job, or when workers cannot be started,
 * runs are played in the calling process.
 */
#include "app/zarvo-run/RunWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace ZarvoRun {

namespace {

using Halvorn::Zarvo::eLevelOutcome;
using Halvorn::Zarvo::ZvLevelCheckError;
using Halvorn::Zarvo::ZvLevelCheckResult;

// "index run outcome tileX tileZ facing seconds frames stars blocks score
// meat-taken meat-placed before-play cant-round eggs-right eggs-wrong
// eggs-untouched reason failure-x failure-z trace-entries", then each trace
// entry as "block path start end x z facing x z facing ended cut hash";
// or "index error what".
std::string Encode(int index, const RunOutcome& outcome) {
  std::ostringstream line;
  // Nine significant digits are enough to read a float back unchanged; the trace below uses
  // seventeen, which does the same for a double.
  line.precision(9);
  line << index;
  if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
    std::string what = fault->what;
    // The parent reads one outcome per line, so a line break inside the message would cut it in
    // two.
    std::replace(what.begin(), what.end(), '\n', ' ');
    line << " error " << what << '\n';
    return line.str();
  }
  const auto& r = std::get<ZvLevelCheckResult>(outcome);
  line << " run " << static_cast<int>(r.outcome) << ' ' << r.tileX << ' ' << r.tileZ << ' ' << r.facing << ' '
       << r.gameSeconds << ' ' << r.frames << ' ' << r.stars << ' ' << r.codingBlockCount << ' ' << r.score << ' '
       << r.meatTaken << ' ' << r.meatPlaced << ' ' << r.secondsBeforePlay << ' ' << r.cantCycleSeconds << ' '
       << r.eggsRight << ' ' << r.eggsWrong << ' ' << r.eggsUntouched << ' ' << static_cast<int>(r.reason) << ' '
       << r.failure.tileX << ' ' << r.failure.tileZ << ' ' << r.trace.size();
  line.precision(17);
  for (const auto& e : r.trace) {
    // Fields are split at blanks, so an empty block name would shift all that follow; a question
    // mark holds its place.
    line << ' ' << (e.block.empty() ? "?" : e.block) << ' ' << e.path << ' ' << e.startSeconds << ' ' << e.endSeconds
         << ' ' << e.start.tileX << ' ' << e.start.tileZ << ' ' << e.start.facing << ' ' << e.end.tileX << ' '
         << e.end.tileZ << ' ' << e.end.facing << ' ' << e.ended << ' ' << e.cut << ' ' << e.hash;
  }
  line << '\n';
  return line.str();
}

// Returns false on a line with missing or unreadable fields and leaves the outcome as it was. The
// index may be set even then.
bool Decode(const std::string& text, int& index, RunOutcome& outcome) {
  std::istringstream line(text);
  std::string kind;
  if (!(line >> index >> kind)) return false;
  if (kind == "error") {
    std::string what;
    // Skips the blank after the kind and takes the rest of the line, as the message can contain
    // blanks.
    std::getline(line >> std::ws, what);
    outcome = ZvLevelCheckError{what};
    return true;
  }
  ZvLevelCheckResult r;
  int played = 0;
  if (!(line >> played >> r.tileX >> r.tileZ >> r.facing >> r.gameSeconds >> r.frames >> r.stars >>
        r.codingBlockCount >> r.score >> r.meatTaken >> r.meatPlaced >> r.secondsBeforePlay >> r.cantCycleSeconds >>
        r.eggsRight >> r.eggsWrong >> r.eggsUntouched)) {
    return false;
  }
  int reason = 0;
  std::size_t entries = 0;
  if (!(line >> reason >> r.failure.tileX >> r.failure.tileZ >> entries)) return false;
  r.reason = static_cast<Halvorn::Zarvo::eFailReason>(reason);
  // The reason is sent once and fills both places that hold it.
  r.failure.reason = r.reason;
  for (std::size_t i = 0; i < entries; ++i) {
    Halvorn::Zarvo::ZvTraceEntry e;
    if (!(line >> e.block >> e.path >> e.startSeconds >> e.endSeconds >> e.start.tileX >> e.start.tileZ >>
          e.start.facing >> e.end.tileX >> e.end.tileZ >> e.end.facing >> e.ended >> e.cut >> e.hash)) {
      return false;
    }
    r.trace.push_back(std::move(e));
  }
  r.outcome = static_cast<eLevelOutcome>(played);
  outcome = r;
  return true;
}

struct Worker {
  pid_t pid = -1;
  FILE* results = nullptr;
};

// A worker playing runs first, first + step, … and writing each to `out`.
[[noreturn]] void Work(int first, int step, int count, int out, const std::function<RunOutcome(int)>& run) {
  // The share is spread by remainder: with 79 runs and 4 workers, worker 0 plays 0, 4, up to 76
  // and worker 3 plays 3, 7, up to 75.
  for (int i = first; i < count; i += step) {
    const std::string line = Encode(i, run(i));
    std::size_t sent = 0;
    while (sent < line.size()) {
      // A write may take only part of the line, so the loop goes on from what was sent.
      ssize_t wrote = write(out, line.data() + sent, line.size() - sent);
      if (wrote <= 0) _exit(1);
      sent += static_cast<std::size_t>(wrote);
    }
  }
  close(out);
  // Ends without the usual exit handlers and without flushing the stdio buffers copied from the
  // parent.
  _exit(0);
}

std::vector<RunOutcome> RunHere(int count, const std::function<RunOutcome(int)>& run) {
  std::vector<RunOutcome> outcomes;
  for (int i = 0; i < count; ++i) outcomes.push_back(run(i));
  return outcomes;
}

} // namespace

std::vector<RunOutcome> RunInWorkers(int count, int jobs, const std::function<RunOutcome(int)>& run) {
  // No more workers than runs; a count of zero also ends up in the plain loop below and gives an
  // empty list.
  jobs = std::min(jobs, count);
  if (jobs <= 1) return RunHere(count, run);
  // Text still in the buffers at the fork would be copied into each child and could be printed
  // more than once.
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) break;
    pid_t pid = fork();
    if (pid < 0) {
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      break;
    }
    if (pid == 0) {
      close(pipeEnds[0]);
      // The child inherits the read ends of earlier pipes. Closing them leaves the parent as the
      // only reader, so an earlier worker notices if the parent is gone.
      for (const Worker& earlier : workers) std::fclose(earlier.results);
      Work(w, jobs, count, pipeEnds[1], run);
    }
    // The parent must give up its write end, or reading would never reach the end of the pipe
    // after the worker finishes.
    close(pipeEnds[1]);
    workers.push_back({pid, fdopen(pipeEnds[0], "r")});
  }
  // Every slot starts as an error, so a run whose line never arrives reports that instead of an
  // empty result.
  std::vector<RunOutcome> outcomes(static_cast<std::size_t>(count),
                                   ZvLevelCheckError{"a worker of the check stopped before its run"});
  std::vector<bool> received(static_cast<std::size_t>(count), false);
  for (Worker& worker : workers) {
    // A run's line carries its trace: as long as the run needs.
    char* buffer = nullptr;
    std::size_t capacity = 0;
    // Workers are read one after another. A later one may pause on a full pipe until its turn,
    // which holds up nobody else as workers don't wait for each other.
    while (worker.results && getline(&buffer, &capacity, worker.results) > 0) {
      int index = -1;
      RunOutcome outcome;
      // The index comes from the line, so it is checked against the range before it is used as a
      // position.
      if (Decode(buffer, index, outcome) && index >= 0 && index < count) {
        outcomes[static_cast<std::size_t>(index)] = outcome;
        received[static_cast<std::size_t>(index)] = true;
      }
    }
    std::free(buffer);
    if (worker.results) std::fclose(worker.results);
    int status = 0;
    // Collects the ended process so that it doesn't linger in the process table.
    waitpid(worker.pid, &status, 0);
  }
  // Runs no worker gave back (none could start, or one stopped) play here.
  for (int i = 0; i < count; ++i) {
    // Only the shares of workers that never started are played here: with 4 jobs and 2 workers,
    // the runs whose index leaves remainder 2 or 3. A run lost by a worker that did start keeps
    // its error.
    if (!received[static_cast<std::size_t>(i)] && workers.size() < static_cast<std::size_t>(jobs) &&
        i % jobs >= static_cast<int>(workers.size())) {
      outcomes[static_cast<std::size_t>(i)] = run(i);
    }
  }
  return outcomes;
}

} // namespace ZarvoRun
