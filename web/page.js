// The page of zukcfg's browser edition: starts the program (zukcfg.js and
// zukcfg.wasm, built from the same sources as the terminal edition), and is
// its screen, its keyboard and its files. Module.page is what the program
// calls (console/browser.cpp, web/main.cpp); window.zukcfg is the hook for
// tests and for people who script the page.

import createZukcfg from "./zukcfg.js";
import { COLUMNS, ROWS, Screen } from "./screen.js";
import { Keys } from "./keys.js";
import { KeyBar } from "./key_bar.js";
import { Storage } from "./storage.js";
import { noticeCells } from "./notice.js";
import { ScreenMirror } from "./mirror.js";
import * as files from "./files.js";

const element = (id) => document.getElementById(id);
const storage = new Storage();
const settings = new URLSearchParams(location.search);

const state = {
    running: false,      // a run of the program, from its request to its end
    keptByRun: false,    // the run has kept its record (or is a restored one)
    opened: null,        // the run's file: {name, handle}
    kept: null,          // the record kept from before, offered to restore
    lines: [],           // the notice's lines about the last run
    nextRun: null,       // resolves the program's wait for the next run
    saved: null,         // the bytes of the last save
    savedLine: null,     // what became of the run's save, for the notice
    saving: false,       // a save is writing the user's file
    raw: new Uint8Array(COLUMNS * ROWS * 2),
    bells: 0,
    shown: [],           // resolvers of promises for the next screen
    keyTimes: [],        // when the keys not yet shown were pressed
    stats: { firstScreen: null, keyToScreen: [], keyToFrame: [], screens: 0, mirror: [] },
};
let module = null;
let screen = null;
const keyBar = new KeyBar(element("key-bar"));
const mirror = new ScreenMirror(element("screen-text"), element("spoken"));
let keys = null;
let unicode = null;
let glyphs = null;       // the character of each code page 437 byte
let bytesOf = null;

function encode(character) {
    return bytesOf.get(character) ?? 0x3f;
}

function status(text) {
    element("status").textContent = text;
}

let audio = null;
function ring() {
    screen.flash();
    if (!element("sound").checked) return;
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 800;
    volume.gain.value = 0.05;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.12);
}

// What the program calls.
const page = {
    started({ module: program, font, unicode: table, keyText }) {
        module = program;
        unicode = table;
        glyphs = Array.from(table, (codePoint) => String.fromCodePoint(codePoint));
        bytesOf = new Map();
        for (let byte = 255; byte >= 0; --byte) {
            bytesOf.set(String.fromCodePoint(table[byte]), byte);
        }
        for (let byte = 0x20; byte < 0x7f; ++byte) bytesOf.set(String.fromCharCode(byte), byte);
        screen = new Screen(element("screen"), font);
        keys = new Keys(program, keyText);
    },
    look() {
        return element("mono").checked ? 1 : 0;
    },
    notice() {
        return noticeCells(state, encode);
    },
    show(frame) {
        screen.draw(frame);
        keyBar.draw(frame.keyBar.text, frame.keyBar.keys);
        const now = performance.now();
        state.stats.firstScreen ??= now;
        state.stats.screens += 1;
        const times = state.keyTimes;
        for (const time of times) state.stats.keyToScreen.push(now - time);
        if (times.length > 0) {
            requestAnimationFrame(() => {
                const frame = performance.now();
                for (const time of times) state.stats.keyToFrame.push(frame - time);
            });
        }
        state.keyTimes = [];
        state.raw = frame.rawCells.slice();
        const mirrored = performance.now();
        mirror.update(rowTexts(), state.raw, screen.cursor);
        state.stats.mirror.push(performance.now() - mirrored);
        if (frame.bells > state.bells) ring();
        state.bells = frame.bells;
        for (const resolve of state.shown.splice(0)) resolve();
    },
    takeKey() {
        return keys.take();
    },
    keyArrival() {
        return keys.arrival();
    },
    nextRequest() {
        state.running = false;
        return new Promise((resolve) => { state.nextRun = resolve; });
    },
    async save(name, bytes) {
        const opened = state.opened;
        const back = opened?.handle && opened.name === name;
        state.saving = true;
        const outcome = back ? await files.writeBack(opened.handle, bytes)
                             : files.download(name, bytes);
        state.saving = false;
        if (outcome === files.SAVED) {
            state.saved = bytes.slice();
            state.savedLine = back ? `Saved into ${name}.` : `Saved as ${name} (a download).`;
        }
        return outcome;
    },
    keep(record) {
        state.keptByRun = true;
        state.kept = null;
        storage.keep({ ...record, file: state.opened, time: Date.now() });
    },
    runEnded(exitStatus, message) {
        state.lines = message.split("\n").filter((line) => line !== "");
        if (state.savedLine) state.lines.push(state.savedLine);
        if (exitStatus === 0 && !state.savedLine) state.lines.push("Left without saving.");
        state.savedLine = null;
        if (state.keptByRun) {
            storage.forget();
            state.kept = null;
        }
        state.keptByRun = false;
        keys.clear();
        status("To open another file, drop it on the page or press O (N for a new one).");
    },
};

