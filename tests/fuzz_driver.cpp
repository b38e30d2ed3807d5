// Runs a fuzz entry point (LLVMFuzzerTestOneInput) without libFuzzer, so every build exercises it:
// the files named on the command line (a folder stands for every file under it: a kept corpus and
// its crash inputs), then a bounded number of seeded random inputs and mutations of those files.
// Built with clang and -DLV_FUZZ=ON the same entry point gets libFuzzer (tools/fuzz.sh).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    std::vector<std::vector<uint8_t>> seeds;
    long runs = 20000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("-runs=", 0) == 0) {
            runs = std::strtol(a.c_str() + 6, nullptr, 10);
            continue;
        }
        std::vector<std::string> files;
        std::error_code ec;
        if (std::filesystem::is_directory(a, ec)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(a, ec)) {
                if (e.is_regular_file())
                    files.push_back(e.path().string());
            }
            std::sort(files.begin(), files.end());  // the same order on every run
        } else {
            files.push_back(a);
        }
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "fuzz: cannot read %s\n", f.c_str());
                return 2;
            }
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& s : seeds)
        LLVMFuzzerTestOneInput(s.data(), s.size());

    std::mt19937_64 rng(12345);  // fixed seed: a failure repeats
    std::vector<uint8_t> buf;
    for (long r = 0; r < runs; ++r) {
        if (!seeds.empty() && (r & 1)) {
            buf = seeds[rng() % seeds.size()];
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const unsigned op = rng() % 4;
                if (op == 0 && !buf.empty())
                    buf[rng() % buf.size()] = static_cast<uint8_t>(rng());
                else if (op == 1 && !buf.empty())
                    buf.resize(rng() % buf.size());
                else if (op == 2)
                    buf.insert(buf.begin() + static_cast<long>(buf.empty() ? 0 : rng() % buf.size()),
                               static_cast<uint8_t>(rng()));
                else if (!buf.empty())
                    buf[rng() % buf.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
            }
        } else {
            buf.resize(rng() % 512);
            for (auto& b : buf)
                b = static_cast<uint8_t>(rng());
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
    }
    std::printf("fuzz: %zu seeds, %ld generated inputs, no fault\n", seeds.size(), runs);
    return 0;
}
