#pragma once
// Helpers every test folder shares: a temporary folder that removes itself, whole-file reads and
// writes, and running the ffmpeg program quietly for fixtures.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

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
