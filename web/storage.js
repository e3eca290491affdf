// The record being edited, kept in the page's own storage (IndexedDB) after
// every change, so that a reload or a closed tab loses nothing: the next
// visit offers to restore it. One record is kept, the last one edited.

const DATABASE = "zukcfg";
const STORE = "kept";
const KEY = "record";

function request(action) {
    return new Promise((resolve, reject) => {
        action.onsuccess = () => resolve(action.result);
        action.onerror = () => reject(action.error);
    });
}

export class Storage {
    constructor() {
        this.database = null;
    }

    // Opened once; the transactions then run in the order they were asked for.
    opened() {
        if (!this.database) {
            this.database = globalThis.indexedDB
                ? (() => {
                    const opening = indexedDB.open(DATABASE, 1);
                    opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
                    return request(opening);
                })()
                : Promise.reject(new Error("this browser keeps no data for pages"));
        }
        return this.database;
    }

    async store(action) {
        const database = await this.opened();
        const transaction = database.transaction(STORE, action.write ? "readwrite" : "readonly");
        return request(action.run(transaction.objectStore(STORE)));
    }

    // {input, output, bytes, file: {name, handle} or null, time}, or null.
    async kept() {
        try {
            return (await this.store({ run: (store) => store.get(KEY) })) ?? null;
        } catch {
            return null;
        }
    }

    async keep(record) {
        try {
            await this.store({ write: true, run: (store) => store.put(record, KEY) });
        } catch {
            // A file handle some browsers cannot store: the edits without it.
            if (record.file?.handle) {
                await this.keep({ ...record, file: { name: record.file.name, handle: null } });
            }
        }
    }

    async forget() {
        try {
            await this.store({ write: true, run: (store) => store.delete(KEY) });
        } catch {
            // Nothing kept, or nowhere to keep it.
        }
    }
}
