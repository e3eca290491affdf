// Firefox for the browser tests (tests/web/engines.py): Debian's
// firefox-esr, headless, driven over WebDriver BiDi by puppeteer-core.
// One JSON request a line on standard input, one answer a line on standard
// output ({value} or {error}), in order.
//
// usage: node firefox_bridge.mjs FIREFOX PROFILE OPTIONS
// OPTIONS (JSON): downloads, the folder downloads land in (or null);
// scripts, false to run no JavaScript in pages.

import readline from "node:readline";
import puppeteer from "puppeteer-core";

const [executablePath, profile, options] = process.argv.slice(2);
const { downloads, scripts } = JSON.parse(options);

// Downloads land in DOWNLOADS without asking.
const downloadPrefs = downloads ? {
    "browser.download.dir": downloads,
    "browser.download.folderList": 2,
    "browser.download.useDownloadDir": true,
    "browser.download.always_ask_before_handling_new_types": false,
    "browser.download.start_downloads_in_tmp_dir": false,
    "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream",
} : {};

const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath,
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1280, height: 900 },
    extraPrefsFirefox: {
        ...downloadPrefs,
        ...(scripts ? {} : { "javascript.enabled": false }),
        // Nothing reaches out on its own: no updates, telemetry or studies.
        "app.update.enabled": false,
        "browser.shell.checkDefaultBrowser": false,
        "datareporting.policy.dataSubmissionEnabled": false,
        "toolkit.telemetry.enabled": false,
    },
});
const page = (await browser.pages())[0] ?? await browser.newPage();
const errors = [];
page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
});
page.on("pageerror", (error) => errors.push(String(error)));

const requests = {
    goto: ({ url }) => page.goto(url).then(() => null),
    evaluate: ({ expression }) => page.evaluate(expression),
    // Real key presses: HELD (key names: "Alt", "Control", "Shift") down
    // around KEY ("ArrowDown", "F1", "a").
    press: async ({ held, key }) => {
        for (const modifier of held) await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        for (const modifier of held.slice().reverse()) await page.keyboard.up(modifier);
        return null;
    },
    click: ({ selector }) => page.click(selector).then(() => null),
    upload: async ({ selector, path }) => {
        const input = await page.$(selector);
        await input.uploadFile(path);
        return null;
    },
    viewport: ({ width, height }) => page.setViewport({ width, height }).then(() => null),
    // SOURCE runs in every document from now on, before its own scripts.
    preload: ({ source }) => page.evaluateOnNewDocument(source).then(() => null),
    errors: () => errors.splice(0),
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
    const { op, ...args } = JSON.parse(line);
    let answer;
    try {
        if (op === "close") break;
        answer = { value: (await requests[op](args)) ?? null };
    } catch (error) {
        answer = { error: String(error?.message ?? error) };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
}
await browser.close();
