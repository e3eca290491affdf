// Writes the seed corpora of the fuzz targets from the project's own
// records and walks:
//   DIR/settings_file/  the new, busy and damaged records as files, and
//                       two files that do not load (one byte short, a
//                       wrong header);
//   DIR/keystrokes/     every start record under the full walk, saved at
//                       the end, the same on the monochrome display, and
//                       walks that type into fields;
//   DIR/json_import/    the export of every start record, forms by hand;
//   DIR/zukcnf_set/     assignments of every kind, on the start records;
//   DIR/key_decoder/    what terminals send, at the times they send it;
//   DIR/terminfo/       compiled entries of the machine's database, and
//                       formats of the parameter language.
// Every walk is also run once here, under the harness's checks, and must
// get through to the menu's end: a walk that stalls is a poor seed.
// Usage: make_seeds DIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/checked_run.h"
#include "fuzz/key_bytes.h"
#include "fuzz/key_timeline.h"
#include "fuzz/start_records.h"
#include "fuzz/walks.h"
#include "support/damaged_records.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "zukcnf/json_form.h"

namespace {

using namespace zukcfg;
using namespace screen;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

class SeedWriter {
public:
    explicit SeedWriter(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void write(const std::string& name, const Bytes& bytes) {
        testing::write_file(dir_ / name, bytes);
    }
    // Writes the seed and runs its walk.
    void write_walk(const std::string& name, const record::ConfigImage& record,
                    fuzz::Display display, const fuzz::Keys& keys, const Bytes& seed) {
        write(name, seed);
        fuzz::CheckedRun run(record, display, fuzz::scratch_directory() / "saved.cnf");
        run.push(keys);
        run.run();
        if (!run.left_by_menu()) {
            std::fprintf(stderr, "make_seeds: the walk of %s stalls\n", name.c_str());
            stalled_ = true;
        }
    }
    [[nodiscard]] bool stalled() const { return stalled_; }

private:
    std::filesystem::path dir_;
    bool stalled_ = false;
};

// Typing into the font directory, a name, a number and a spacing out of
// range, each put right again.
fuzz::Keys typing_walk() {
    // clang-format off
    return {'1', 'C', ':', '\\', 'z', KEY_HOME, KEY_END, KEY_CTRL_LEFT, KEY_CTRL_RIGHT,
            KEY_BACKSPACE, KEY_INS, 'x', KEY_INS, KEY_DOWN, KEY_ESC,
            '2', 'a', 'b', KEY_DOWN,
            KEY_DEL, KEY_DEL, '2', '0', KEY_DOWN,  // refused: numbers are 1..16
            KEY_DEL, KEY_DEL, '9', KEY_DOWN,
            '2', '0', '0', KEY_DOWN,               // refused: spacings are 0..127
            KEY_DEL, KEY_DEL, KEY_DOWN,
            KEY_DOWN, KEY_PGDN, KEY_PGDN, KEY_END, ':', 'd', KEY_ESC, '3'};
    // clang-format on
}

bool write_settings_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    const auto write_record = [&](const std::string& name, const Bytes& file) {
        record::ConfigImage record = testing::image_of(file);
        record::clamp_cga_color(record);
        seeds.write_walk(name, record, fuzz::Display::color, fuzz::full_walk(), file);
    };
    write_record("default", testing::default_record());
    write_record("busy", testing::busy_record());
    for (const testing::DamagedRecord& damaged : testing::damaged_records()) {
        write_record(damaged.name, damaged.file);
    }
    Bytes short_file = testing::default_record();
    short_file.pop_back();
    seeds.write("one_byte_short", short_file);
    Bytes wrong_header = testing::default_record();
    wrong_header[4] = '4';
    seeds.write("wrong_header", wrong_header);
    return !seeds.stalled();
}

bool write_key_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    const std::vector<record::ConfigImage> records = fuzz::start_records();
    const auto write_walk = [&](const std::string& name, std::uint8_t choice,
                                const fuzz::Keys& keys) {
        Bytes seed{choice};
        const Bytes key_bytes = fuzz::bytes_of(keys);
        seed.insert(seed.end(), key_bytes.begin(), key_bytes.end());
        const fuzz::Display display =
            choice >= 0x80 ? fuzz::Display::monochrome : fuzz::Display::color;
        seeds.write_walk(name, records[(choice & 0x7F) % records.size()], display, keys, seed);
    };
    fuzz::Keys saving_walk = fuzz::full_walk();
    saving_walk.back() = '3';
    for (std::size_t r = 0; r < records.size(); ++r) {
        write_walk("walk_" + std::to_string(r), static_cast<std::uint8_t>(r), saving_walk);
    }
    write_walk("walk_monochrome", 0x80, saving_walk);
    write_walk("typing_new", 0, typing_walk());
    write_walk("typing_monochrome", 0x80, typing_walk());
    return !seeds.stalled();
}

Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// The export of every start record, forms written by hand (values by
// their shown texts alone, a tail behind a text) and a few refused ones.
bool write_json_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    const auto records = fuzz::start_records();
    for (std::size_t r = 0; r < records.size(); ++r) {
        seeds.write("export_" + std::to_string(r), bytes_of(zukcnf::to_json(records[r])));
    }
    const std::string head = R"({"format": "zukcnf", "version": 1, "settings": {)";
    seeds.write("shown", bytes_of(head + R"("printer_port": {"shown": "LPT2"},
        "alphabet[0].number": {"shown": "2"}, "alphabet[1].number": {"shown": "1"},
        "printer": {"shown": "Jlaser"}, "alphabet[2].spacing": {"shown": "7"},
        "alphabet[3].direction": {"shown": "<---"}, "text_color": {"stored": 3}}})"));
    seeds.write("texts", bytes_of(head + R"("alphabet[0].name": {"text": "GRéK", "tail": "00ff"},
        "printer[3].font[2][1]": {"text": "ROMAN"}, "pft_directory": {"text": "C:\PFT"}},
        "general_reserved": "abcd"})"));
    seeds.write("twice", bytes_of(head + R"("insert_mode": {"stored": 1, "stored": 0}}})"));
    seeds.write("overflow", bytes_of(head + R"("insert_mode": {"stored": 1e400}}})"));
    return true;
}

