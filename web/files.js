// Files: a settings file comes in through the picker or a drop, as its name
// and bytes and, where the browser has the File System Access API, a handle
// to write it back through; a save goes back into that file, or else is a
// download under the name the program saves to.

export const SAVED = 0;
export const REFUSED = 1;
export const FAILED = 2;

// More than any settings file holds: the program reads no further, and a
// big file dropped by mistake is not read into memory whole.
const READ_LIMIT = 65536;

// A file as the page opens it: its name and bytes, the handle to write it
// back through, and what it was, to see whether it changes.
export async function fileFrom(file, handle) {
    const bytes = new Uint8Array(await file.slice(0, READ_LIMIT).arrayBuffer());
    const seen = { size: file.size, lastModified: file.lastModified, bytes };
    return { name: file.name, bytes, handle: handle ?? null, seen };
}

function same(a, b) {
    return a.size === b.size && a.lastModified === b.lastModified &&
        a.bytes.length === b.bytes.length && a.bytes.every((byte, i) => byte === b.bytes[i]);
}

// The file of the handle anew, if it is no longer what was SEEN; null when
// it is, or cannot be read.
export async function changedFile(handle, seen) {
    try {
        const file = await fileFrom(await handle.getFile(), handle);
        return seen && same(file.seen, seen) ? null : file;
    } catch {
        return null;
    }
}

// The file the user picks through the File System Access API, null when
// the picker is cancelled; where the browser has no such picker, the file
// input's own picker opens, and the file comes as its change event.
export async function pickFile(input) {
    if (!window.showOpenFilePicker) {
        input.click();
        return null;
    }
    let handles;
    try {
        handles = await window.showOpenFilePicker({
            types: [{ description: "Settings files",
                      accept: { "application/octet-stream": [".cnf"] } }],
        });
    } catch {
        return null;
    }
    return fileFrom(await handles[0].getFile(), handles[0]);
}

// The first file of a drop. Called in the drop event itself: its items are
// gone once it has been handled.
export async function droppedFile(event) {
    const item = [...event.dataTransfer.items].find((entry) => entry.kind === "file");
    if (!item) return null;
    const handleAsked = item.getAsFileSystemHandle?.() ?? null;
    const file = item.getAsFile();
    let handle = null;
    try {
        handle = await handleAsked;
    } catch {
        handle = null;
    }
    if (!file) return null;
    return fileFrom(file, handle?.kind === "file" ? handle : null);
}

// Writes the bytes into the file of the handle, asking for the permission
// only when the browser has not granted it yet.
export async function writeBack(handle, bytes) {
    try {
        let permission = await handle.queryPermission({ mode: "readwrite" });
        if (permission === "prompt") {
            permission = await handle.requestPermission({ mode: "readwrite" });
        }
        if (permission !== "granted") return REFUSED;
    } catch {
        return REFUSED;
    }
    try {
        const writable = await handle.createWritable();
        await writable.write(bytes);
        await writable.close();
        return SAVED;
    } catch {
        return FAILED;
    }
}

export function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return SAVED;
}
