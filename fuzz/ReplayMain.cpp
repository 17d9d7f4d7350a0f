// Runs a fuzz target without libFuzzer: every file of the given seed directories, then a
// fixed number of seeded mutations of each (bytes flipped, cut, spliced), so CI exercises
// the target under the sanitizers on every build.
//
//   fuzz_save_reader fuzz/corpus/fuzz_save_reader [--mutations 500]

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target linked with this runner. A target reports a failure by aborting, so
// its return value is not looked at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Takes the seed by value, so the stored seeds stay as read and every mutation starts from the
// original.
std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes, const std::vector<uint8_t>& other,
                            std::mt19937& gen) {
    switch (gen() % 4) {
        case 0:  // flip a few bytes
            for (int i = 0, n = 1 + static_cast<int>(gen() % 4); i < n && !bytes.empty(); ++i)
                bytes[gen() % bytes.size()] = static_cast<uint8_t>(gen());
            break;
        case 1:  // cut the tail
            // The new length is below the old one: 10 bytes become 0 to 9.
            bytes.resize(bytes.empty() ? 0 : gen() % bytes.size());
            break;
        case 2:  // splice in part of another seed
            if (!other.empty()) {
                // Inserts the other seed's tail without overwriting: 10 bytes plus a 6-byte seed
                // taken from offset 2 make 14.
                const size_t at = bytes.empty() ? 0 : gen() % bytes.size();
                const size_t from = gen() % other.size();
                bytes.insert(bytes.begin() + static_cast<long>(at),
                             other.begin() + static_cast<long>(from), other.end());
            }
            break;
        default:  // duplicate a run
            if (bytes.size() > 2) {
                const size_t from = gen() % bytes.size();
                // Between 1 and 16 bytes, cut at the end: from offset 15 of 20, at most 5.
                const size_t length = std::min<size_t>(bytes.size() - from, 1 + gen() % 16);
                // Copied out first, because a vector must not insert a range of its own elements.
                std::vector<uint8_t> run(bytes.begin() + static_cast<long>(from),
                                         bytes.begin() + static_cast<long>(from + length));
                bytes.insert(bytes.begin() + static_cast<long>(from), run.begin(), run.end());
            }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    int mutations = 500;
    std::vector<std::vector<uint8_t>> seeds;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, without a value, the flag is taken for a path. A value that is not
        // a number becomes 0, so only the seeds themselves run.
        if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) {
            mutations = std::atoi(argv[++i]);
            continue;
        }
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) seeds.push_back(ReadAll(entry.path()));
        } else {
            seeds.push_back(ReadAll(path));
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seed files given\n");
        // Nonzero, so a run that tested nothing does not pass.
        return 2;
    }
    // A fixed seed, with plain remainders instead of library distributions, gives the same draws
    // on every platform for the same seeds in the same order.
    std::mt19937 gen(20261223u);
    size_t runs = 0;
    for (const auto& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++runs;
        // Each seed counts once itself and once per mutation: 3 seeds at 500 make 1503 runs.
        for (int m = 0; m < mutations; ++m, ++runs) {
            const std::vector<uint8_t> input = Mutate(seed, seeds[gen() % seeds.size()], gen);
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    }
    std::printf("%zu inputs from %zu seeds ran clean\n", runs, seeds.size());
    return 0;
}
