// Runs a fuzz target without libFuzzer, for the sanitizer build's gcc, which
// has none: first every input of the folders and files named, then, for as
// long as -max_total_time asks, inputs changed at random from them. No
// coverage guides the changes, so this finds less than libFuzzer in the same
// time; test.sh uses it where the clang build would not fit in the time left.
//
// It takes the flags of libFuzzer that scripts/run-fuzz.sh passes:
//   -max_total_time=<s> -timeout=<s> -max_len=<bytes> -artifact_prefix=<path>
//   -print_final_stats=1
// The inputs changed are at most -max_len bytes long, or without it as long
// as the longest input read.
// An input that aborts, trips a sanitizer or runs past the time-out is
// written to <artifact_prefix>crash-<n> or timeout-<n> (n counting the
// inputs run) and ends the run with a failure. The corpus is read, never
// written: without coverage nothing tells which new inputs are worth keeping.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

// What the handlers write when the target dies; set before every input, as
// the handlers may only call what is safe in a signal handler.
const Input *g_running = nullptr;
std::string g_crashPath;
std::string g_timeoutPath;
unsigned g_timeout = 10;

void writeRunning(const std::string &path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return;
    if (g_running && !g_running->empty())
        [[maybe_unused]] const ssize_t written = ::write(file, g_running->data(), g_running->size());
    ::close(file);
}

void say(const char *text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
}

// Every sanitizer's report ends in an abort (the defaults below ask for it),
// which keeps the input. gcc's runtime skips the death callback after an
// undefined-behaviour report, so that cannot serve.
void onAbort(int signal)
{
    writeRunning(g_crashPath);
    say("==fuzzdriver== the input is kept as ");
    say(g_crashPath.c_str());
    say("\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onAlarm(int)
{
    writeRunning(g_timeoutPath);
    say("==fuzzdriver== an input ran past the time-out; it is kept as ");
    say(g_timeoutPath.c_str());
    say("\n");
    ::_exit(70);
}

void run(const Input &input, unsigned long long count, const std::string &prefix)
{
    g_crashPath = prefix + "crash-" + std::to_string(count);
    g_timeoutPath = prefix + "timeout-" + std::to_string(count);
    g_running = &input;
    ::alarm(g_timeout);
    // A buffer of exactly the input's size, so that AddressSanitizer sees a
    // read past its end (a vector's spare capacity would hide it).
    const auto copy = std::make_unique<uint8_t[]>(input.size());
    std::copy(input.begin(), input.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    ::alarm(0);
    g_running = nullptr;
}

Input readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return Input(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The files of every folder named (sorted, so every run takes them in one
// order) and every file named.
std::vector<Input> readCorpus(const std::vector<std::string> &paths)
{
    std::vector<Input> corpus;
    for (const std::string &path : paths) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto &entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(path);
        }
        for (const auto &file : files)
            corpus.push_back(readFile(file));
    }
    return corpus;
}

// Bytes that readers treat apart: ends of text, quotes, markup, separators.
constexpr uint8_t kTelling[] = {0x00, 0xff, 0x7f, 0x80, '\n', '\r', '"', '\'', '<', '>', '/',
                                '&', ',', ';', ':', '=', '{', '}', '[', ']', '0', '9', '-', ' '};

// One to four small changes, as libFuzzer's simplest mutations make them;
// the result stays within maxSize bytes.
Input mutate(const std::vector<Input> &corpus, std::mt19937_64 &random, size_t maxSize)
{
    const auto pick = [&random](size_t bound) {
        return bound == 0 ? size_t(0) : size_t(random() % bound);
    };
    Input input = corpus.empty() ? Input() : corpus[pick(corpus.size())];
    const size_t changes = 1 + pick(4);
    for (size_t change = 0; change < changes; ++change) {
        switch (pick(6)) {
        case 0: // flip one bit
            if (!input.empty())
                input[pick(input.size())] ^= uint8_t(1u << pick(8));
            break;
        case 1: // a telling byte in place of one
            if (!input.empty())
                input[pick(input.size())] = kTelling[pick(std::size(kTelling))];
            break;
        case 2: { // insert up to four random bytes
            const size_t count = 1 + pick(4);
            const size_t at = pick(input.size() + 1);
            for (size_t i = 0; i < count; ++i)
                input.insert(input.begin() + long(at), uint8_t(random()));
            break;
        }
        case 3: // erase a run
            if (!input.empty()) {
                const size_t at = pick(input.size());
                const size_t count = 1 + pick(std::min<size_t>(input.size() - at, 16));
                input.erase(input.begin() + long(at), input.begin() + long(at + count));
            }
            break;
        case 4: // repeat a run further on
            if (!input.empty()) {
                const size_t at = pick(input.size());
                const size_t count = 1 + pick(std::min<size_t>(input.size() - at, 16));
                const Input run(input.begin() + long(at), input.begin() + long(at + count));
                input.insert(input.begin() + long(pick(input.size() + 1)), run.begin(), run.end());
            }
            break;
        default: // the start of this input, the end of another
            if (!corpus.empty()) {
                const Input &other = corpus[pick(corpus.size())];
                input.resize(pick(input.size() + 1));
                input.insert(input.end(), other.begin() + long(pick(other.size() + 1)), other.end());
            }
            break;
        }
    }
    if (input.size() > maxSize)
        input.resize(maxSize);
    return input;
}

bool readFlag(const char *argument, const char *name, std::string &value)
{
    const size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0)
        return false;
    value = argument + length;
    return true;
}

} // namespace

// Defaults that the options in the environment may still change.
extern "C" const char *__asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char *__ubsan_default_options()
{
    return "abort_on_error=1";
}

int main(int argc, char **argv)
{
    unsigned seconds = 0;
    bool stats = false;
    size_t maxLength = 0;
    std::string prefix = "./";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (readFlag(argv[i], "-max_total_time=", value)) {
            seconds = unsigned(std::strtoul(value.c_str(), nullptr, 10));
        } else if (readFlag(argv[i], "-timeout=", value)) {
            g_timeout = unsigned(std::strtoul(value.c_str(), nullptr, 10));
        } else if (readFlag(argv[i], "-max_len=", value)) {
            maxLength = size_t(std::strtoul(value.c_str(), nullptr, 10));
        } else if (readFlag(argv[i], "-artifact_prefix=", value)) {
            prefix = value;
        } else if (readFlag(argv[i], "-print_final_stats=", value)) {
            stats = value == "1";
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "fuzzdriver: unknown flag %s\n", argv[i]);
            return 2;
        } else {
            paths.emplace_back(argv[i]);
        }
    }

    std::signal(SIGABRT, onAbort);
    std::signal(SIGALRM, onAlarm);

    const std::vector<Input> corpus = readCorpus(paths);
    unsigned long long count = 0;
    for (const Input &input : corpus)
        run(input, ++count, prefix);

    if (seconds > 0) {
        size_t maxSize = maxLength;
        if (maxSize == 0) {
            maxSize = 64;
            for (const Input &input : corpus)
                maxSize = std::max(maxSize, input.size());
        }
        const std::random_device::result_type seed = std::random_device()();
        std::fprintf(stderr, "fuzzdriver: %zu inputs read, changing them for %u s with seed %u\n",
                     corpus.size(), seconds, seed);
        std::mt19937_64 random(seed);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do
            run(mutate(corpus, random, maxSize), ++count, prefix);
        while (std::chrono::steady_clock::now() < end);
    }
    if (stats)
        std::fprintf(stderr, "stat::number_of_executed_units: %llu\n", count);
    return 0;
}
