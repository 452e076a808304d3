/*
 * Runs the project's own scripts in a scratch copy, with a tiny CMake project in place of the real
 * sources and fake tools ahead of the real ones on the PATH. Each test writes main.cpp and chooses
 * how the formatter answers. It then checks that what stops the strict run leaves the everyday
 * commands working.
 */
#include "tests/rig/scratch_directory.h"

using testing::HasSubstr;

namespace {

// The real scripts and presets, around a project of one file.
class commands : public scratch_test {
protected:
    commands()
    {
        shell("cd " + shell_quoted(PLENDA_SOURCE_DIR) + " && cp -r run test .ci scripts CMakePresets.json " +
              shell_quoted(directory()));
        // The executable lands in disk/ below the build directory, which is therefore made at
        // configure time, before the linker writes there.
        write_bytes("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\n"
                                      "project(small LANGUAGES CXX)\n"
                                      "add_executable(suite main.cpp)\n"
                                      "set_target_properties(suite PROPERTIES OUTPUT_NAME disk/bwlinst)\n"
                                      "file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/disk)\n"
                                      "enable_testing()\n"
                                      "add_test(NAME runs COMMAND suite)\n");
        shell("mkdir tools");
        write_script("tools/dpkg-query", "printf installed");
    }

    static void use_formatter(const std::string& version, bool agrees)
    {
        // Any call other than --version only reports agreement: with agrees false it exits with 1.
        write_script("tools/clang-format", "test \"$1\" = --version && exec echo clang-format version " +
                                               version + "\nexit " + (agrees ? "0" : "1"));
    }

    static command_result run(const std::string& command)
    {
        return shell("PATH=\"$PWD/tools:$PATH\" " + command);
    }
};

TEST_F(commands, a_warning_stops_only_the_strict_run)
{
    write_bytes("main.cpp", "[[deprecated]] void old() {}\nint main() { old(); }\n");
    use_formatter("14.0.6", true);
    const command_result strict = run(".ci/run");
    EXPECT_NE(strict.exit_code, 0);
    EXPECT_THAT(strict.output, HasSubstr("deprecated"));

    // The result of this strict run is not checked; the plain commands after it must succeed in
    // the same directory.
    run("./test --strict release");
    EXPECT_EQ(run("./run install").exit_code, 0);
    EXPECT_EQ(run("./test").exit_code, 0);
}

TEST_F(commands, a_formatter_stops_only_the_strict_run)
{
    write_bytes("main.cpp", "int main() {}\n");
    use_formatter("14.0.6", false);
    EXPECT_NE(run(".ci/run").exit_code, 0);
    EXPECT_EQ(run("./test release").exit_code, 0);

    // The formatter would still disagree, but with this version the run must say that it skips the
    // check, and pass.
    use_formatter("19.1.7", false);
    const command_result result = run("./test release");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_THAT(result.output, testing::StartsWith("The formatting is not checked"));
}

} // namespace
