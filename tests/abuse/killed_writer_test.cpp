/*
 * Checks that a process killed while inside replace_file leaves a whole file. A child rewrites one
 * file without pause, and the parent kills it after a longer delay each round.
 */
#include "platform/dos/files.h"
#include "tests/rig/scratch_directory.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using killed_writer = scratch_test;

// Settings, prices, the printer database and the batch files are all written by this one function.
TEST_F(killed_writer, leaves_the_old_file_or_the_new_one)
{
    // The versions differ in both length and letter, so a cut or mixed file matches neither.
    const std::string versions[]{std::string(1 << 20, 'a'), std::string(1 << 21, 'b')};
    write_bytes("data", versions[0]);
    for (int delay = 0; delay < 30000; delay += 1000) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int turn = 1; replace_file("data", versions[turn % 2]); ++turn) {
            }
            // Reached only if a replacement fails; the child then exits by itself and WIFSIGNALED
            // fails the test.
            _exit(1);
        }
        usleep(delay);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string left = bytes_of("data");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
    }
}

} // namespace
