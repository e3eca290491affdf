// Keys: browser key events turned into PC keystrokes by the program's own
// table (browser/browser_keys.h), and the queue the program's key wait
// takes them from. The buttons under the screen send through the same
// table, as the key presses they stand for.

const SHIFT = 1;
const CTRL = 2;
const ALT = 4;
const META = 8;
const ALT_GRAPH = 16;
const ALT_IS_OPTION = 32;
const NO_KEY = -1;
const TEXT_SIZE = 64;

// On a Mac, Alt is the Option key, with which the layout types characters
// (@ and [ on a German one): the key table then takes what it types.
function altIsOption() {
    return /^(mac|iphone|ipad)/i.test(navigator.userAgentData?.platform ?? navigator.platform);
}

export function modifiersOf(event) {
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) |
        (event.altKey ? ALT : 0) | (event.metaKey ? META : 0) |
        (event.getModifierState?.("AltGraph") ? ALT_GRAPH : 0) |
        (event.altKey && altIsOption() ? ALT_IS_OPTION : 0);
}

// "Alt-F1" -> {code: "F1", key: "F1", modifiers: ALT}; "Shift-Tab", "Esc",
// a character.
export function pressOf(name) {
    const names = { Esc: "Escape", Enter: "Enter", Tab: "Tab", Backspace: "Backspace",
                    Ins: "Insert", Del: "Delete", Home: "Home", End: "End",
                    PgUp: "PageUp", PgDn: "PageDown", Up: "ArrowUp", Down: "ArrowDown",
                    Left: "ArrowLeft", Right: "ArrowRight", Space: " " };
    let modifiers = 0;
    let rest = name;
    for (const [prefix, bit] of [["Shift-", SHIFT], ["Ctrl-", CTRL], ["Alt-", ALT]]) {
        if (rest.startsWith(prefix) && rest.length > prefix.length) {
            modifiers |= bit;
            rest = rest.slice(prefix.length);
        }
    }
    const key = names[rest] ?? rest;
    return { code: key.length === 1 ? "" : key, key, modifiers };
}

export class Keys {
    constructor(module, textAddress) {
        this.module = module;
        this.codeAddress = textAddress;
        this.keyAddress = textAddress + TEXT_SIZE;
        this.queue = [];
        this.waiting = null;
    }

    // The keystroke (ascii | scan << 8) of a key press, or NO_KEY.
    keystroke(code, key, modifiers) {
        if (code.length >= TEXT_SIZE || key.length >= TEXT_SIZE / 4) return NO_KEY;
        this.module.stringToUTF8(code, this.codeAddress, TEXT_SIZE);
        this.module.stringToUTF8(key, this.keyAddress, TEXT_SIZE);
        return this.module._zukcfg_keystroke(this.codeAddress, this.keyAddress, modifiers);
    }

    // Whether the event gave a keystroke (which is then queued).
    pressed(event) {
        const keystroke = this.keystroke(event.code, event.key, modifiersOf(event));
        if (keystroke === NO_KEY) return false;
        this.push(keystroke);
        return true;
    }

    press(name) {
        const { code, key, modifiers } = pressOf(name);
        const keystroke = this.keystroke(code, key, modifiers);
        if (keystroke !== NO_KEY) this.push(keystroke);
    }

    push(keystroke) {
        this.queue.push(keystroke);
        if (this.waiting) {
            const arrived = this.waiting;
            this.waiting = null;
            arrived();
        }
    }

    take() {
        return this.queue.length > 0 ? this.queue.shift() : NO_KEY;
    }

    // The program waits for a key and none is left.
    get idle() {
        return this.waiting !== null && this.queue.length === 0;
    }

    arrival() {
        return new Promise((resolve) => { this.waiting = resolve; });
    }

    clear() {
        this.queue.length = 0;
    }
}
