// How fast a published site answers in Debian's Chromium and how much it reads: each search through the
// address, from a web server on 127.0.0.1 (the site as a web host serves it) and from the disk. Prints
// one line a search: the time from the address to the count on the page (median of RUNS, the first run
// of each search on a fresh page, so nothing of it is in memory), and the number and bytes of the data
// files it loaded, as they lie and as gzip would send them (from the server; a page opened from the disk reads
// the same files but lists no timings for them).
//
// usage: node site-bench.mjs --site DIR --chromium PATH [--runs N]
import { chromium } from "playwright-core";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

const argv = process.argv.slice(2);
const opt = { runs: 5 };
for (let i = 0; i < argv.length; i++) {
  if (argv[i] === "--site") opt.site = path.resolve(argv[++i]);
  else if (argv[i] === "--chromium") opt.chromium = argv[++i];
  else if (argv[i] === "--runs") opt.runs = Number(argv[++i]);
}

const Searches = [
  ["surname sounds like lehmann", "surname=lehmann&match=sounds"],
  ["surname exact smith", "surname=smith&match=exact"],
  ["surname begins with mill", "surname=mill"],
  ["surname Daitch-Mokotoff schwartz", "surname=schwartz&match=dm"],
  ["surname sounds like lehmann, given names anna", "surname=lehmann&match=sounds&given=anna"],
  ["surname sounds like lehmann, years 1900-1910", "surname=lehmann&match=sounds&from=1900&to=1910"],
  ["surname begins with b, years 1900-1901", "surname=b&from=1900&to=1901"],
  ["years 1900-1901", "from=1900&to=1901"],
  ["years 18?? to 18??", "from=18%3F%3F&to=18%3F%3F"],
  ["years 1900-1901, place creek", "from=1900&to=1901&place=creek"],
  ["years 1900-1901, cause fever", "from=1900&to=1901&cause=fever"],
  ["years 1900-1901, age 60 and over", "from=1900&to=1901&age-from=60"],
  ["years 1900-1901, female", "from=1900&to=1901&sex=f"],
];

const gzipped = new Map();
function sizes(file) {
  if (!gzipped.has(file)) {
    const bytes = fs.readFileSync(file);
    gzipped.set(file, [bytes.length, zlib.gzipSync(bytes, { level: 6 }).length]);
  }
  return gzipped.get(file);
}

const server = http.createServer((req, res) => {
  const file = path.join(opt.site, path.normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)));
  if (!file.startsWith(opt.site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404);
    return res.end();
  }
  res.writeHead(200, { "Content-Type": file.endsWith(".js") ? "text/javascript" : "text/html; charset=utf-8" });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const bases = [["http", "http://127.0.0.1:" + server.address().port + "/"], ["file", "file://" + opt.site + "/"]];

const root = process.getuid && process.getuid() === 0;
const browser = await chromium.launch({ executablePath: opt.chromium, args: root ? ["--no-sandbox"] : [] });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
console.log("| search | from | records found | time (ms, median of " + opt.runs + ") | files read | data read (KB) | gzip (KB) |");
console.log("|---|---|---:|---:|---:|---:|---:|");
for (const [name, hash] of Searches) {
  for (const [kind, base] of bases) {
    const times = [];
    let read = [0, 0];
    let files = 0;
    let count = 0;
    for (let run = 0; run < opt.runs; run++) {
      const page = await browser.newPage();
      // Every file the search loads is listed, however many (the browser keeps 250 by default).
      await page.addInitScript(() => performance.setResourceTimingBufferSize(1000000));
      await page.goto(base + "index.html");
      await page.waitForFunction(() => window.mrvSite && window.mrvSite.rules);
      const before = await page.evaluate(() => performance.getEntriesByType("resource").length);
      const result = await page.evaluate((h) => new Promise((resolve) => {
        const start = performance.now();
        const count = document.getElementById("count");
        const done = () => /^[0-9]+ /.test(count.textContent);
        new MutationObserver(() => { if (done()) resolve([performance.now() - start, parseInt(count.textContent, 10)]); })
          .observe(count, { childList: true, characterData: true, subtree: true });
        location.hash = h;
      }), hash);
      times.push(result[0]);
      count = result[1];
      const loaded = await page.evaluate((n) => performance.getEntriesByType("resource").slice(n).map((e) => e.name), before);
      read = [0, 0];
      files = loaded.length;
      for (const url of loaded) {
        const file = url.startsWith("file://") ? decodeURIComponent(new URL(url).pathname) : path.join(opt.site, new URL(url).pathname);
        const [raw, gz] = sizes(file);
        read[0] += raw;
        read[1] += gz;
      }
      await page.close();
    }
    // A page from the disk lists no timings of the scripts it loads: it reads the same files as from the server.
    const kb = (bytes) => (kind === "file" ? "(same)" : (bytes / 1024).toFixed(1));
    console.log(`| ${name} | ${kind} | ${count} | ${median(times).toFixed(0)} | ${kind === "file" ? "(same)" : files} | ${kb(read[0])} | ${kb(read[1])} |`);
  }
}
await browser.close();
server.close();
