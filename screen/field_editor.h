// The one-line field editor behind every free-text entry.
//
// It edits a NUL-terminated text in place, in a field of fixed width at a
// fixed position, and returns the key that ended the edit. Cursor keys that
// cannot move any further end it (the screens move between fields with
// them). It never draws the field: the caller has drawn it, in whatever
// attribute, and the editor writes only what changes, characters only.
#pragma once

#include <span>
#include <string_view>

#include "screen/keys.h"
#include "screen/screen.h"

namespace zukcfg::screen {

// Which typed characters (codes 32..127) the field takes: a test its
// owner supplies (the settings file's rules are record/char_rules.h).
using char_rule = bool (*)(int ch);

// buffer holds the text and must be at least width + 1 bytes; width is
// 1..255. Trailing blanks are removed when the edit ends. A text that runs
// past the width, or stray bytes behind its terminator, are left as they
// are until the text is changed; the editor works on the first width
// characters and never writes outside width + 1 bytes.
//
// placeholder: what the caller shows in the field in place of an empty
// text (a damaged number's "??"), at most width characters. It is no part
// of the text: the first character typed blanks it and takes its place.
key_code edit_field(Screen& screen, std::span<char> buffer, int column, int row, int width,
                    char_rule rule, std::string_view placeholder = {});

}  // namespace zukcfg::screen
