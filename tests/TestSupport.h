#pragma once
// Helpers every test folder shares: a temporary folder that removes itself, whole-file reads and
// writes, running the ffmpeg program quietly for fixtures, and the skip that CI turns into a failure.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

namespace lvtest {

// True when a test that cannot build what it needs (network namespaces, iptables, a display) must
// fail rather than skip: CI sets CI, and the README's test command sets LV_NO_SKIP, so neither can
// go green without running those tests. LV_NO_SKIP=0 allows the skip again for a local run.
inline bool skipIsFailure()
{
    const char* noSkip = std::getenv("LV_NO_SKIP");
    if (noSkip != nullptr && *noSkip != '\0')
        return std::string(noSkip) != "0";
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string(ci) != "0" && std::string(ci) != "false";
}

// A file of the source tree or of the build tree, from the folders CTest gives every test
// (LV_SOURCE_DIR, LV_BINARY_DIR). They come at run time rather than compiled in: a path of the tree
// on the compiler's command line makes the source a compiler cache miss in every other clone.
inline std::string sourcePath(const std::string& relative)
{
    const char* s = std::getenv("LV_SOURCE_DIR");
    return std::string(s != nullptr && *s != '\0' ? s : ".") + "/" + relative;
}
inline std::string binaryPath(const std::string& relative)
{
    const char* b = std::getenv("LV_BINARY_DIR");
    return std::string(b != nullptr && *b != '\0' ? b : ".") + "/" + relative;
}

}  // namespace lvtest

// Skips the current test for a missing environment, or fails it where skipping is not allowed
// (for GoogleTest files).
#define LV_SKIP_OR_FAIL(why)                                                                         \
    do {                                                                                               \
        if (lvtest::skipIsFailure())                                                                   \
            GTEST_FAIL() << why << " (CI or LV_NO_SKIP is set, so this may not be skipped)";         \
        GTEST_SKIP() << why;                                                                           \
    } while (0)

namespace lvtest {

// A folder under the system's temporary folder, removed with everything in it by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "lv-test")
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(tmpl.data()) != nullptr)
            m_path = tmpl;
    }
    ~TempDir()
    {
        if (!m_path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_path, ec);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool writeFile(const std::string& path, const std::vector<uint8_t>& data)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// Waits until cond() holds, looking every 2 ms, for at most ms milliseconds of the monotonic
// clock. Whether it holds at the end.
template <typename F>
bool waitFor(F cond, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (cond())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

// Runs a shell command; true on exit status 0.
inline bool run(const std::string& cmd)
{
    return std::system(cmd.c_str()) == 0;
}

// Runs the ffmpeg program with the given arguments (no input, quiet, overwrite).
inline bool runFfmpeg(const std::string& args)
{
    return run("ffmpeg -nostdin -hide_banner -loglevel error -y " + args);
}

}  // namespace lvtest
