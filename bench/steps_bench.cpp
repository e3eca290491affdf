// The paths that run for each key, timed, with the bytes the terminal front
// end sends for them: each step runs the real screen on the real front end
// over a pty whose output is counted ("terminal_bytes" per step).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/typed_keys.h"
#include "console/scripted.h"
#include "fonttable/drawing.h"
#include "fonttable/font_table_screen.h"
#include "options/general_screen.h"
#include "record/config_file.h"
#include "screen/video.h"
#include "support/pty.h"
#include "terminal/renderer.h"
#include "terminal/terminal_screen.h"
#include "terminal/terminfo.h"
#include "terminal/write_all.h"

namespace zukcfg::bench {
namespace {

const std::string down = "\x1b[B";
const std::string up = "\x1b[A";

// A new record with a font name in every cell of every printer, so that a
// printer step redraws all of them.
record::ConfigImage busy_record() {
    record::ConfigImage image;
    record::reset_config(image);
    for (int printer = 0; printer < record::layout::printer_count; ++printer) {
        for (int alphabet = 0; alphabet < record::layout::alphabet_count; ++alphabet) {
            auto row = image.bytes(record::printer_set::font_row(printer, alphabet),
                                   record::layout::font_row_size);
            for (int font = 0; font < record::layout::fonts_per_alphabet; ++font) {
                std::snprintf(reinterpret_cast<char*>(row.data()) + 9 * font, 9, "P%02dA%dF%d",
                              printer, alphabet, font);
            }
        }
        std::snprintf(image.text(record::printer_set::directory(printer)).data(), 66, "C:\\PFT%02d",
                      printer);
    }
    return image;
}

// Runs a screen on typed keys until the benchmark has its iterations.
template <typename RunScreen>
void run_steps(benchmark::State& state, std::vector<std::string> prelude,
               std::vector<std::string> cycle, RunScreen run_screen) {
    TypedKeys keys(state, std::move(prelude), std::move(cycle));
    screen::Screen screen(keys.text_mode(), keys);
    screen.display_type = screen::detect_display(screen.video);
    screen::set_cursor_shape(screen, 6, 7);
    session::Session session(screen);
    session.config_image = busy_record();
    session.output_name = "BENCH.CNF";
    try {
        run_screen(session);
        state.SkipWithError("the screen ended before the benchmark");
    } catch (const Finished&) {
        state.counters["terminal_bytes"] = keys.bytes_per_key();
    }
}

void FocusMoveOnGeneralConfiguration(benchmark::State& state) {
    std::vector<std::string> cycle(9, down);
    cycle.insert(cycle.end(), 9, up);
    run_steps(state, {}, cycle, options::run_general_screen);
}
BENCHMARK(FocusMoveOnGeneralConfiguration);

void CharacterTypedIntoAFontCell(benchmark::State& state) {
    // Down to the 40 column font; past its eighth character the last one
    // is typed over.
    run_steps(state, std::vector<std::string>(5, down), {"a", "b"}, fonttable::font_table_screen);
}
BENCHMARK(CharacterTypedIntoAFontCell);

void PrinterStep(benchmark::State& state) {
    // Down to the Printer row: each step redraws the printer's six fonts
    // and directory of every alphabet.
    run_steps(state, std::vector<std::string>(14, down), {"+"}, fonttable::font_table_screen);
}
BENCHMARK(PrinterStep);

// The whole table drawn into the adapter and the terminal cleared and
// drawn anew from it, as on entering the table.
void FullDrawOfTheFontTable(benchmark::State& state) {
    testing::Pty pty(25, 80, testing::PtyOutput::counted);
    const auto entry = terminal::read_terminfo("xterm-256color");
    std::string why = "no terminfo entry for xterm-256color";
    auto terminal =
        entry ? terminal::TerminalScreen::open(pty.slave(), pty.slave(), entry->capabilities, why)
              : nullptr;
    if (!terminal) {
        state.SkipWithError(why.c_str());
        return;
    }
    terminal::Renderer renderer(entry->capabilities,
                                terminal::color_depth(entry->capabilities, true), true);
    renderer.set_terminal_size(terminal->columns(), terminal->rows());
    console::ScriptedConsole console;
    screen::Screen screen(console.text_mode(), console);
    session::Session session(screen);
    session.config_image = busy_record();
    session.output_name = "BENCH.CNF";
    const std::uint64_t before = pty.settled_count();
    for (auto _ : state) {
        fonttable::draw_font_table(session);
        renderer.invalidate();
        renderer.render(console.text_mode());
        const std::string bytes = renderer.take_output();
        terminal::write_all(pty.slave(), bytes.data(), bytes.size());
    }
    state.counters["terminal_bytes"] = benchmark::Counter(
        static_cast<double>(pty.settled_count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullDrawOfTheFontTable);

class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/zukcfg-bench-XXXXXX";
        if (::mkdtemp(name) != nullptr) path_ = name;
    }
    ~TempFolder() {
        ::unlink((path_ + "/BENCH.CNF").c_str());
        ::rmdir(path_.c_str());
    }
    [[nodiscard]] std::string file() const { return path_ + "/BENCH.CNF"; }

private:
    std::string path_;
};

void SaveOfARecord(benchmark::State& state) {
    TempFolder folder;
    record::FileOps ops;
    record::ConfigImage image = busy_record();
    for (auto _ : state) {
        if (!record::save_config_file(image, folder.file(), ops))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record::record_size));
    state.counters["terminal_bytes"] = 0;  // the front end sends nothing for it
}
BENCHMARK(SaveOfARecord)->UseRealTime();

void LoadOfARecord(benchmark::State& state) {
    TempFolder folder;
    record::FileOps ops;
    record::ConfigImage image = busy_record();
    if (!record::save_config_file(image, folder.file(), ops)) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (record::load_config_file(image, folder.file(), ops) != record::LoadResult::loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record::record_size));
    state.counters["terminal_bytes"] = 0;
}
BENCHMARK(LoadOfARecord);

}  // namespace
}  // namespace zukcfg::bench

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
