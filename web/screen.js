// The screen: the 80x25 cells of the emulated adapter drawn into a canvas
// of 640x400 pixels, an 8x16 glyph of the program's own font a cell, which
// the style sheet scales to the window without smoothing, so that it stays
// crisp. The cursor is an element over the canvas that blinks as the PC's.

export const COLUMNS = 80;
export const ROWS = 25;
const GLYPH_WIDTH = 8;
const GLYPH_HEIGHT = 16;
const CURSOR_LOOKS = ["hidden", "underline", "block"];

// Canvas pixels as 32-bit words are in the machine's byte order.
const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

function pixelOf(red, green, blue) {
    return littleEndian
        ? ((255 << 24) | (blue << 16) | (green << 8) | red) >>> 0
        : ((red << 24) | (green << 16) | (blue << 8) | 255) >>> 0;
}

export class Screen {
    constructor(element, font) {
        this.element = element;
        this.canvas = element.querySelector("canvas");
        this.cursorElement = element.querySelector(".cursor");
        this.context = this.canvas.getContext("2d", { alpha: false });
        this.image = this.context.createImageData(COLUMNS * GLYPH_WIDTH, ROWS * GLYPH_HEIGHT);
        this.pixels = new Uint32Array(this.image.data.buffer);
        this.font = font;
        this.shownCells = null;
        this.shownColors = new Uint32Array(16);
        this.cursor = { column: 0, row: 0, look: "hidden" };
        // Scaled up, each pixel of the font becomes a block of the screen's
        // pixels, crisp; scaled down below one screen pixel a pixel, lines
        // of one pixel would drop out, so the browser smooths them instead.
        new ResizeObserver(([entry]) => {
            const shown = entry.devicePixelContentBoxSize?.[0].inlineSize ??
                entry.contentRect.width * devicePixelRatio;
            this.canvas.classList.toggle("smaller", shown < this.canvas.width);
        }).observe(this.canvas);
    }

    // frame: cells (glyph, foreground, background: 3 bytes each), colors
    // (16 x red, green, blue), cursor {column, row, look, color}. Only the
    // cells that changed are drawn, all of them when a colour did.
    draw(frame) {
        const colors = new Uint32Array(16);
        for (let c = 0; c < 16; ++c) {
            colors[c] = pixelOf(frame.colors[3 * c], frame.colors[3 * c + 1],
                                 frame.colors[3 * c + 2]);
        }
        const all = this.shownCells === null ||
            colors.some((color, c) => color !== this.shownColors[c]);
        const cells = frame.cells;
        let top = ROWS;
        let bottom = -1;
        for (let i = 0; i < COLUMNS * ROWS; ++i) {
            const at = 3 * i;
            if (!all && cells[at] === this.shownCells[at] &&
                cells[at + 1] === this.shownCells[at + 1] &&
                cells[at + 2] === this.shownCells[at + 2]) {
                continue;
            }
            const row = Math.floor(i / COLUMNS);
            this.drawCell(i % COLUMNS, row, cells[at], colors[cells[at + 1]],
                          colors[cells[at + 2]]);
            top = Math.min(top, row);
            bottom = Math.max(bottom, row);
        }
        if (bottom >= 0) {
            this.context.putImageData(this.image, 0, 0, 0, top * GLYPH_HEIGHT,
                                      COLUMNS * GLYPH_WIDTH, (bottom - top + 1) * GLYPH_HEIGHT);
        }
        this.shownCells = cells.slice();
        this.shownColors = colors;
        this.placeCursor(frame.cursor, frame.colors);
    }

    drawCell(column, row, glyph, foreground, background) {
        const width = COLUMNS * GLYPH_WIDTH;
        let at = row * GLYPH_HEIGHT * width + column * GLYPH_WIDTH;
        const first = glyph * GLYPH_HEIGHT;
        for (let line = 0; line < GLYPH_HEIGHT; ++line, at += width) {
            const bits = this.font[first + line];
            for (let x = 0; x < GLYPH_WIDTH; ++x) {
                this.pixels[at + x] = (bits & (0x80 >> x)) !== 0 ? foreground : background;
            }
        }
    }

    placeCursor(cursor, colors) {
        const look = CURSOR_LOOKS[cursor.look] ?? "hidden";
        this.cursor = { column: cursor.column, row: cursor.row, look };
        const style = this.cursorElement.style;
        this.cursorElement.dataset.look = look;
        if (look === "hidden") return;
        // The underline on the last two lines of the cell, the block over all.
        const first = look === "block" ? 0 : GLYPH_HEIGHT - 3;
        const lines = look === "block" ? GLYPH_HEIGHT : 2;
        style.left = `${(100 * cursor.column) / COLUMNS}%`;
        style.top = `${(100 * (cursor.row * GLYPH_HEIGHT + first)) / (ROWS * GLYPH_HEIGHT)}%`;
        style.width = `${100 / COLUMNS}%`;
        style.height = `${(100 * lines) / (ROWS * GLYPH_HEIGHT)}%`;
        const c = 3 * cursor.color;
        style.backgroundColor = `rgb(${colors[c]}, ${colors[c + 1]}, ${colors[c + 2]})`;
        // Moved or not, the cursor shows at once after a key.
        this.cursorElement.classList.remove("blinking");
        void this.cursorElement.offsetWidth;
        this.cursorElement.classList.add("blinking");
    }

    // The bell: a short flash of the screen.
    flash() {
        this.element.classList.remove("bell");
        void this.element.offsetWidth;
        this.element.classList.add("bell");
    }

    // The screen at twice its size, as the README's pictures show it.
    picture() {
        const big = document.createElement("canvas");
        big.width = 2 * this.canvas.width;
        big.height = 2 * this.canvas.height;
        const context = big.getContext("2d");
        context.imageSmoothingEnabled = false;
        context.drawImage(this.canvas, 0, 0, big.width, big.height);
        return big;
    }
}
