#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The generator is built beside the tests: <build>/tools/qrv_assetgen next to <build>/tests.
fs::path BuildFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace

// The committed data must be exactly what the generators make: running them again into an empty folder
// gives every file with the same bytes.
TEST(AssetGenTest, RegeneratingReproducesEveryCommittedFile)
{
    const fs::path build = BuildFolder();
    const fs::path tool = build / "tools" / "qrv_assetgen";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const fs::path output = build / "regenerated_bin";
    fs::remove_all(output);
    ASSERT_EQ(std::system((tool.string() + " " + output.string()).c_str()), 0);

    int compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(output))
    {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), output);
        const fs::path committed = fs::path("bin") / relative;
        ASSERT_TRUE(fs::exists(committed)) << committed << " is generated but not committed";
        EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(committed)) << committed << " differs from the generator's output";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// A question or a mistyped option gets the usage line; nothing is written, in the working folder or
// anywhere else.
TEST(AssetGenTest, AnOptionGetsTheUsageLineAndWritesNothing)
{
    const fs::path tool = BuildFolder() / "tools" / "qrv_assetgen";
    const fs::path folder = BuildFolder() / "assetgen_options";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const struct
    {
        const char* arguments;
        int status;
    } cases[] = {{"--help", 0}, {"-h", 0}, {"--out", 2}, {"one two", 2}};
    for (const auto& c : cases)
    {
        const fs::path said = folder / "said.txt";
        const std::string command =
            "cd " + folder.string() + " && " + tool.string() + " " + c.arguments + " > said.txt 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
        EXPECT_NE(ReadAll(said).find("usage: qrv_assetgen"), std::string::npos) << c.arguments;
        fs::remove(said);
        EXPECT_TRUE(fs::is_empty(folder)) << c.arguments;
    }
    fs::remove_all(folder);
}