// Whether a run is on, which a new one must wait for: the page says so.
function busy() {
    if (state.nextRun) return false;
    if (!state.running) {
        status("zukcfg is still starting.");
        return true;
    }
    status("A file is open: leave it first (3 or 4 at the main menu, Esc at the prompt).");
    screen.flash();
    return true;
}

// Starts a run with the program's words and the files it finds there.
function startRun(words, runFiles) {
    if (busy()) return false;
    const start = state.nextRun;
    state.nextRun = null;
    state.running = true;
    state.lines = [];
    status("");
    start({ args: words, files: runFiles });
    return true;
}

function redrawNotice() {
    if (!state.nextRun) return;
    const redraw = state.nextRun;
    state.nextRun = null;
    redraw(null);
}

function openFile(file) {
    if (!file) return false;
    const name = file.name;
    if (name === "" || name === "." || name === ".." || /[/\0]/.test(name)) {
        status(`${file.name}: not a name a file can have here.`);
        return false;
    }
    if (busy()) return false;
    state.opened = watched({ name: file.name, handle: file.handle, seen: file.seen ?? null });
    return startRun([file.name], [{ name: file.name, bytes: file.bytes }]);
}

function newFile() {
    if (busy()) return false;
    state.opened = null;
    return startRun([], []);
}

function restore() {
    const kept = state.kept;
    if (!kept || busy()) return false;
    const name = kept.file?.name ?? kept.output;
    // The file as it is now is what a later change is told from; the
    // edits kept are no change of it.
    const handle = kept.file?.handle ?? null;
    state.opened = kept.file ? watched({ name, handle, seen: null }) : null;
    state.keptByRun = true;
    const words = kept.file ? [name, kept.output] : [kept.output];
    return startRun(words, [{ name, bytes: kept.bytes }]);
}

async function pick() {
    if (busy()) return false;
    return openFile(await files.pickFile(element("picker")));
}

function nextScreen() {
    return new Promise((resolve) => state.shown.push(resolve));
}

// The keyboard: while a run waits for keys they are the program's; between
// runs, O, N and R act. Either way the keys a browser would take (F1 help,
// F5 reload, Tab, Backspace, ...) stay the page's.
function onKey(event) {
    if (event.isComposing || event.target === element("typing")) return;
    if (state.running) {
        if (keys.pressed(event)) {
            event.preventDefault();
            state.keyTimes.push(event.timeStamp);
        } else if (["Alt", "AltGraph", "F10"].includes(event.key)) {
            event.preventDefault();
        }
        return;
    }
    // Between runs the page is a page: Tab goes through its buttons and
    // boxes, and Enter or Space works the one with the focus.
    const control = event.target instanceof Element && event.target.matches("button, input");
    if (event.key === "Tab" || (control && ["Enter", " "].includes(event.key))) return;
    const acts = { o: pick, n: newFile, r: restore };
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    const action = plain && acts[event.key.toLowerCase()];
    if (action) {
        event.preventDefault();
        action();
    } else if (keys.keystroke(event.code, event.key, 0) !== -1 && !event.metaKey) {
        event.preventDefault();
    }
}

function setUpButtons() {
    for (const button of document.querySelectorAll("button[data-key]")) {
        // The buttons take no focus: the keyboard stays the screen's.
        button.addEventListener("pointerdown", (event) => event.preventDefault());
        button.addEventListener("click", () => {
            if (state.running) keys.press(button.dataset.key);
        });
    }
    element("open").addEventListener("click", pick);
    element("new").addEventListener("click", newFile);
    element("mono").checked = settings.has("mono");
    // The display is found when a file opens: a change shows from the next.
    element("mono").addEventListener("change", () => {
        if (state.running) status("The look changes with the next file you open.");
        redrawNotice();
    });
    element("sound").checked = localStorage.getItem("zukcfg.sound") === "on";
    element("sound").addEventListener("change", () => {
        localStorage.setItem("zukcfg.sound", element("sound").checked ? "on" : "off");
    });
    // On a touch screen: the keys the screens need, and the system's
    // keyboard for typing names.
    const touch = () => { element("touch-keys").hidden = false; };
    if (matchMedia("(pointer: coarse)").matches) touch();
    addEventListener("touchstart", touch, { once: true, passive: true });
    const typing = element("typing");
    element("keyboard").addEventListener("click", () => typing.focus());
    typing.addEventListener("beforeinput", (event) => {
        event.preventDefault();
        if (!state.running) return;
        if (event.inputType === "deleteContentBackward") keys.press("Backspace");
        else if (event.inputType === "insertLineBreak") keys.press("Enter");
        else for (const character of event.data ?? "") keys.press(character);
    });
}

