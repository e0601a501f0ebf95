/*
 * Runs programs as child processes, several side by side, from a single thread. RunJobs fills the
 * free places through `next`, blocks until a child ends, passes its outcome to `ended` and fills
 * the place again. Both callbacks therefore run in turn on the caller's thread and can share data
 * without locks.
 */
#include "PlayPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

extern char** environ;

namespace report {

namespace {

// `pid` is meant for use only when `started` is true. The argument pointers lead into job.argv,
// which must stay unchanged during the call.
JobEnd Spawn(const Job& job, pid_t& pid) {
    JobEnd end;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, job.stdoutFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, job.stderrFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.reserve(job.argv.size() + 1);
    for (const std::string& a : job.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        end.problem = "cannot start " + job.argv[0] + ": " + std::strerror(rc);
        return end;
    }
    end.started = true;
    return end;
}

// Decodes a wait status; WEXITSTATUS is meaningful only after WIFEXITED.
JobEnd Ended(int status) {
    JobEnd end;
    end.started = true;
    if (WIFEXITED(status)) {
        end.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.problem = "the game was stopped by signal " + std::to_string(WTERMSIG(status));
    } else {
        end.problem = "the game ended abnormally";
    }
    return end;
}

}  // namespace

void RunJobs(int jobs, const std::function<bool(Job&, std::size_t&)>& next,
             const std::function<void(std::size_t, const JobEnd&)>& ended) {
    std::map<pid_t, std::size_t> running;
    bool more = true;
    while (true) {
        while (more && static_cast<int>(running.size()) < jobs) {
            Job job;
            std::size_t index = 0;
            if (!next(job, index)) {
                more = false;
                break;
            }
            pid_t pid = 0;
            JobEnd start = Spawn(job, pid);
            if (!start.started) {
                // A job that cannot start is reported at once and takes no place.
                ended(index, start);
                continue;
            }
            running[pid] = index;
        }
        if (running.empty()) return;
        // Waits for our own children only, one at a time.
        int status = 0;
        pid_t pid = -1;
        for (;;) {
            pid = waitpid(-1, &status, 0);
            if (pid > 0 && running.count(pid)) break;
            // A signal can interrupt the wait; it is then simply repeated.
            if (pid < 0 && errno != EINTR) return;  // no children left: nothing to wait for
        }
        const std::size_t index = running[pid];
        running.erase(pid);
        ended(index, Ended(status));
    }
}

}  // namespace report
