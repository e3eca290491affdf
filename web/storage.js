// The records being edited, kept in the page's own storage (IndexedDB) after
// every change, so that a reload or a closed tab loses nothing: the next
// visit offers to restore them. Each run keeps a record of its own under an
// id of its own, and holds the id's lock (the Web Locks API) while it runs:
// a record whose lock another tab holds is that tab's, and is not offered
// here; leaving one file forgets its record and no other.

const DATABASE = "zukcfg";
const STORE = "kept";
const LOCK_PREFIX = "zukcfg-run-";
export const RECORD_SIZE = 4364;
const NAME_LIMIT = 255;

function request(action) {
    return new Promise((resolve, reject) => {
        action.onsuccess = () => resolve(action.result);
        action.onerror = () => reject(action.error);
    });
}

// A name the page can put a file under: one plain file name.
export function plainName(name) {
    return typeof name === "string" && name !== "" && name !== "." && name !== ".." &&
        name.length <= NAME_LIMIT && !/[/\\\0]/.test(name);
}

// The record as the page uses it ({input, output, bytes, file, time}), or
// null when what was read is not one: a record damaged, or written by
// something else, is never run.
export function checkedRecord(value) {
    if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
    const { input, output, bytes, file, time } = value;
    if (!(bytes instanceof Uint8Array) || bytes.length !== RECORD_SIZE) return null;
    if (!plainName(input) || !plainName(output)) return null;
    if (!Number.isFinite(time)) return null;
    if (file !== null && file !== undefined) {
        if (typeof file !== "object" || !plainName(file.name)) return null;
        const handle = file.handle ?? null;
        if (handle !== null && (typeof handle !== "object" || handle.kind !== "file")) return null;
        return { input, output, bytes, time, file: { name: file.name, handle } };
    }
    return { input, output, bytes, time, file: null };
}

export class Storage {
    constructor() {
        this.database = null;
        this.held = new Map();  // id -> releases its lock
    }

    // Opened once; the transactions then run in the order they were asked for.
    opened() {
        if (!this.database) {
            this.database = globalThis.indexedDB
                ? (async () => {
                    const opening = indexedDB.open(DATABASE, 1);
                    opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
                    return request(opening);
                })()
                : Promise.reject(new Error("this browser keeps no data for pages"));
        }
        return this.database;
    }

    // Whether this browser keeps records for this page at all (some keep
    // none for a page opened from disk).
    async available() {
        try {
            await this.opened();
            return true;
        } catch {
            return false;
        }
    }

    async store(action) {
        const database = await this.opened();
        const transaction = database.transaction(STORE, action.write ? "readwrite" : "readonly");
        return request(action.run(transaction.objectStore(STORE)));
    }

    // Every record kept, as [key, value] pairs, read in one transaction.
    async everything() {
        const database = await this.opened();
        const cursor = database.transaction(STORE, "readonly").objectStore(STORE).openCursor();
        const pairs = [];
        return new Promise((resolve, reject) => {
            cursor.onsuccess = () => {
                const at = cursor.result;
                if (!at) {
                    resolve(pairs);
                    return;
                }
                pairs.push([at.key, at.value]);
                at.continue();
            };
            cursor.onerror = () => reject(cursor.error);
        });
    }

    // The records no open tab runs, newest first ([{id, record}]), and how
    // many damaged ones were found and forgotten.
    async offered() {
        let pairs = [];
        try {
            pairs = await this.everything();
        } catch {
            return { records: [], dropped: 0 };
        }
        const running = await this.running();
        const records = [];
        let dropped = 0;
        for (const [id, value] of pairs) {
            const record = checkedRecord(value);
            if (typeof id !== "string" || !record) {
                dropped += 1;
                this.forget(id);
            } else if (!running.has(id)) {
                records.push({ id, record });
            }
        }
        records.sort((a, b) => b.record.time - a.record.time);
        return { records, dropped };
    }

    // The ids some tab (this one included) holds the lock of.
    async running() {
        if (!navigator.locks) return new Set(this.held.keys());
        let held = [];
        let pending = [];
        try {
            ({ held = [], pending = [] } = await navigator.locks.query());
        } catch {
            return new Set(this.held.keys());
        }
        return new Set([...held, ...pending]
            .filter((lock) => lock.name?.startsWith(LOCK_PREFIX))
            .map((lock) => lock.name.slice(LOCK_PREFIX.length)));
    }

    // Takes the id's lock for this tab; false when another tab has it. The
    // lock goes with the tab, however it closes.
    claim(id) {
        if (this.held.has(id)) return Promise.resolve(true);
        if (!navigator.locks) {
            this.held.set(id, () => {});
            return Promise.resolve(true);
        }
        return new Promise((resolve) => {
            navigator.locks.request(LOCK_PREFIX + id, { ifAvailable: true }, (lock) => {
                if (!lock) {
                    resolve(false);
                    return null;
                }
                return new Promise((release) => {
                    this.held.set(id, release);
                    resolve(true);
                });
            }).catch(() => resolve(false));
        });
    }

    release(id) {
        this.held.get(id)?.();
        this.held.delete(id);
    }

    async keep(id, record) {
        try {
            await this.store({ write: true, run: (store) => store.put(record, id) });
        } catch {
            // A file handle some browsers cannot store: the edits without it.
            if (record.file?.handle) {
                await this.keep(id, { ...record, file: { name: record.file.name, handle: null } });
            }
        }
    }

    async forget(id) {
        try {
            await this.store({ write: true, run: (store) => store.delete(id) });
        } catch {
            // Nothing kept, or nowhere to keep it.
        }
    }
}

// An id no other run has.
export function newRunId() {
    return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
}
