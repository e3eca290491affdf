// The screen's text for assistive technology: the canvas is opaque to a
// screen reader, so its 25 rows stand in the page as text too (visually
// hidden), and a live region says what changed that a user must hear: the
// screen's title, the item with the cursor, and the message line. Only the
// rows that changed are written, and only what changed is said.

import { COLUMNS, ROWS } from "./screen.js";

const MESSAGE_ROW = ROWS - 1;

// Box drawing, blocks and the list's pointer read as noise: they are
// spoken as blanks.
const DRAWN = /[\u2500-\u25ff\u2190-\u21ff]/g;

function spoken(text) {
    return text.replace(DRAWN, " ").replace(/\s+/g, " ").trim();
}

// The run of cells around COLUMN of ROW that share its attribute, where it
// stands out from the rest of the row (a value shown highlighted).
function highlighted(text, attrs, column) {
    const attr = attrs[column];
    let first = column;
    let last = column;
    while (first > 0 && attrs[first - 1] === attr) --first;
    while (last < COLUMNS - 1 && attrs[last + 1] === attr) ++last;
    if (last - first + 1 >= COLUMNS / 2) return "";
    return spoken(text.slice(first, last + 1));
}

export class ScreenMirror {
    constructor(rowsElement, liveElement) {
        this.live = liveElement;
        this.rows = [];
        for (let row = 0; row < ROWS; ++row) {
            const line = document.createElement("div");
            rowsElement.append(line);
            this.rows.push(line);
        }
        this.shown = new Array(ROWS).fill("");
        this.said = { title: "", focus: "", message: "" };
    }

    // TEXTS: the 25 rows as text; RAW: the cells (glyph, attribute); CURSOR:
    // {column, row, look}.
    update(texts, raw, cursor) {
        for (let row = 0; row < ROWS; ++row) {
            if (texts[row] !== this.shown[row]) {
                this.rows[row].textContent = texts[row];
                this.shown[row] = texts[row];
            }
        }
        const title = spoken(texts.find((text) => text.trim() !== "") ?? "");
        let focus = "";
        if (cursor.look !== "hidden" && cursor.row < ROWS) {
            const attrs = new Array(COLUMNS);
            for (let column = 0; column < COLUMNS; ++column) {
                attrs[column] = raw[2 * (cursor.row * COLUMNS + column) + 1];
            }
            const line = spoken(texts[cursor.row]);
            const value = highlighted(texts[cursor.row], attrs,
                                      Math.min(cursor.column, COLUMNS - 1));
            focus = value && value !== line ? `${value}, in: ${line}` : line;
        }
        const message = cursor.row === MESSAGE_ROW ? "" : spoken(texts[MESSAGE_ROW]);
        const news = [];
        if (title !== this.said.title) news.push(title);
        if (focus !== this.said.focus) news.push(focus);
        if (message !== this.said.message && message !== "") news.push(message);
        this.said = { title, focus, message };
        const words = news.filter((text) => text !== "").join(". ");
        if (words !== "") this.live.textContent = words;
    }
}
