// The site's service worker: keeps the site's files, so that it opens with
// no network after the first visit, and answers from them first. The build
// puts in BUILD (a digest of what the page holds) and FILES: a new build is
// a new worker, which the browser installs on the next visit; it takes all
// the files anew into a cache of its own before it replaces the old one, so
// an update that fails half-way leaves the old version whole and in use.

const BUILD = "{{build}}";
const FILES = ["{{files}}"];
const CACHE = `zukcfg-${BUILD}`;

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        try {
            // Past any HTTP cache: the files of this very build.
            await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
        } catch (error) {
            await caches.delete(CACHE);
            throw error;
        }
        // The page takes the new version at its next load; it says so.
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith("zukcfg-") && name !== CACHE) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        // The page under any query (?mono) and under its own name.
        const page = request.mode === "navigate" ||
            new URL(request.url).pathname === new URL("index.html", registration.scope).pathname;
        const kept = await cache.match(page ? "./" : request, { ignoreSearch: page });
        return kept ?? fetch(request);
    })());
});