// A start record's index, then the assignments, one a line.
bool write_set_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    const auto seed = [](std::uint8_t record, std::string_view lines) {
        Bytes bytes{record};
        bytes.insert(bytes.end(), lines.begin(), lines.end());
        return bytes;
    };
    seeds.write("lists", seed(0,
                              "printer_port=LPT2\nprinter=Epson LQ / NEC P5\n"
                              "text_color=bright red\nalphabet_count_index=3\ninsert_mode=0"));
    seeds.write("numbers", seed(0,
                                "alphabet[0].number=2\nalphabet[1].number=1\n"
                                "alphabet[2].spacing=12\nalphabet[3].justify=No"));
    seeds.write("texts", seed(1,
                              "alphabet[2].name=GREEK\nprinter[3].font[2][1]=ROMAN\n"
                              "alphabet[0].printer_font[5]=PS\npft_directory=C:\\PFT"));
    seeds.write("printer_then_fonts", seed(2,
                                           "printer=3\nalphabet[1].printer_font[0]=X\n"
                                           "printer[3].directory=D:\\"));
    seeds.write("refused", seed(0, "alphabet[1].number=1\nprinter_prot=LPT4\nalphabet[9].nmae=x"));
    return true;
}

// What terminals send, each arrival at its time: the keys of each family,
// Alt by Esc, sequences split across reads, characters, control bytes and
// a lone Esc.
void write_decoder_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    using fuzz::Arrival;
    const auto apart = [](std::initializer_list<std::string_view> keys,
                          std::chrono::milliseconds gap = 100ms) {
        std::vector<Arrival> arrivals;
        for (const std::string_view key : keys) arrivals.push_back({gap, bytes_of(key)});
        return arrivals;
    };
    const auto write = [&](const std::string& name, std::size_t terminal, bool utf8,
                           std::vector<Arrival> arrivals) {
        seeds.write(name,
                    fuzz::bytes_of(fuzz::KeyTimeline{terminal, utf8, 0, std::move(arrivals)}));
    };
    const auto xterm_keys =
        apart({"\x1bOP", "\x1bOQ", "\x1b[21~", "\x1b[H", "\x1b[F", "\x1b[A", "\x1b[5~", "\x1b[2~",
               "\x1b[3~", "\x1b[Z", "\x1b[1;5D", "\x1b[1;3P", "\x1b[1;2P", "\x1bOA", "\x1b[24;5~"});
    write("xterm_keys", 0, false, xterm_keys);
    write("tmux_keys", 2, false, apart({"\x1b[1~", "\x1b[4~", "\x1b[1;3S", "\x1b\x1bOP"}));
    write("linux_keys", 4, false,
          apart({"\x1b[[A", "\x1b[[E", "\x1b[23~", "\x1b[25~", "\x1b\t", "\x1b\x1b[[A"}));
    write(
        "rxvt_keys", 5, false,
        apart({"\x1b[11~", "\x1b[7~", "\x1bOd", "\x1b[11^", "\x1b[23$", "\x1b[a", "\x1b\x1b[11~"}));
    write("vt220_keys", 6, false, apart({"\x08", "\x7f", "\x1b[23~"}));
    write("alt_characters", 0, false,
          apart({"\x1b"
                 "4",
                 "\x1bx", "\x1bW", "\x1b ", "\x1b[", "\x1bO", "\x1b;", "\x1b\x1b", "\x1b\x01"}));
    write("split_sequences", 0, true,
          {{0ms, bytes_of("\x1b")},
           {10ms, bytes_of("[1;5D")},
           {100ms, bytes_of("\x1b")},
           {24ms, bytes_of("OP")},
           {100ms, bytes_of("\x1b")},
           {30ms, bytes_of("OP")},
           {100ms, bytes_of("\x1b")},
           {20ms, bytes_of("x")},
           {100ms, bytes_of("\xc3")},
           {5ms, bytes_of("\xa9")}});
    write("utf8_characters", 0, true,
          apart({"\xc3\xa9", "\xc3\xac", "\xc2\xbc", "\xe2\x96\x91", "\xe2\x82\xac",
                 "\xf0\x9f\x98\x80", "\xc0\x80", "\xed\xa0\x80", "\x1b\xc3\xa9", "\xe2\x96"}));
    write("eight_bit_characters", 0, false, apart({"\xe9", "\x82", "\x1b\xe9"}));
    write("control_bytes", 0, false,
          apart({"\r", "\n", "\t", "\x7f", "\x08", std::string_view("\0", 1), "\x0c", "\x1a",
                 "\x03", "\x1c"}));
    write("one_read", 2, false, {{0ms, bytes_of("\x1b[A\x1b[1~x\x1bOP\r\x1b[200~ab")}});
    write("lone_esc", 1, false, apart({"\x1b", "\x1b", "a"}, 300ms));
    write("no_keys_in_the_entry", 7, false, xterm_keys);
}

