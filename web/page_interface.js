// The seam between the program and the page, named in one place: what each
// may call of the other. The program reaches the page through EM_JS code
// inside its C++ (browser/browser.cpp, web/main.cpp, web/page_file_ops.cpp),
// which no include shows; tests/lint/layering_test.py holds both sides to
// these lists (every name called is here, and every name here exists and is
// called). The page loads nothing of this file: it is the seam's
// declaration, as a header is.

// What the program calls as Module.page.NAME: the methods of page.js's
// `page`, which it hands to the program as it creates it.
export const PAGE_FUNCTIONS = [
    "started",      // the program is ready: its font, code page and key text
    "look",         // colour or monochrome, found as a run starts
    "notice",       // the cells of the notice shown between runs
    "show",         // a screen to draw: cells, cursor, bells, key bar
    "takeKey",      // the next keystroke, or -1 for none
    "keyArrival",   // resolves when a key has come
    "nextRequest",  // resolves with the next run's words and files
    "save",         // writes a saved record into the user's file
    "keep",         // the record as edited, kept for a restore
    "runEnded",     // a run's exit status and its closing message
];

// What the page calls of the program as module._NAME: extern "C" functions
// of web/ that web/CMakeLists.txt exports.
export const PROGRAM_FUNCTIONS = [
    "zukcfg_keystroke",  // a browser key event as a PC keystroke
];
