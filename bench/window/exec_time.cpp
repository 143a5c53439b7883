// Runs a program once and prints the milliseconds from just before its exec until it has ended
// (its standard output goes to /dev/null), so that a start-up is timed without the overhead of a
// script's own process creation.
//   exec_time PROGRAM [ARG...]
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    clock_gettime(CLOCK_MONOTONIC, &end);
    std::printf("%.3f\n", double(end.tv_sec - start.tv_sec) * 1e3 +
                              double(end.tv_nsec - start.tv_nsec) / 1e6);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