// An opened file with a handle whose state is not known yet gets it.
function watched(opened) {
    if (opened.handle && !opened.seen) {
        files.changedFile(opened.handle, null).then((file) => {
            if (file && !opened.seen) opened.seen = file.seen;
        });
    }
    return opened;
}

// When the opened file changed meanwhile (another program saved it), the
// copy the program sees changes too: its save then says so before it
// overwrites anything, as on a terminal. Looked at whenever the page comes
// back into view, as it does after the file was changed elsewhere.
async function followOpenedFile() {
    const opened = state.opened;
    if (!state.running || state.saving || !opened?.handle || !opened.seen) return;
    const file = await files.changedFile(opened.handle, opened.seen);
    if (!file || state.opened !== opened || !state.running || state.saving) return;
    opened.seen = file.seen;
    module.FS.writeFile(`/files/${opened.name}`, file.bytes);
}

function setUpFiles() {
    addEventListener("focus", followOpenedFile);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") followOpenedFile();
    });
    const picker = element("picker");
    picker.addEventListener("change", async () => {
        const file = picker.files[0];
        picker.value = "";
        if (file) openFile(await files.fileFrom(file, null));
    });
    addEventListener("dragover", (event) => {
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
        document.body.classList.add("dropping");
    });
    addEventListener("dragleave", () => document.body.classList.remove("dropping"));
    addEventListener("drop", (event) => {
        event.preventDefault();
        document.body.classList.remove("dropping");
        files.droppedFile(event).then(openFile);
    });
}

// The 25 rows as text, each cell the character of its glyph.
function rowTexts() {
    const rows = [];
    for (let row = 0; row < ROWS; ++row) {
        let text = "";
        for (let at = 2 * row * COLUMNS; at < 2 * (row + 1) * COLUMNS; at += 2) {
            text += glyphs[state.raw[at]];
        }
        rows.push(text);
    }
    return rows;
}

function screenText() {
    return rowTexts().join("\n");
}

window.zukcfg = {
    // Opens a file as a drop would; resolves once its first screen shows
    // (or the notice with why it did not open). With a FileSystemFileHandle
    // the saves go back into its file, as for a file dropped or picked.
    open(name, bytes, handle) {
        if (!(bytes instanceof Uint8Array)) throw new TypeError("bytes must be a Uint8Array");
        const shown = nextScreen();
        if (!openFile({ name: String(name), bytes: bytes.slice(), handle: handle ?? null })) {
            return Promise.reject(new Error(element("status").textContent));
        }
        return shown;
    },
    // The 25 rows, each cell as the Unicode character of its code page 437 glyph.
    screenText,
    // The cells as the adapter holds them: glyph byte, attribute byte, row by row.
    cells: () => state.raw.slice(),
    cursor: () => ({ column: screen.cursor.column, row: screen.cursor.row,
                     shape: screen.cursor.look }),
    savedBytes: () => (state.saved ? state.saved.slice() : null),
    // The key bar under the screen as text ("" where the screen has none).
    keyBar: () => keyBar.text,
    // Resolves once the screen has been drawn anew.
    nextScreen,
    // When the first screen showed (ms after navigation), how long each key
    // took from its event to the screen drawn after it and to the frame
    // that shows it, how many screens were drawn, how long each took to
    // mirror as text, and whether the program waits with no key left to
    // take.
    stats: () => ({ firstScreen: state.stats.firstScreen,
                    keyToScreen: state.stats.keyToScreen.slice(),
                    keyToFrame: state.stats.keyToFrame.slice(),
                    screens: state.stats.screens,
                    mirror: state.stats.mirror.slice(),
                    idle: state.nextRun !== null || (keys !== null && keys.idle) }),
    // The screen at twice its size, as a PNG data URL.
    picture: () => screen.picture().toDataURL("image/png"),
};

addEventListener("keydown", onKey, { capture: true });
setUpButtons();
setUpFiles();
storage.kept().then((kept) => {
    if (!kept || state.keptByRun) return;
    state.kept = kept;
    redrawNotice();
});
// A page that cannot run the program says so (served from no web server,
// say, or a browser without WebAssembly); the edits kept stay kept.
const stopped = (why) => {
    const reason = String(why).replace(/\s*Build with.*$/s, "").replace(/\.$/, "");
    status(`zukcfg stopped (${reason}). Reload the page to start it again.`);
};
try {
    await createZukcfg({ page, onAbort: stopped });
} catch (error) {
    stopped(error?.message ?? String(error));
}
