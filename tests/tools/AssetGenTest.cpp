#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace
{

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

// The committed data must be exactly what the generators make: running them again into an empty folder
// gives every file with the same bytes.
TEST(AssetGenTest, RegeneratingReproducesEveryCommittedFile)
{
    // The generator is built beside the tests: <build>/tools/qrv_assetgen next to <build>/tests.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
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
