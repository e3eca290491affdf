// The page's notice, shown on the screen between runs: how to open a file,
// the edits kept from an earlier visit, and how the last run ended. As
// cells of the adapter: a code page 437 byte and an attribute each.

import { COLUMNS, ROWS } from "./screen.js";

const NORMAL = 0x07;
const BRIGHT = 0x0f;
const KEY_COLUMN = 8;
const TEXT_COLUMN = 12;

function timeOf(milliseconds) {
    const when = new Date(milliseconds);
    const pad = (n) => String(n).padStart(2, "0");
    return `${when.getFullYear()}-${pad(when.getMonth() + 1)}-${pad(when.getDate())} ` +
        `${pad(when.getHours())}:${pad(when.getMinutes())}`;
}

// The keys of the records offered to restore: R for one; for several, their
// numbers (R takes the newest too).
export const MOST_OFFERED = 4;
export function offerKey(index, count) {
    return count === 1 ? "R" : String(index + 1);
}

// state: offers (the records kept from before that this tab may restore,
// [{id, record}]), lines (the last run's message and what became of its
// save, one line each), notes (the page's own: what this browser cannot do
// here, records found damaged, an update). encode turns a character into
// its byte.
export function noticeCells(state, encode) {
    const cells = new Uint8Array(COLUMNS * ROWS * 2);
    for (let i = 0; i < COLUMNS * ROWS; ++i) {
        cells[2 * i] = 0x20;
        cells[2 * i + 1] = NORMAL;
    }
    const put = (column, row, text, attr = NORMAL) => {
        for (const character of text) {
            if (column >= COLUMNS) break;
            const at = 2 * (row * COLUMNS + column++);
            cells[at] = encode(character);
            cells[at + 1] = attr;
        }
    };
    const title = "ZUK 3.2 Configuration Utility";
    put((COLUMNS - title.length) >> 1, 1, title, BRIGHT);
    put(5, 4, "Drop a settings file (.cnf) on this page, or press:");
    const choices = [["O", "open a settings file"],
                     ["N", "start a new one (zukcfg asks for its name)"]];
    const offers = state.offers.slice(0, MOST_OFFERED);
    offers.forEach(({ record }, i) => {
        choices.push([offerKey(i, offers.length),
                      `restore the edits of ${record.output}, ${timeOf(record.time)}`]);
    });
    choices.forEach(([key, text], i) => {
        put(KEY_COLUMN, 6 + i, key, BRIGHT);
        put(TEXT_COLUMN, 6 + i, text);
    });
    state.lines.slice(0, 5).forEach((line, i) => put(5, 12 + i, line));
    state.notes.slice(0, 4).forEach((line, i) => put(5, 17 + i, line));
    put(5, 22, "The buttons under the screen send Alt-F1..F4 and Esc, which desktops");
    put(5, 23, "may keep for themselves; Shift-F1..F4 act as Alt-F1..F4 too.");
    return cells;
}
