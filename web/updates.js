// The site's offline copy and its updates: the service worker (sw.js) keeps
// the site's files, and the page says when a new version has come. A new
// build's worker takes over as soon as it has all of its files (a failed
// update leaves the old one in charge); a page of the old build then
// reloads at once if nothing has been opened in it yet, and otherwise says
// that a reload brings the new version. The page that runs a build other
// than the one last seen says it was updated.

const SEEN = "zukcfg.build";

// build, version: this page's; setting(name[, value]) reads and writes a
// kept setting; note(line) puts a line on the notice; afterStart: a
// promise of the first screen (the worker waits for it, so that its
// requests do not compete with the page's start); idle(): whether a reload
// now would interrupt nothing.
export function watchForUpdates({ build, version, setting, note, afterStart, idle }) {
    const seen = setting(SEEN);
    if (seen && seen !== build) note(`zukcfg was updated: this is version ${version} (${build}).`);
    setting(SEEN, build);
    // Served, the site is an app to install; its page opened from disk has
    // no manifest to fetch (the browser would refuse it).
    if (!/^https?:$/.test(location.protocol)) return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const updating = workers.controller !== null;
    workers.addEventListener("controllerchange", () => {
        // The first visit's worker taking charge is no update.
        if (!updating) return;
        if (idle()) {
            location.reload();
        } else {
            note("A new version of zukcfg is ready: reload the page (your edits are kept).");
        }
    });
    afterStart.then(() => workers.register("sw.js").catch((error) => {
        note(`This site will not open offline: ${error?.message ?? error}`.slice(0, 75));
    }));
}
