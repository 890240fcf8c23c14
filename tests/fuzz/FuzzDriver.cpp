// A seeded mutation driver for the im library's fuzz targets, run under
// AddressSanitizer and UndefinedBehaviorSanitizer. Each target defines
// LLVMFuzzerTestOneInput (the same entry libFuzzer calls), so a target can be
// linked with libFuzzer as well; this driver needs no clang and runs a fixed
// number of inputs from a fixed seed, so a CI run is repeatable.
//
//   fuzz_x [-runs=N] [-seed=S] corpus-folder-or-file...
//
// Every corpus input runs first as it is; then N mutations of them. Besides
// byte-level changes the mutations insert the inputs hostile JSON is made of:
// deep nesting, huge strings (up to 10 MB), invalid UTF-8, NUL bytes, numbers
// out of every range and values of the wrong type.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);
// Called once after the last input, so the target can shut down cleanly.
extern "C" __attribute__((weak)) void FuzzTargetFinish();

namespace {

using Bytes = std::string;

void addFile(const std::string &path, std::vector<Bytes> *corpus)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    corpus->push_back(text.str());
}

void addPath(const std::string &path, std::vector<Bytes> *corpus)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "fuzz: no such corpus: %s\n", path.c_str());
        std::exit(2);
    }
    if (!S_ISDIR(st.st_mode)) {
        addFile(path, corpus);
        return;
    }
    DIR *dir = opendir(path.c_str());
    std::vector<std::string> names;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end()); // the same order on every machine
    for (const std::string &name : names)
        addPath(path + "/" + name, corpus);
}

class Mutator
{
public:
    explicit Mutator(uint32_t seed) : m_rng(seed) {}

    Bytes mutate(const std::vector<Bytes> &corpus)
    {
        Bytes data = corpus[pick(corpus.size())];
        const int steps = 1 + int(pick(4));
        for (int i = 0; i < steps; ++i)
            step(data, corpus);
        return data;
    }

private:
    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(m_rng) : 0; }
    size_t position(const Bytes &data) { return pick(data.size() + 1); }

    void step(Bytes &data, const std::vector<Bytes> &corpus)
    {
        static const char *const tokens[] = {
                "null", "true", "false", "0", "-1", "1", "0.5", "1e400", "-1e400", "2147483647", "2147483648",
                "-2147483649", "4294967296", "9223372036854775807", "9223372036854775808",
                "-9223372036854775809", "18446744073709551615", "18446744073709551616", "\"\"", "{}", "[]",
                "\"\\u0000\"", "\"\\ud800\"", "\"\\udc00x\"", "\"\\uZZZZ\"", ",", ":", "\"", "\\", "{\"a\":",
                "[", "]", "{", "}", "\"ext\":", "\"payload\":", "\"push\":", "\"msg\":", "\"room_id\":",
                "\"error_code\":", "\"step\":", "\"exit_reason\":", "\"link_condition\":", "\"content\":",
                "\"server_ext\":", "\"push_payload\":", "\"force_push_list\":", "\"thread_info\":",
                "\"notification\":", "\"feature\":", "\"rescode\":", "\"msg_timetag\":"};
        static const char *const badUtf8[] = {"\xff", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82",
                                              "\x80"};
        switch (pick(14)) {
        case 0: // flip a bit
            if (!data.empty())
                data[pick(data.size())] ^= char(1u << pick(8));
            break;
        case 1: // a random byte
            if (!data.empty())
                data[pick(data.size())] = char(pick(256));
            break;
        case 2: { // erase a range
            if (data.empty())
                break;
            const size_t at = pick(data.size());
            data.erase(at, 1 + pick(std::min<size_t>(data.size() - at, 32)));
            break;
        }
        case 3: { // repeat a range
            if (data.empty())
                break;
            const size_t at = pick(data.size());
            const Bytes part = data.substr(at, 1 + pick(32));
            data.insert(position(data), part);
            break;
        }
        case 4:
        case 5: { // a JSON token
            const char *token = tokens[pick(sizeof tokens / sizeof *tokens)];
            data.insert(position(data), token);
            break;
        }
        case 6: { // replace a number with one out of range
            const size_t at = data.find_first_of("0123456789", pick(data.size()));
            if (at == Bytes::npos)
                break;
            const size_t end = data.find_first_not_of("0123456789.eE+-", at);
            static const char *const numbers[] = {"2147483648", "-2147483649", "9223372036854775808",
                                                  "18446744073709551616", "1e400", "-0", "0.000001", "7"};
            data.replace(at, (end == Bytes::npos ? data.size() : end) - at, numbers[pick(8)]);
            break;
        }
        case 7: // a NUL byte
            data.insert(position(data), 1, '\0');
            break;
        case 8: // invalid UTF-8
            data.insert(position(data), badUtf8[pick(sizeof badUtf8 / sizeof *badUtf8)]);
            break;
        case 9: { // deep nesting around a point, as a value or inside a string
            const size_t depth = pick(16) == 0 ? 100000 : 900 + pick(300);
            const bool objects = pick(2);
            Bytes open, close;
            for (size_t i = 0; i < depth; ++i) {
                open += objects ? "{\"a\":" : "[";
                close += objects ? "}" : "]";
            }
            data.insert(position(data), open + close);
            break;
        }
        case 10: { // a huge string, now and then 10 MB
            const size_t length = pick(512) == 0 ? 10 * 1024 * 1024 : 1 + pick(70000);
            data.insert(position(data), "\"" + Bytes(length, char('a' + pick(26))) + "\"");
            break;
        }
        case 11: { // splice with another input
            const Bytes &other = corpus[pick(corpus.size())];
            const size_t cut = pick(data.size() + 1);
            data = data.substr(0, cut) + other.substr(pick(other.size() + 1));
            break;
        }
        case 12: // truncate
            data.resize(pick(data.size() + 1));
            break;
        default: { // swap the selector byte targets read first
            if (!data.empty())
                data[0] = char(pick(256));
            break;
        }
        }
        // Bounded, so one input never takes more than a moment.
        if (data.size() > 12 * 1024 * 1024)
            data.resize(12 * 1024 * 1024);
    }

    std::mt19937 m_rng;
};

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    long runs = 1000;
    uint32_t seed = 1;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0)
            runs = std::atol(arg.c_str() + 6);
        else if (arg.rfind("-seed=", 0) == 0)
            seed = uint32_t(std::strtoul(arg.c_str() + 6, nullptr, 10));
        else
            addPath(arg, &corpus);
    }
    if (corpus.empty())
        corpus.push_back(Bytes());

    for (const Bytes &input : corpus)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    // The 10 MB strings are made here rather than checked in: the first
    // text of each of the first two corpus inputs, grown to 10 MB.
    int grown = 0;
    for (const Bytes &input : corpus) {
        const size_t quote = input.find('"');
        if (quote == Bytes::npos || grown++ == 2)
            continue;
        Bytes big = input;
        big.insert(quote + 1, Bytes(10 * 1024 * 1024, 'x'));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(big.data()), big.size());
    }
    Mutator mutator(seed);
    for (long i = 0; i < runs; ++i) {
        const Bytes input = mutator.mutate(corpus);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    }
    if (FuzzTargetFinish)
        FuzzTargetFinish();
    std::printf("fuzz: %zu corpus inputs and %ld mutations (seed %u) ran clean\n", corpus.size(), runs, seed);
    return 0;
}
