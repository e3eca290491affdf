// The page of zukcfg's browser edition: starts the program (its loader and
// its WebAssembly, built from the same sources as the terminal edition, and
// carried in the page itself: web/bundle.py), and is its screen, its
// keyboard and its files. Module.page is what the program calls
// (browser/browser.cpp, web/main.cpp); window.zukcfg is the hook for tests
// and for people who script the page.

import createZukcfg from "./zukcfg.js";
import { BUILD, PROGRAM, VERSION } from "./build.js";
import { COLUMNS, ROWS, Screen } from "./screen.js";
import { Keys } from "./keys.js";
import { KeyBar } from "./key_bar.js";
import { Storage, newRunId } from "./storage.js";
import { MOST_OFFERED, noticeCells } from "./notice.js";
import { watchForUpdates } from "./updates.js";
import { ScreenMirror } from "./mirror.js";
import * as files from "./files.js";

const element = (id) => document.getElementById(id);
const storage = new Storage();
const settings = new URLSearchParams(location.search);

const state = {
    running: false,      // a run of the program, from its request to its end
    keptByRun: false,    // the run has kept its record (or is a restored one)
    runId: null,         // the id the run keeps its record under
    opened: null,        // the run's file: {name, handle}
    offers: [],          // the records kept from before, offered to restore
    lines: [],           // the notice's lines about the last run
    notes: [],           // the notice's lines about the page
    nextRun: null,       // resolves the program's wait for the next run
    saved: null,         // the bytes of the last save
    savedLine: null,     // what became of the run's save, for the notice
    saving: false,       // a save is writing the user's file
    raw: new Uint8Array(COLUMNS * ROWS * 2),
    bells: 0,
    shown: [],           // resolvers of promises for the next screen
    keyTimes: [],        // when the keys not yet shown were pressed
    // The latencies bench/web_bench.py reads: kept here, as only the page sees
    // a key's event, the screen drawn after it and the first screen of a load.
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

// What the program calls: web/page_interface.js names each.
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
        const file = state.opened && { name: state.opened.name, handle: state.opened.handle };
        storage.keep(state.runId, { ...record, file, time: Date.now() });
    },
    runEnded(exitStatus, message) {
        state.lines = message.split("\n").filter((line) => line !== "");
        if (state.savedLine) state.lines.push(state.savedLine);
        if (exitStatus === 0 && !state.savedLine) state.lines.push("Left without saving.");
        state.savedLine = null;
        // This run's record and no other.
        if (state.keptByRun) storage.forget(state.runId);
        storage.release(state.runId);
        state.keptByRun = false;
        keys.clear();
        refreshOffers();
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

// Starts a run with the program's words and the files it finds there; it
// keeps its record under RUN_ID (a new one when none is given).
function startRun(words, runFiles, runId = newRunId()) {
    if (busy()) return false;
    state.runId = runId;
    storage.claim(runId);
    state.offers = state.offers.filter((offer) => offer.id !== runId);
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

async function restore(index) {
    const offer = state.offers[index];
    if (!offer || busy()) return false;
    // Another tab may have taken these edits since they were offered.
    if (!(await storage.claim(offer.id))) {
        status("Those edits are open in another tab.");
        refreshOffers();
        return false;
    }
    if (busy()) {
        storage.release(offer.id);
        return false;
    }
    const kept = offer.record;
    const name = kept.file?.name ?? kept.output;
    // The file as it is now is what a later change is told from; the
    // edits kept are no change of it.
    const handle = kept.file?.handle ?? null;
    state.opened = kept.file ? watched({ name, handle, seen: null }) : null;
    state.keptByRun = true;
    const words = kept.file ? [name, kept.output] : [kept.output];
    return startRun(words, [{ name, bytes: kept.bytes }], offer.id);
}

// The records to offer: those no tab runs. A damaged one is forgotten, and
// the notice says so once.
async function refreshOffers() {
    const { records, dropped } = await storage.offered();
    if (dropped > 0) {
        note(dropped === 1 ? "A damaged record of kept edits was found and dropped."
                           : `${dropped} damaged records of kept edits were found and dropped.`);
    }
    state.offers = records;
    redrawNotice();
}

function note(line) {
    if (!state.notes.includes(line)) state.notes.push(line);
    redrawNotice();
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
    const acts = { o: pick, n: newFile, r: () => restore(0) };
    for (let i = 0; i < MOST_OFFERED; ++i) acts[String(i + 1)] = () => restore(i);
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
    element("sound").checked = setting("zukcfg.sound") === "on";
    element("sound").addEventListener("change", () => {
        setting("zukcfg.sound", element("sound").checked ? "on" : "off");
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

// A setting kept in localStorage, which a page opened from disk may have
// none of (then the setting lasts as long as the page).
function setting(name, value) {
    try {
        if (value === undefined) return localStorage.getItem(name);
        localStorage.setItem(name, value);
    } catch {
        // Not kept.
    }
    return value ?? null;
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
    // The page's version and build, and the notice's lines about the page.
    version: () => ({ version: VERSION, build: BUILD }),
    notes: () => state.notes.slice(),
};

// The page's failures, on the page: before the program starts, in the
// message the page shows without a script; after, under the screen. The
// edits kept stay kept either way.
const cannotStart = element("cannot-start");
cannotStart.classList.add("starting");
let started = false;
// WHY: the error; STOPPED: whether the program has stopped (an abort), not
// only something of the page.
function failed(why, stopped = true) {
    const reason = String(why).replace(/\s*Build with.*$/s, "").replace(/\.$/, "");
    if (!started) {
        const line = document.createElement("p");
        line.textContent = `What stopped it: ${reason}.`;
        cannotStart.append(line);
        cannotStart.classList.replace("starting", "shown");
        return;
    }
    const failure = element("failure");
    failure.textContent = stopped
        ? `zukcfg stopped (${reason}). Your edits are kept: reload the page to go on.`
        : `The page hit an error (${reason}). Your edits are kept: if zukcfg no longer ` +
          "answers, reload the page.";
    failure.hidden = false;
    if (stopped) status("zukcfg stopped. Reload the page to start it again.");
}
addEventListener("error", (event) => failed(event.error?.message ?? event.message, false));
addEventListener("unhandledrejection",
                 (event) => failed(event.reason?.message ?? event.reason, false));

// The program, carried in the page as gzip in base64.
async function programBytes() {
    if (typeof WebAssembly !== "object") throw new Error("this browser runs no WebAssembly");
    if (typeof DecompressionStream !== "function") {
        throw new Error("this browser is too old for the page (it has no DecompressionStream)");
    }
    const packed = Uint8Array.from(atob(PROGRAM), (character) => character.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

// What this browser takes away here, said on the notice rather than found
// out later: edits kept only while the page is open, saves that are
// downloads.
async function noteWhatIsMissing() {
    if (!(await storage.available())) {
        note(location.protocol === "file:"
            ? "Opened from disk, this browser keeps no edits: save (3) before you close."
            : "This browser keeps no edits for this page: save (3) before you close.");
    }
    if (!window.showOpenFilePicker) {
        note("Saves are downloads: this browser cannot write into the file you open.");
    }
}

addEventListener("keydown", onKey, { capture: true });
setUpButtons();
setUpFiles();
const firstScreen = nextScreen();
firstScreen.then(() => {
    started = true;
    cannotStart.remove();
});
refreshOffers();
noteWhatIsMissing();
addEventListener("focus", () => { if (state.nextRun) refreshOffers(); });
document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible" && state.nextRun) refreshOffers();
});
if (document.documentElement.dataset.edition === "site") {
    watchForUpdates({
        build: BUILD, version: VERSION, setting, note, afterStart: firstScreen,
        // A new version reloads the page at once while nothing has been opened.
        idle: () => state.nextRun !== null && state.runId === null,
    });
}
try {
    await createZukcfg({ page, onAbort: failed, wasmBinary: await programBytes() });
} catch (error) {
    failed(error?.message ?? String(error));
}
