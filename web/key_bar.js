// The key bar under the screen: the keys of the screen and field with the
// focus, as the program names them (browser/browser_look.h, PageKeyBar),
// the keys reversed as a terminal shows them, what they do plain. Drawn
// anew only when its text changes.

export class KeyBar {
    constructor(element) {
        this.element = element;
        this.text = "";
    }

    // text: the bar; keys: for each of its columns, whether it names a key.
    draw(text, keys) {
        if (text === this.text) return;
        this.text = text;
        const parts = [];
        for (let start = 0; start < text.length;) {
            let end = start + 1;
            while (end < text.length && keys[end] === keys[start]) ++end;
            const part = text.slice(start, end);
            if (keys[start]) {
                const key = document.createElement("kbd");
                key.textContent = part;
                parts.push(key);
            } else {
                parts.push(part);
            }
            start = end;
        }
        this.element.replaceChildren(...parts);
    }
}
