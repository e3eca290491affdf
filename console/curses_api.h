// ncursesw for the console modules that draw or read terminfo. The
// function-like macros (move, erase, clear, refresh, ...) are switched off:
// they would capture the standard library's names. The KEY_ macros stay, so
// nothing that includes this may include screen/keys.h.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