// A few entries of both layouts, where the machine has them, and formats
// that use the whole language.
void write_terminfo_seeds(const std::filesystem::path& dir) {
    SeedWriter seeds(dir);
    for (const char* term :
         {"x/xterm-256color", "l/linux", "v/vt220", "s/screen.xterm-256color", "d/dumb"}) {
        for (const char* top : {"/usr/share/terminfo/", "/lib/terminfo/"}) {
            const std::filesystem::path path = std::string(top) + term;
            if (std::filesystem::is_regular_file(path)) {
                seeds.write(path.filename().string(), testing::read_file(path));
                break;
            }
        }
    }
    seeds.write("setaf",
                bytes_of("\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m"));
    seeds.write("vt52_cup", bytes_of("\x1bY%p1%' '%+%c%p2%' '%+%c"));
    seeds.write("operators", bytes_of("%p1%p2%*%p2%/%p1%m%Pa%ga%~%!%{12}%&%{3}%|%{5}%^%:-8.3x%p9%#o"
                                      "%p1%p2%A%p1%p2%O%=%p1%>%p2%<%PZ%gZ%l%10s%i%p1%03X%%"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const bool settings_ok = write_settings_seeds(dir / "settings_file");
    const bool keys_ok = write_key_seeds(dir / "keystrokes");
    const bool json_ok = write_json_seeds(dir / "json_import");
    const bool set_ok = write_set_seeds(dir / "zukcnf_set");
    write_decoder_seeds(dir / "key_decoder");
    write_terminfo_seeds(dir / "terminfo");
    return settings_ok && keys_ok && json_ok && set_ok ? 0 : 1;
}
