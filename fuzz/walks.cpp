#include "fuzz/walks.h"

#include <initializer_list>

namespace zukcfg::fuzz {
namespace {

using namespace screen;

constexpr int general_items = 10;
constexpr int color_items = 9;
constexpr int table_rows = 16;
constexpr int alphabets = 5;

void add(Keys& keys, std::initializer_list<key_code> more) { keys.insert(keys.end(), more); }
void add(Keys& keys, int times, key_code key) {
    keys.insert(keys.end(), static_cast<std::size_t>(times), key);
}

}  // namespace

Keys general_walk() {
    Keys keys{'1'};
    // The font directory: a character inserted and deleted again.
    add(keys, {KEY_INS, 'a', KEY_LEFT, KEY_DEL, KEY_INS, KEY_DOWN});
    for (int item = 1; item < general_items; ++item) add(keys, {'+', ' ', '-', KEY_DOWN});
    add(keys, {KEY_F10});
    for (int item = 0; item + 1 < color_items; ++item) add(keys, {'+', '-', '+', KEY_DOWN});
    // Once round all sixteen backgrounds, onto and off light grey.
    add(keys, 16, '+');
    add(keys, {KEY_ESC, KEY_UP, KEY_ESC});
    return keys;
}

Keys table_walk() {
    Keys keys{'2', KEY_DOWN};
    // Numbers 1..5, typed in turn into the columns Tab comes to, leave
    // every shown number valid and unique.
    for (int a = 0; a < alphabets; ++a) {
        add(keys, {KEY_DEL, KEY_DEL, static_cast<key_code>('1' + a), KEY_TAB});
    }
    add(keys, {KEY_UP});
    for (int a = 0; a < alphabets; ++a) {
        add(keys, {KEY_DOWN, KEY_DOWN, KEY_DOWN, '+', '+', KEY_DOWN, '+', '-'});
        add(keys, table_rows - 6, KEY_DOWN);  // on to the Printer row
        add(keys, {KEY_F2, KEY_F1, KEY_DOWN, KEY_DOWN, KEY_TAB});
    }
    // Up to the Printer row (End would only move the text cursor in a
    // name), then copy mode: a copy, a cancel, an Enter at once.
    add(keys, {KEY_UP, KEY_UP, KEY_ALT_F1, KEY_F2, KEY_ALT_F3, KEY_ALT_F1, KEY_F1, KEY_ESC,
               KEY_ALT_F1, KEY_ENTER});
    // Mark, exchange, the two messages, unmark from the number row, and
    // out with a column marked.
    add(keys, {KEY_HOME, KEY_ALT_F1, KEY_TAB, KEY_ALT_F3, KEY_ALT_F1, KEY_LEFT, KEY_ALT_F3,
               KEY_DOWN, KEY_ALT_F2, KEY_UP, KEY_ALT_F1, KEY_ESC});
    return keys;
}

Keys full_walk() {
    // The table first: the general walk steps the alphabet count and the
    // printer, and would put a damaged one right before the table saw it.
    Keys keys = table_walk();
    const Keys general = general_walk();
    keys.insert(keys.end(), general.begin(), general.end());
    keys.push_back('4');
    return keys;
}

}  // namespace zukcfg::fuzz
