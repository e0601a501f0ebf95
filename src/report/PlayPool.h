#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace report {

// One program run: its arguments (no shell is involved) and the files its stdout
// and stderr go to.
struct Job {
    std::vector<std::string> argv;  // argv[0] is the program's path
    std::filesystem::path stdoutFile, stderrFile;
};

// How a job ended: the exit status, or the problem that stopped it.
struct JobEnd {
    bool started = false;
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string problem;  // why it did not start or exit normally
};

// Runs jobs as child processes, at most `jobs` at a time. `next` gives the next job
// (false when there are no more; it may decide from the jobs already ended);
// `ended` is called once per job, in the order they end, with the index `next`
// gave it.
void RunJobs(int jobs, const std::function<bool(Job&, std::size_t&)>& next,
             const std::function<void(std::size_t, const JobEnd&)>& ended);

}  // namespace report
