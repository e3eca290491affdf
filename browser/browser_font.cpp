/*
 * Builds a bitmap font of 256 glyphs at compile time, each glyph being sixteen rows of one byte
 * with the leftmost pixel in the top bit. Hand-made patterns are drawn first, and finished letters
 * are then copied to carry accents, so those two steps cannot change places. The line pieces are
 * computed instead, from the kinds of line that leave the middle of the cell, and the shades and
 * blocks come from repeated row bytes. The constant result is handed out by reference.
 */
#include "browser/browser_font.h"

#include <algorithm>
#include <string_view>

namespace zukcfg::browser {
namespace {

// A glyph drawn by hand: its rows from the top one given on, '#' a pixel,
// rows apart by a blank. Capitals and digits stand on rows 3..11, small
// letters on 6..11 with ascenders from 3 and descenders to 14, so the
// accents fit above them.
struct Drawn {
    // The glyph's index in the font. A second entry for the same byte would be merged with the
    // first, not replace it, since drawing only ever sets pixels.
    std::uint8_t byte;
    // Counted from 0 at the top edge of the cell. It must not be negative, because draw_rows
    // checks only the bottom and right edges.
    int top;
    // A row may be narrower than the cell. The columns it leaves out on the right stay blank,
    // which keeps a letter of seven columns apart from the next one. Each blank moves down one
    // row, so two in succession would leave an empty row.
    std::string_view rows;
};

// Where a pattern is split over two string literals, the first must end in a blank. The literals
// are joined directly, so without it two rows would run together into one: the pixels past column
// 7 would be dropped and the rows after them would stand one too high.
constexpr Drawn drawn[] = {
    // The signs of the control codes.
    {0x01, 3, ".######. #......# #.#..#.# #......# #.####.# #..##..# #......# .######."},
    {0x02, 3, ".######. ######## ##.##.## ######## ##....## ###..### ######## .######."},
    {0x03, 4, ".##.##.. ####### ####### ####### .#####. ..###.. ...#..."},
    {0x04, 4, "...#... ..###.. .#####. ####### .#####. ..###.. ...#..."},
    {0x05, 3, "...##... ..####.. ..####.. ##.##.## ######## ##.##.## ...##... ..####.."},
    {0x06, 3, "...##... ..####.. .######. ######## ######## .######. ...##... ..####.."},
    {0x07, 6, "...##... ..####.. ..####.. ...##..."},
    {0x08, 0,
     "######## ######## ######## ######## ######## ######## ###..### ##....## "
     "##....## ###..### ######## ######## ######## ######## ######## ########"},
    {0x09, 5, "..####.. .##..##. .#....#. .#....#. .##..##. ..####.."},
    {0x0A, 0,
     "######## ######## ######## ######## ######## ##....## #..##..# #.####.# "
     "#.####.# #..##..# ##....## ######## ######## ######## ######## ########"},
    {0x0B, 3, "....#### ......## .....#.# .####..# ##..##.. ##..##.. ##..##.. ##..##.. .####..."},
    {0x0C, 3, "..####.. .##..##. .##..##. .##..##. ..####.. ...##... .######. ...##... ...##..."},
    {0x0D, 3, "...####. ...##.## ...##.## ...##... ...##... ...##... .####... #####... .###...."},
    {0x0E, 3, ".####### .##...## .####### .##...## .##...## .##..### ###.#### ###..##. .#......"},
    {0x0F, 4, "...##... ##.##.## .######. ###..### .######. ##.##.## ...##..."},
    {0x10, 3, "#....... ###..... #####... #######. ######## #######. #####... ###..... #......."},
    {0x11, 3, ".......# .....### ...##### .####### ######## .####### ...##### .....### .......#"},
    {0x12, 3, "...##... ..####.. .######. ...##... ...##... ...##... .######. ..####.. ...##..."},
    {0x13, 3, ".##..##. .##..##. .##..##. .##..##. .##..##. .##..##. ........ .##..##. .##..##."},
    {0x14, 3, ".####### ##.##.## ##.##.## ##.##.## .####.## ...##.## ...##.## ...##.## ...##.##"},
    {0x15, 1,
     ".#####. ##...## .##.... ..###.. .##.##. ##...## ##...## .##.##. ..###.. "
     "....##. ##...## .#####."},
    {0x16, 9, "####### ####### #######"},
    {0x17, 3,
     "...##... ..####.. .######. ...##... ...##... ...##... .######. ..####.. ...##... "
     "########"},
    {0x18, 3, "...##... ..####.. .######. ...##... ...##... ...##... ...##... ...##... ...##..."},
    {0x19, 3, "...##... ...##... ...##... ...##... ...##... ...##... .######. ..####.. ...##..."},
    {0x1A, 5, "....#... ....##.. ######## ....##.. ....#..."},
    {0x1B, 5, "...#.... ..##.... ######## ..##.... ...#...."},
    {0x1C, 7, "##...... ##...... ##...... ########"},
    {0x1D, 5, "..#..#.. .##..##. ######## .##..##. ..#..#.."},
    {0x1E, 4, "...##... ...##... ..####.. ..####.. .######. .######. ######## ########"},
    {0x1F, 4, "######## ######## .######. .######. ..####.. ..####.. ...##... ...##..."},

    // Printable ASCII.
    {'!', 3, "..##.. .####. .####. .####. ..##.. ..##.. ...... ..##.. ..##.."},
    {'"', 2, ".##.##. .##.##. .##.##. .#..#.."},
    {'#', 4, ".##.##. .##.##. ####### .##.##. ####### .##.##. .##.##."},
    {'$', 2,
     "...#... .#####. ##.#.## ##.#... ##.#... .#####. ...#.## ...#.## ##.#.## "
     ".#####. ...#... ...#..."},
    {'%', 5, "##....# ##...## ....##. ...##.. ..##... .##..## ##...##"},
    {'&', 3, "..###.. .##.##. .##.##. ..###.. .###.## ##.###. ##..##. ##..##. .###.##"},
    {'\'', 3, "..##.. ..##.. .##..."},
    {'(', 3, "...##. ..##.. .##... .##... .##... .##... .##... ..##.. ...##."},
    {')', 3, ".##... ..##.. ...##. ...##. ...##. ...##. ...##. ..##.. .##..."},
    {'*', 5, ".##.##. ..###.. ####### ..###.. .##.##."},
    {'+', 5, "..##.. ..##.. ###### ..##.. ..##.."},
    {',', 10, "..##.. ..##.. .##..."},
    {'-', 7, "######"},
    {'.', 10, "..##.. ..##.."},
    {'/', 3, ".....## .....## ....##. ...##.. ..##... .##.... ##..... ##....."},
    {'0', 3, ".#####. ##...## ##..### ##.#### ####.## ###..## ##...## ##...## .#####."},
    {'1', 3, "..##.. .###.. ####.. ..##.. ..##.. ..##.. ..##.. ..##.. ######"},
    {'2', 3, ".#####. ##...## .....## ....##. ...##.. ..##... .##.... ##..... #######"},
    {'3', 3, ".#####. ##...## .....## .....## ..####. .....## .....## ##...## .#####."},
    {'4', 3, "....##. ...###. ..####. .##.##. ##..##. ####### ....##. ....##. ...####"},
    {'5', 3, "####### ##..... ##..... ######. .....## .....## .....## ##...## .#####."},
    {'6', 3, "..####. .##.... ##..... ##..... ######. ##...## ##...## ##...## .#####."},
    {'7', 3, "####### ##...## .....## ....##. ...##.. ..##... ..##... ..##... ..##..."},
    {'8', 3, ".#####. ##...## ##...## ##...## .#####. ##...## ##...## ##...## .#####."},
    {'9', 3, ".#####. ##...## ##...## ##...## .###### .....## .....## ....##. .####.."},
    {':', 6, "..##.. ..##.. ...... ...... ..##.. ..##.."},
    {';', 6, "..##.. ..##.. ...... ...... ..##.. ..##.. .##..."},
    {'<', 4, "....##. ...##.. ..##... .##.... ..##... ...##.. ....##."},
    {'=', 6, "###### ...... ...... ######"},
    {'>', 4, ".##.... ..##... ...##.. ....##. ...##.. ..##... .##...."},
    {'?', 3, ".#####. ##...## .....## ....##. ...##.. ...##.. ....... ...##.. ...##.."},
    {'@', 3, ".#####. ##...## ##...## ##.#### ##.#### ##.#### ##..... ##..... .######"},
    {'A', 3, "..###.. .##.##. ##...## ##...## ####### ##...## ##...## ##...## ##...##"},
    {'B', 3, "######. ##...## ##...## ##...## ######. ##...## ##...## ##...## ######."},
    {'C', 3, ".#####. ##...## ##..... ##..... ##..... ##..... ##..... ##...## .#####."},
    {'D', 3, "#####.. ##..##. ##...## ##...## ##...## ##...## ##...## ##..##. #####.."},
    {'E', 3, "####### ##..... ##..... ##..... ######. ##..... ##..... ##..... #######"},
    {'F', 3, "####### ##..... ##..... ##..... ######. ##..... ##..... ##..... ##....."},
    {'G', 3, ".#####. ##...## ##..... ##..... ##.#### ##...## ##...## ##...## .#####."},
    {'H', 3, "##...## ##...## ##...## ##...## ####### ##...## ##...## ##...## ##...##"},
    {'I', 3, ".####. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. .####."},
    {'J', 3, "...#### ....##. ....##. ....##. ....##. ....##. ##..##. ##..##. .####.."},
    {'K', 3, "##...## ##..##. ##.##.. ####... ###.... ####... ##.##.. ##..##. ##...##"},
    {'L', 3, "##..... ##..... ##..... ##..... ##..... ##..... ##..... ##..... #######"},
    {'M', 3, "##...## ###.### ####### ##.#.## ##...## ##...## ##...## ##...## ##...##"},
    {'N', 3, "##...## ###..## ####.## ##.#### ##..### ##...## ##...## ##...## ##...##"},
    {'O', 3, ".#####. ##...## ##...## ##...## ##...## ##...## ##...## ##...## .#####."},
    {'P', 3, "######. ##...## ##...## ##...## ######. ##..... ##..... ##..... ##....."},
    {'Q', 3,
     ".#####. ##...## ##...## ##...## ##...## ##...## ##.#.## ##..##. .###.## "
     "......#"},
    {'R', 3, "######. ##...## ##...## ##...## ######. ##.##.. ##..##. ##...## ##...##"},
    {'S', 3, ".#####. ##...## ##..... ##..... .#####. .....## .....## ##...## .#####."},
    {'T', 3, "###### ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.."},
    {'U', 3, "##...## ##...## ##...## ##...## ##...## ##...## ##...## ##...## .#####."},
    {'V', 3, "##...## ##...## ##...## ##...## ##...## ##...## .##.##. ..###.. ...#..."},
    {'W', 3, "##...## ##...## ##...## ##...## ##.#.## ##.#.## ####### ###.### ##...##"},
    {'X', 3, "##...## ##...## .##.##. ..###.. ..###.. ..###.. .##.##. ##...## ##...##"},
    {'Y', 3, "##..## ##..## ##..## ##..## .####. ..##.. ..##.. ..##.. ..##.."},
    {'Z', 3, "####### .....## ....##. ...##.. ..##... .##.... ##..... ##..... #######"},
    {'[', 3, ".####. .##... .##... .##... .##... .##... .##... .##... .####."},
    {'\\', 3, "##..... ##..... .##.... ..##... ...##.. ....##. .....## .....##"},
    {']', 3, ".####. ...##. ...##. ...##. ...##. ...##. ...##. ...##. .####."},
    {'^', 2, "...#... ..###.. .##.##. ##...##"},
    {'_', 13, "########"},
    {'`', 2, ".##.... ..##... ...##.."},
    {'a', 6, ".#####. .....## .###### ##...## ##...## .######"},
    {'b', 3, "##..... ##..... ##..... ######. ##...## ##...## ##...## ##...## ######."},
    {'c', 6, ".#####. ##...## ##..... ##..... ##...## .#####."},
    {'d', 3, ".....## .....## .....## .###### ##...## ##...## ##...## ##...## .######"},
    {'e', 6, ".#####. ##...## ####### ##..... ##...## .#####."},
    {'f', 3, "...###. ..##.## ..##... ######. ..##... ..##... ..##... ..##... ..##..."},
    {'g', 6, ".###### ##...## ##...## ##...## ##...## .###### .....## ##...## .#####."},
    {'h', 3, "##..... ##..... ##..... ######. ##...## ##...## ##...## ##...## ##...##"},
    {'i', 3, "..##... ..##... ....... .###... ..##... ..##... ..##... ..##... .####.."},
    {'j', 3,
     ".....## .....## ....... ....### .....## .....## .....## .....## .....## "
     "##...## ##...## .#####."},
    {'k', 3, "##..... ##..... ##..... ##..##. ##.##.. ####... ####... ##.##.. ##..##."},
    {'l', 3, ".###... ..##... ..##... ..##... ..##... ..##... ..##... ..##... .####.."},
    {'m', 6, "###.##. ####### ##.#.## ##.#.## ##...## ##...##"},
    {'n', 6, "######. ##...## ##...## ##...## ##...## ##...##"},
    {'o', 6, ".#####. ##...## ##...## ##...## ##...## .#####."},
    {'p', 6, "######. ##...## ##...## ##...## ##...## ######. ##..... ##..... ##....."},
    {'q', 6, ".###### ##...## ##...## ##...## ##...## .###### .....## .....## .....##"},
    {'r', 6, "##.###. ####.## ##..... ##..... ##..... ##....."},
    {'s', 6, ".###### ##..... .#####. .....## .....## ######."},
    {'t', 4, "..##... ..##... ######. ..##... ..##... ..##... ..##.## ...###."},
    {'u', 6, "##...## ##...## ##...## ##...## ##...## .######"},
    {'v', 6, "##...## ##...## ##...## .##.##. ..###.. ...#..."},
    {'w', 6, "##...## ##...## ##.#.## ##.#.## ####### .##.##."},
    {'x', 6, "##...## .##.##. ..###.. ..###.. .##.##. ##...##"},
    {'y', 6, "##...## ##...## ##...## ##...## ##...## .###### .....## ....##. #####.."},
    {'z', 6, "####### ....##. ...##.. ..##... .##.... #######"},
    {'{', 3, "...### ..##.. ..##.. ..##.. ###... ..##.. ..##.. ..##.. ...###"},
    {'|', 3, "..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.. ..##.."},
    {'}', 3, "###... ..##.. ..##.. ..##.. ...### ..##.. ..##.. ..##.. ###..."},
    {'~', 3, ".###.## ##.###."},
    {0x7F, 5, "...#... ..###.. .##.##. ##...## ##...## ##...## #######"},

    // Letters and signs of the upper half that no letter and accent make.
    {0x91, 6, ".##.##. ...##.# .###### ##.##.. ##.##.# .##.##."},
    {0x92, 3, "..##### .##.##. ##..##. ##..##. ####### ##..##. ##..##. ##..##. ##..###"},
    {0x9B, 3,
     "...#... ...#... .#####. ##.#.## ##.#... ##.#... ##.#.## .#####. ...#... "
     "...#..."},
    {0x9C, 3, "..###.. .##.##. .##..#. .##.... ####... .##.... .##.... ###..## ######."},
    {0x9D, 3, "##..## ##..## .####. ..##.. ###### ..##.. ###### ..##.. ..##.."},
    {0x9E, 3, "####... ##.##.. ##.##.. ####.#. ##.#### ##..#.. ##..#.. ##..#.# ##...#."},
    {0x9F, 3,
     "....### ...##.. ...##.. .###### ...##.. ...##.. ...##.. ...##.. ...##.. "
     "...##.. ##.##.. .###..."},
    {0xA6, 3, ".####.. ....##. .#####. ##..##. .###.## ....... #######"},
    {0xA7, 3, "..###.. .##.##. .##.##. ..###.. ....... .#####."},
    {0xA8, 3, "..##... ..##... ....... ..##... ..##... .##.... ##..... ##...## .#####."},
    {0xA9, 7, "####### ##..... ##....."},
    {0xAA, 7, "####### .....## .....##"},
    {0xAB, 2,
     ".#...... ##.....# .#....#. .#...#.. ###.#... ...#.... ..#.###. .#.#...# "
     "#.....#. .....#.. ....####"},
    {0xAC, 2,
     ".#...... ##.....# .#....#. .#...#.. ###.#... ...#..#. ..#..##. .#..#.#. "
     "#..##### ......#. ......#."},
    {0xAD, 3, "..##.. ..##.. ...... ..##.. ..##.. .####. .####. .####. ..##.."},
    {0xAE, 6, "..##.## .##.##. ##.##.. .##.##. ..##.##"},
    {0xAF, 6, "##.##.. .##.##. ..##.## .##.##. ##.##.."},

    // Greek letters and mathematical signs.
    {0xE0, 6, ".###.## ##.###. ##..##. ##..##. ##.###. .###.##"},
    {0xE1, 3,
     ".####.. ##..##. ##..##. ##.##.. ##.###. ##...## ##...## ##.###. ##.##.. "
     "##....."},
    {0xE2, 3, "####### ##...## ##..... ##..... ##..... ##..... ##..... ##..... ##....."},
    {0xE3, 6, "####### .##.##. .##.##. .##.##. .##.##. .##.##."},
    {0xE4, 3, "####### ##...## .##.... ..##... ...##.. ..##... .##.... ##...## #######"},
    {0xE5, 6, ".###### ##.##.. ##..##. ##..##. ##..##. .####.."},
    {0xE6, 6, ".##..## .##..## .##..## .##..## .##..## .#####. .##.... ##....."},
    {0xE7, 6, ".###### ##.##.. ...##.. ...##.. ...##.. ...###."},
    {0xE8, 3, ".#####. ...#... .#####. ##.#.## ##.#.## ##.#.## .#####. ...#... .#####."},
    {0xE9, 3, ".#####. ##...## ##...## ##...## ####### ##...## ##...## ##...## .#####."},
    {0xEA, 3, ".#####. ##...## ##...## ##...## ##...## .##.##. .##.##. .##.##. ###.###"},
    {0xEB, 3, "..####. .##.... ..##... .#####. ##...## ##...## ##...## ##...## .#####."},
    {0xEC, 6, ".##..##. #..##..# #..##..# .##..##."},
    {0xED, 5, "......# .#####. ##..### ##.#.## ###..## .#####. #......"},
    {0xEE, 6, "..####. .##.... #####.. ##..... .##.... ..####."},
    {0xEF, 5, ".#####. ##...## ##...## ##...## ##...## ##...## ##...##"},
    {0xF0, 5, "####### ....... ####### ....... #######"},
    {0xF1, 4, "..##.. ..##.. ###### ..##.. ..##.. ...... ######"},
    {0xF2, 3, ".##.... ..##... ...##.. ....##. ...##.. ..##... .##.... ....... ######."},
    {0xF3, 3, "....##. ...##.. ..##... .##.... ..##... ...##.. ....##. ....... ######."},
    {0xF4, 3,
     "....###. ...##.## ...##.## ...##... ...##... ...##... ...##... ...##... "
     "...##... ...##... ...##... ...##... ...##..."},
    {0xF5, 0,
     "...##... ...##... ...##... ...##... ...##... ...##... ...##... ...##... "
     "...##... ...##... ##.##... ##.##... .###...."},
    {0xF6, 4, "..##.. ..##.. ...... ###### ...... ..##.. ..##.."},
    {0xF7, 5, ".###.## ##.###. ....... .###.## ##.###."},
    {0xF8, 2, "..###.. .##.##. .##.##. ..###.."},
    {0xF9, 7, "..###.. ..###.."},
    {0xFA, 7, "...##.. ...##.."},
    {0xFB, 2,
     "....#### ....##.. ....##.. ....##.. ....##.. ##..##.. .##.##.. ..####.. "
     "...###.. ....##.."},
    {0xFC, 3, "##.##.. .##.##. .##.##. .##.##. .##.##."},
    {0xFD, 3, ".###.. ##.##. ..##.. .##... #####."},
    {0xFE, 5, ".###### .###### .###### .###### .###### .######"},
};

// Accents over small letters stand on rows 3..4, over capitals on 0..1.
enum class Accent { acute, grave, circumflex, diaeresis, tilde, ring, cedilla };

// The pixels an accent adds to a letter, written as in Drawn. The patterns are seven columns wide,
// like the letters in accented, so an accent needs no centring.
struct Mark {
    int top;  // over a small letter; over a capital three rows higher
    std::string_view rows;
};

// An accent over a small letter ends on row 4 whatever its height, so that row 5 stays blank above
// a body that begins on row 6. That is why the diaeresis, one row high, starts on 4 and the ring,
// three rows high, on 2.
constexpr Mark mark_of(Accent accent) {
    switch (accent) {
        case Accent::acute: return {3, "....##. ...##.."};
        case Accent::grave: return {3, ".##.... ..##..."};
        case Accent::circumflex: return {3, "..###.. .##.##."};
        case Accent::diaeresis: return {4, ".##.##."};
        case Accent::tilde: return {3, ".###.## ##.###."};
        case Accent::ring: return {2, "..###.. .##.##. ..###.."};
        // Rows 12..14 follow directly on row 11, where both C and c end, so the hook joins the
        // letter.
        case Accent::cedilla: return {12, "...##.. ....##. ..###.."};  // below the letter
    }
    // The enumerators have all returned by here. The empty pattern would draw nothing.
    return {0, ""};
}

// byte is where the finished glyph goes, letter the character whose glyph it is built on. That
// letter needs an entry in drawn, or the result is an accent standing alone.
struct Accented {
    std::uint8_t byte;
    char letter;
    Accent accent;
};

// A small letter added here must have no ascender: make_font clears its rows 0..5 before placing
// the accent, which would cut the stem off a b or a d. The order of the entries is free, as their
// base letters come from drawn and not from each other.
constexpr Accented accented[] = {
    {0x80, 'C', Accent::cedilla},    {0x81, 'u', Accent::diaeresis},
    {0x82, 'e', Accent::acute},      {0x83, 'a', Accent::circumflex},
    {0x84, 'a', Accent::diaeresis},  {0x85, 'a', Accent::grave},
    {0x86, 'a', Accent::ring},       {0x87, 'c', Accent::cedilla},
    {0x88, 'e', Accent::circumflex}, {0x89, 'e', Accent::diaeresis},
    {0x8A, 'e', Accent::grave},      {0x8B, 'i', Accent::diaeresis},
    {0x8C, 'i', Accent::circumflex}, {0x8D, 'i', Accent::grave},
    {0x8E, 'A', Accent::diaeresis},  {0x8F, 'A', Accent::ring},
    {0x90, 'E', Accent::acute},      {0x93, 'o', Accent::circumflex},
    {0x94, 'o', Accent::diaeresis},  {0x95, 'o', Accent::grave},
    {0x96, 'u', Accent::circumflex}, {0x97, 'u', Accent::grave},
    {0x98, 'y', Accent::diaeresis},  {0x99, 'O', Accent::diaeresis},
    {0x9A, 'U', Accent::diaeresis},  {0xA0, 'a', Accent::acute},
    {0xA1, 'i', Accent::acute},      {0xA2, 'o', Accent::acute},
    {0xA3, 'u', Accent::acute},      {0xA4, 'n', Accent::tilde},
    {0xA5, 'N', Accent::tilde},
};

// The line pieces by what leaves the middle of the cell towards each edge.
enum Line : std::uint8_t { no_line, single_line, double_line };

// The table fills the arms by position, in the order up, down, left, right. 0xB4 has single lines
// for the first three and none for the last, which is a vertical line with an arm to the left. All
// four share one type, so exchanging two of them would still compile and turn the pieces.
struct Piece {
    std::uint8_t byte;
    Line up, down, left, right;
};

// The entries run from 0xB3 to 0xDA without a gap. Each arm reaches the edge of the cell, on the
// same rows or columns in every piece, so it meets an arm of the same kind in the neighbouring
// cell.
constexpr Piece pieces[] = {
    {0xB3, single_line, single_line, no_line, no_line},
    {0xB4, single_line, single_line, single_line, no_line},
    {0xB5, single_line, single_line, double_line, no_line},
    {0xB6, double_line, double_line, single_line, no_line},
    {0xB7, no_line, double_line, single_line, no_line},
    {0xB8, no_line, single_line, double_line, no_line},
    {0xB9, double_line, double_line, double_line, no_line},
    {0xBA, double_line, double_line, no_line, no_line},
    {0xBB, no_line, double_line, double_line, no_line},
    {0xBC, double_line, no_line, double_line, no_line},
    {0xBD, double_line, no_line, single_line, no_line},
    {0xBE, single_line, no_line, double_line, no_line},
    {0xBF, no_line, single_line, single_line, no_line},
    {0xC0, single_line, no_line, no_line, single_line},
    {0xC1, single_line, no_line, single_line, single_line},
    {0xC2, no_line, single_line, single_line, single_line},
    {0xC3, single_line, single_line, no_line, single_line},
    {0xC4, no_line, no_line, single_line, single_line},
    {0xC5, single_line, single_line, single_line, single_line},
    {0xC6, single_line, single_line, no_line, double_line},
    {0xC7, double_line, double_line, no_line, single_line},
    {0xC8, double_line, no_line, no_line, double_line},
    {0xC9, no_line, double_line, no_line, double_line},
    {0xCA, double_line, no_line, double_line, double_line},
    {0xCB, no_line, double_line, double_line, double_line},
    {0xCC, double_line, double_line, no_line, double_line},
    {0xCD, no_line, no_line, double_line, double_line},
    {0xCE, double_line, double_line, double_line, double_line},
    {0xCF, single_line, no_line, double_line, double_line},
    {0xD0, double_line, no_line, single_line, single_line},
    {0xD1, no_line, single_line, double_line, double_line},
    {0xD2, no_line, double_line, single_line, single_line},
    {0xD3, double_line, no_line, no_line, single_line},
    {0xD4, single_line, no_line, no_line, double_line},
    {0xD5, no_line, single_line, no_line, double_line},
    {0xD6, no_line, double_line, no_line, single_line},
    {0xD7, double_line, double_line, single_line, single_line},
    {0xD8, single_line, single_line, double_line, double_line},
    {0xD9, single_line, no_line, single_line, no_line},
    {0xDA, no_line, single_line, no_line, single_line},
};

// Follows the pattern with a row and a column, adding pixels to whatever the glyph already holds,
// which is what lets an accent be laid over a letter. For 'A' top is 3 and the first row is
// "..###..": columns 2, 3 and 4 give 0x20, 0x10 and 0x08, so glyph[3] becomes 0x38.
constexpr void draw_rows(Glyph& glyph, int top, std::string_view rows) {
    int row = top;
    int column = 0;
    for (const char ch : rows) {
        if (ch == ' ') {
            ++row;
            column = 0;
            continue;
        }
        // Pixels past the right or bottom edge are dropped, so an oversized pattern is clipped. A
        // negative row would pass this test and become a huge index.
        if (ch == '#' && row < glyph_height && column < glyph_width) {
            glyph[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
        }
        ++column;
    }
}

// Clips nothing, unlike draw_rows: the row must lie inside the glyph. A column of 8 or more would
// shift the bit out and set no pixel. draw_arm keeps to these bounds.
constexpr void set_pixel(Glyph& glyph, int column, int row) {
    glyph[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
}

// A single line runs down column 3 or along row 7; a double one down
// columns 2 and 4 or along rows 6 and 8. Each of an arm's lines runs from
// the edge to where it meets the lines across it.
constexpr int middle_column = 3;
// The cell has no exact middle pixel, so three columns lie to the left of this point and four to
// the right, seven rows above it and eight below. All pieces have to share the point, or their
// lines would not meet from cell to cell.
constexpr int middle_row = 7;

// Where a line of an arm stops, as an offset from the middle towards the
// arm's edge (-1: one past the middle). near and far are the arms across
// it on the line's own side and on the other (for a single line, the two
// arms across it), ahead the arm opposite this one.
constexpr int stop_of(Line type, Line near, Line far, Line ahead) {
    // Between two double arms a single line stops at the nearer of their lines and leaves the gap
    // inside them open: in 0xD7 the left arm sets columns 0..2 of row 7, and column 3 stays blank.
    // With a double arm on one side only it goes on to the middle: in 0xB7 row 7 has to reach
    // column 3 to join the tops of the double line in columns 2 and 4.
    if (type == single_line) return near == double_line && far == double_line ? 1 : 0;
    // The inner side of a double turn or junction, where the line ends against the nearer line of
    // the arm across. In 0xC9 column 4 starts on row 8 and row 8 starts in column 4, which forms
    // the inner corner.
    if (near == double_line) return 1;
    // A single arm on this side runs along the middle row or column, so the line goes exactly that
    // far to touch it.
    if (near == single_line) return 0;
    // Nothing branches off on this side and the arm continues opposite, so the two halves meet in
    // the middle as one unbroken line. In 0xCC column 2 gets rows 0..7 from the up arm and 7..15
    // from the down arm.
    if (ahead != no_line) return 0;
    // The outer side of a turn. The line goes one past the middle to meet the outer line of the
    // double arm across: in 0xC9 column 2 starts on row 6 and row 6 starts in column 2. With no
    // double arm there, as for column 4 of 0xB7, the middle is far enough.
    return far == double_line ? -1 : 0;
}

// One arm, towards -1 (up, left) or +1 (down, right); before and after are
// the arms across it on the side of its first and of its second line.
constexpr void draw_arm(Glyph& glyph, bool vertical, int towards, Line type, Line before,
                        Line after, Line ahead) {
    // An absent arm draws nothing itself, but its type still decides where the lines of the other
    // arms stop.
    if (type == no_line) return;
    const int sides[2] = {-1, 1};
    const int count = type == single_line ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const int side = type == single_line ? 0 : sides[i];
        // The two lines of a double arm see the arms across in opposite order, so one can form the
        // outer corner while the other forms the inner. A single line has side 0 and takes before
        // as near; the choice does not matter, since stop_of asks the same of both.
        const Line near = side <= 0 ? before : after;
        const Line far = side <= 0 ? after : before;
        const int stop = stop_of(type, near, far, ahead);
        if (vertical) {
            const int column = middle_column + side;
            // The walk goes outward from the inner end, and its condition lies one step past the
            // edge so that the edge pixel is set too. A down arm with stop 1 starts on row 8, sets
            // rows 8..15 and ends at 16. As stop is between -1 and 1, the start is always inside
            // the cell; from beyond the edge the != test would never be met.
            const int last = middle_row + towards * stop;
            const int edge = towards < 0 ? 0 : glyph_height - 1;
            for (int row = last; row != edge + towards; row += towards) {
                set_pixel(glyph, column, row);
            }
        } else {
            const int row = middle_row + side;
            // The same walk along a row: with stop 0 a left arm sets columns 3, 2, 1 and 0 and
            // ends at -1, while a right arm sets 3..7.
            const int last = middle_column + towards * stop;
            const int edge = towards < 0 ? 0 : glyph_width - 1;
            for (int column = last; column != edge + towards; column += towards) {
                set_pixel(glyph, column, row);
            }
        }
    }
}

constexpr Glyph piece_glyph(const Piece& piece) {
    // The arms may be drawn in any order. They can share pixels around the middle, which does no
    // harm because set_pixel only adds.
    Glyph glyph{};
    // The up arm's lines meet the left arm (side -1) and the right arm.
    draw_arm(glyph, true, -1, piece.up, piece.left, piece.right, piece.down);
    draw_arm(glyph, true, 1, piece.down, piece.left, piece.right, piece.up);
    // For the horizontal arms the first line is the upper one, on row 6, so the up arm is passed
    // as before and the down arm as after. The last argument is the arm opposite, which tells a
    // line running through from a corner.
    draw_arm(glyph, false, -1, piece.left, piece.up, piece.down, piece.right);
    draw_arm(glyph, false, 1, piece.right, piece.up, piece.down, piece.left);
    return glyph;
}

// Both bounds are included and must lie inside the glyph. Rows outside them stay blank, so
// filled(8, 15, 0xFF) is the lower half of the cell.
constexpr Glyph filled(int top, int bottom, std::uint8_t row_bits) {
    Glyph glyph{};
    for (int row = top; row <= bottom; ++row) glyph[static_cast<std::size_t>(row)] = row_bits;
    return glyph;
}

// Light, medium and dark shade: a quarter, half and three quarters of the
// pixels.
constexpr Glyph shade(std::uint8_t even_rows, std::uint8_t odd_rows) {
    // Alternating two row bytes staggers the dots: 0x88 sets columns 0 and 4, 0x22 columns 2 and
    // 6. The patterns repeat within eight columns and two rows, so shaded cells side by side or
    // stacked show no seam.
    Glyph glyph{};
    for (int row = 0; row < glyph_height; ++row) {
        glyph[static_cast<std::size_t>(row)] = row % 2 == 0 ? even_rows : odd_rows;
    }
    return glyph;
}

constexpr std::array<Glyph, 256> make_font() {
    // Glyphs start out blank, and 0x00, 0x20 and 0xFF stay so because no step below draws them.
    std::array<Glyph, 256> font{};
    for (const Drawn& glyph : drawn) draw_rows(font[glyph.byte], glyph.top, glyph.rows);
    for (const Accented& letter : accented) {
        // A copy, so that the plain letter keeps its own glyph and can serve as the base of
        // several accents.
        Glyph glyph = font[static_cast<std::uint8_t>(letter.letter)];
        // Only small letters are cleared at the top. A capital begins on row 3 and would lose its
        // first three rows.
        const bool capital = letter.letter >= 'A' && letter.letter <= 'Z';
        if (!capital) {
            // The accent takes the place of the dot of i.
            for (int row = 0; row < 6; ++row) glyph[static_cast<std::size_t>(row)] = 0;
        }
        // Over a capital the mark moves up three rows and is held at row 0. The ring would
        // otherwise start at 2 - 3 = -1, a row draw_rows does not catch. The cedilla does not
        // move, since capitals and small letters share the same bottom row.
        const Mark mark = mark_of(letter.accent);
        const bool below = letter.accent == Accent::cedilla;
        // The ring of the capital touches its letter: it has no room above.
        const int top = capital && !below ? std::max(mark.top - 3, 0) : mark.top;
        // For 0x8B the dot of i is gone and the diaeresis sets row 4 to 0x6C. For 0x8E the same
        // mark lands on row 4 - 3 = 1, and A keeps its rows from 3 on.
        draw_rows(glyph, top, mark.rows);
        font[letter.byte] = glyph;
    }
    for (const Piece& piece : pieces) font[piece.byte] = piece_glyph(piece);
    // 0x88 and 0x22 set two pixels of eight in a row, 0xAA and 0x55 four, 0x77 and 0xDD six. The
    // last pair is the exact inverse of the first.
    font[0xB0] = shade(0x88, 0x22);
    font[0xB1] = shade(0xAA, 0x55);
    font[0xB2] = shade(0x77, 0xDD);
    // The half blocks pair up without overlap: 0xDF and 0xDC share the cell as rows 0..7 and
    // 8..15, 0xDD and 0xDE as columns 0..3 and 4..7.
    font[0xDB] = filled(0, 15, 0xFF);
    font[0xDC] = filled(8, 15, 0xFF);
    font[0xDD] = filled(0, 15, 0xF0);
    font[0xDE] = filled(0, 15, 0x0F);
    font[0xDF] = filled(0, 7, 0xFF);
    return font;
}

// Being constexpr, the table is ready before any code runs, so other static objects may use it
// while they are set up. A row outside the glyph in set_pixel would fail the build instead of
// writing past the array.
constexpr std::array<Glyph, 256> font = make_font();

}  // namespace

// The reference stays valid for the whole run, and a character's byte is the index of its glyph.
const std::array<Glyph, 256>& page_font() { return font; }

}  // namespace zukcfg::browser
