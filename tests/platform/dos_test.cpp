/*
 * Checks the layer that gives the programs DOS behaviour on a host file system: names in any case,
 * drive letters, text files, batch files and exit codes. Each test works in its own scratch
 * directory, which also serves as drive C:. Listing that directory at the end shows whether a call
 * left temporary or wrongly named files behind.
 */
#include "platform/dos/files.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/paths.h"
#include "platform/dos/programs.h"
#include "tests/rig/scratch_directory.h"

using testing::ElementsAre;

namespace {

using dos = scratch_test;

TEST_F(dos, files_are_found_in_any_case_and_keep_name_permissions_and_links)
{
    // The write has to go through the link: the target keeps mode 640 and gets the three new
    // bytes, and the link keeps its spelling.
    shell("echo old > real; chmod 640 real; ln -s real ZevDset.kpl");
    ASSERT_TRUE(replace_file("ZEVDSET.KPL", "new"));
    EXPECT_EQ(read_file("zevdset.kpl"), "new");
    EXPECT_THAT(files_in("."), ElementsAre("ZevDset.kpl", "real"));
    EXPECT_EQ(shell("stat -c '%a %s' real").output, "640 3\n");
}

TEST_F(dos, a_failed_write_leaves_the_old_file_and_nothing_else)
{
    write_bytes("data", "old");
    {
        // The limit of 10 bytes lies below the 100 written and holds only inside this block, so
        // the later failures have other causes.
        const disk_full_after full{10};
        EXPECT_FALSE(replace_file("data", std::string(100, 'x')));
    }
    EXPECT_FALSE(create_new_file("data", "new"));
    make_read_only("data");
    EXPECT_FALSE(replace_file("data", "new"));
    EXPECT_FALSE(replace_file("Q:\\data", "new"));
    EXPECT_EQ(bytes_of("data"), "old");
    EXPECT_THAT(files_in("."), ElementsAre("data"));
    EXPECT_FALSE(read_file("."));
}

TEST_F(dos, text_mode_reads_both_line_ends_and_splits_long_lines)
{
    // With a limit of 5, "too long" becomes "too l" and "ong". Byte 1A ends the text, so "lost" is
    // not read.
    write_bytes("text", "one\r\n\ntoo long\nlast\x1a\nlost");
    EXPECT_THAT(*read_text_lines("text", 5), ElementsAre("one", "", "too l", "ong", "last"));
}

TEST_F(dos, drives_are_directories)
{
    shell("mkdir -p 'd drive/Bwl'");
    setenv("DRIVE_D", (directory() + "/d drive").c_str(), 1);
    // Existing parts take the spelling found on disk, here "Bwl"; a part that does not exist yet
    // keeps the one given.
    EXPECT_EQ(host_path("d:\\BWL\\New.pdb"), directory() + "/d drive/Bwl/New.pdb");
    EXPECT_EQ(host_path("\\SLATE\\SLATE.PDB"), directory() + "/SLATE/SLATE.PDB");
    EXPECT_EQ(host_path(directory() + "/D DRIVE"), directory() + "/d drive");
    EXPECT_GT(drive_free_bytes('C').value_or(0), 0U);
    EXPECT_FALSE(drive_free_bytes('E'));
}

TEST_F(dos, the_interpreter_runs_batch_files_without_a_shell)
{
    write_script("tool", R"(echo "$SL_PDB|$1|$2"; echo complaint >&2; exit 3)");
    write_bytes("gone", "");
    // The parentheses, the semicolon and the star would mean something to a shell but must arrive
    // as plain arguments. The result 3 is the tool's, unchanged by the empty line after it.
    write_bytes("go.bat", "set sl_pdb=C:\\BWL\r\ndel GONE\r\nTOOL.exe $(x); * > out\r\n\r\n");
    EXPECT_EQ(run_batch_file("GO.BAT", last_program::runs_as_child), 3);
    EXPECT_EQ(bytes_of("out"), "C:\\BWL|$(x);|*\n");

    // NUL discards the output and must not appear as a file; the error text goes to the file named
    // second.
    EXPECT_EQ(run_command("tool > NUL", "errors"), 3);
    EXPECT_EQ(bytes_of("errors"), "complaint\n");
    EXPECT_THAT(files_in("."), ElementsAre("errors", "go.bat", "out", "tool"));
    EXPECT_EQ(run_command("no_such_program"), PROGRAM_NOT_STARTED);
}

} // namespace
