// The published site in a real browser: Debian's Chromium, driven by playwright-core. For each register it
// publishes the site with mrv-tool, opens it from the disk (file://) and from a web server on 127.0.0.1,
// runs a table of searches through the address and through the form, and compares the records listed
// (book, page, line) with what `mrv-tool search --order name` prints for the same criteria. It reads every
// record's fields back from the site's data and compares them with `mrv-tool records --order name`,
// follows a result to its record page and checks the citation against `mrv-tool cite`, and runs axe-core
// on each kind of page. It prints one line a check and ends with "N passed, M failed".
//
// The searches of a register run side by side on a few pages, and mrv-tool's answers are worked out side
// by side while the sites are published and the browser searches.
//
// usage: node site-test.mjs --tool MRV_TOOL --work DIR --chromium PATH [--quick REGISTER]... REGISTER...
//   --quick: the searches through the address only, from the disk only, and the fields of a few chunks of
//            records
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

function options() {
  const o = { registers: [], quick: new Set() };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === "--tool") o.tool = argv[++i];
    else if (a === "--work") o.work = argv[++i];
    else if (a === "--chromium") o.chromium = argv[++i];
    else if (a === "--quick") o.quick.add(argv[++i]);
    else o.registers.push(a);
  }
  return o;
}

const opt = options();
// What runs side by side: mrv-tool's searches, and the browser's pages.
const Parallel = Math.max(2, Math.min(6, Math.floor(os.availableParallelism() / 2)));
let passed = 0;
let failed = 0;
function pass(what) { passed++; console.log("ok    " + what); }
function fail(what, why) { failed++; console.log("FAIL  " + what + (why ? ": " + why : "")); }

// The searches: mrv-tool's options, whether they make a valid query, and whether they are left out on a
// large register (over 10,000 records, where a search that reads every chunk takes seconds, and another
// of its kind is made).
const Searches = [
  { name: "surname begins", q: { surname: "smi" } },
  { name: "surname exact", q: { surname: "Smith", match: "exact" } },
  { name: "surname sounds like", q: { surname: "lehman", match: "sounds" } },
  { name: "surname Daitch-Mokotoff", q: { surname: "schwartz", match: "dm" } },
  { name: "surname pattern", q: { surname: "m?ll*", match: "pattern" } },
  { name: "surname with an accent folded", q: { surname: "pena", match: "exact" } },
  { name: "surname with a letter written out", q: { surname: "oehler", match: "exact" } },
  { name: "surname without its punctuation", q: { surname: "obrien", match: "exact" } },
  { name: "surname trimmed", q: { surname: "  miller " } },
  { name: "given names", q: { given: "mary ann" }, small: true },
  { name: "given names with variants", q: { given: "william", variants: "1" } },
  { name: "given abbreviation with variants", q: { given: "wm", variants: "1", surname: "s" } },
  { name: "years", q: { from: "1900", to: "1902" } },
  { name: "from a year on", q: { from: "1910" } },
  { name: "up to a year", q: { to: "1893" } },
  { name: "years 18?? alone", q: { from: "18??", to: "18??" } },
  { name: "years 189- to 190x", q: { from: "189-", to: "190x" } },
  { name: "years of a decade", q: { from: "1890", to: "1899" } },
  { name: "years 18?? with a surname", q: { from: "18??", to: "18??", surname: "b" } },
  { name: "years with a place", q: { from: "1895", to: "1905", place: "creek" } },
  { name: "years with a cause", q: { from: "1900", to: "1909", cause: "fever" }, small: true },
  { name: "years with an age", q: { from: "1800", "age-from": "60" } },
  { name: "years with the sex", q: { to: "1899", sex: "f" }, small: true },
  { name: "years with given names", q: { from: "1897", to: "1911", given: "anna" } },
  { name: "years with a parent", q: { from: "19--", to: "19--", parent: "smith" } },
  { name: "years with a surname and a place", q: { surname: "b", from: "1900", to: "1901", place: "brenholm" } },
  { name: "age", q: { "age-from": "0", "age-to": "1", surname: "a" } },
  { name: "age alone", q: { "age-from": "90" } },
  { name: "sex", q: { sex: "f", surname: "miller" } },
  { name: "parent words in any order", q: { parent: "john smith" } },
  { name: "parent as written", q: { parent: "smith, john" }, small: true },
  { name: "parent with variants", q: { parent: "william meyer", variants: "1" }, small: true },
  { name: "place of death", q: { place: "kettle creek" }, small: true },
  { name: "place of interment", q: { interment: "oak grove", from: "1910" } },
  { name: "cause", q: { cause: "typhoid" } },
  { name: "anywhere", q: { anywhere: "fever", to: "1895" } },
  { name: "anywhere in a note", q: { anywhere: "page 4" }, small: true },
  { name: "no result", q: { surname: "zzyzx" } },
  { name: "no year in the bounds", q: { from: "2500" } },
  { name: "an invalid year", q: { from: "19x5" }, invalid: true },
  { name: "no criterion", q: { match: "sounds" }, invalid: true },
  { name: "from after to", q: { from: "1905", to: "1900" }, invalid: true },
];
// What the form fills in for a few of them.
const FormSearches = ["surname sounds like", "given names with variants", "years", "years 18?? alone",
  "parent words in any order", "sex", "an invalid year"];

const KeyOrder = ["surname", "match", "given", "variants", "from", "to", "age-from", "age-to", "sex", "place",
  "interment", "parent", "cause", "anywhere"];
// The fields as the site's data names them, in record order (as `mrv-tool records` prints them).
const FieldKeys = ["book", "page", "line", "surname", "given", "race", "sex", "age", "father", "mother", "married",
  "birthplace", "occupation", "deathkey", "died", "place", "cause", "duration", "interment", "interred", "recorded",
  "notes"];

function address(q) {
  return KeyOrder.filter((k) => q[k] !== undefined).map((k) => k + "=" + encodeURIComponent(q[k])).join("&");
}

// mrv-tool, a few at a time.
let running = 0;
const waiting = [];
async function tool(register, ...args) {
  if (running >= Parallel) await new Promise((resolve) => waiting.push(resolve));
  running++;
  try {
    return await new Promise((resolve) => {
      const child = spawn(opt.tool, [...args, "--file", register]);
      const out = [];
      const err = [];
      child.stdout.on("data", (d) => out.push(d));
      child.stderr.on("data", (d) => err.push(d));
      child.on("close", (status) => resolve({ status, out: Buffer.concat(out).toString("utf8"), err: Buffer.concat(err).toString("utf8") }));
    });
  } finally {
    running--;
    if (waiting.length) waiting.shift()();
  }
}

const trimBlanks = (s) => s.replace(/^[\x01-\x20]+|[\x01-\x20]+$/g, "");
// mrv-tool escapes a field as \\ \t \r \n \xHH; the site shows the text itself.
const unescape = (s) => s.replace(/\\(x[0-9a-f]{2}|[\\trn])/g, (m, e) =>
  e === "\\" ? "\\" : e === "t" ? "\t" : e === "r" ? "\r" : e === "n" ? "\n" : String.fromCharCode(parseInt(e.slice(1), 16)));
const lines = (text) => text.split("\n").filter(Boolean).map((line) => line.split("\t").map(unescape));

async function expected(register, q) {
  const args = ["search", "--order", "name"];
  for (const k of KeyOrder) {
    if (q[k] === undefined) continue;
    if (k === "variants") args.push("--variants");
    else args.push("--" + k, q[k]);
  }
  const r = await tool(register, ...args);
  if (r.status !== 0) return { status: r.status, err: r.err.split("\n")[0] };
  const rows = lines(r.out).map((f) => ({ position: Number(f[0]), key: [f[1], f[2], f[3]].map(trimBlanks).join("/") }));
  return { status: 0, rows };
}

// What the page shows once the search has ended.
async function results(page) {
  await page.waitForFunction(() => {
    const count = document.getElementById("count").textContent;
    return !document.getElementById("problem").hidden || /^[0-9]+ /.test(count);
  }, null, { timeout: 120000 });
  return page.evaluate(() => ({
    problem: document.getElementById("problem").hidden ? "" : document.getElementById("problem").textContent,
    count: parseInt(document.getElementById("count").textContent, 10),
    keys: [...document.querySelectorAll("#results li")].map((li) => [li.dataset.book, li.dataset.page, li.dataset.line].join("/")),
  }));
}

// Whether the page lists what mrv-tool found; a failure says where they part.
function compare(shown, want, search) {
  if (want.status !== 0) {
    if (!search.invalid) return "mrv-tool refuses it: " + want.err;
    return shown.problem && shown.keys.length === 0 ? null : "no problem shown for a query mrv-tool refuses";
  }
  if (search.invalid) return "mrv-tool took a query the site should refuse";
  if (shown.problem) return "the site says: " + shown.problem;
  const first = want.rows.slice(0, 1000).map((r) => r.key);
  if (shown.count !== want.rows.length) return "count " + shown.count + ", mrv-tool " + want.rows.length;
  for (let i = 0; i < Math.max(first.length, shown.keys.length); i++)
    if (first[i] !== shown.keys[i]) return "result " + (i + 1) + " is " + shown.keys[i] + ", mrv-tool lists " + first[i];
  return null;
}

async function byAddress(page, base, q) {
  // A page that shows the search page already only changes its address after the "#" and searches again
  // (it is not loaded anew): what it showed is cleared first, so that an answer is the new search's own
  // and not the one before it (two searches finding nothing, or two refused, look alike).
  await page.evaluate(() => {
    const count = document.getElementById("count");
    const problem = document.getElementById("problem");
    if (count) count.textContent = "";
    if (problem) problem.hidden = true;
  });
  await page.goto(base + "index.html#" + address(q));
  return results(page);
}

async function byForm(page, base, q) {
  await page.goto(base + "index.html");
  await page.waitForFunction(() => window.mrvSite && window.mrvSite.rules);
  for (const k of ["surname", "given", "from", "to", "age-from", "age-to", "place", "interment", "parent", "cause", "anywhere"])
    if (q[k] !== undefined) await page.fill("#" + k, q[k]);
  if (q.match) await page.selectOption("#match", q.match);
  if (q.sex) await page.selectOption("#sex", q.sex);
  await page.setChecked("#variants", q.variants === "1");
  await page.click("button[type=submit]");
  const shown = await results(page);
  const written = decodeURIComponent(new URL(page.url()).hash.slice(1));
  const meant = decodeURIComponent(address(q));
  if (written !== meant) shown.problem = shown.problem || "the form wrote #" + written + ", not #" + meant;
  return shown;
}

async function axe(page, what) {
  await page.addScriptTag({ path: path.join(opt.modules, "axe-core", "axe.min.js") });
  const found = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ["violations"] });
    return r.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => v.id + " (" + v.nodes.length + ")");
  });
  if (found.length) fail("axe-core on " + what, found.join(", "));
  else pass("axe-core on " + what + ": no serious or critical violation");
}

// A server of the site's folder on 127.0.0.1, as any static web host serves it.
function serve(root) {
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css" };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Runs the jobs on a few pages of their own, side by side; each job(page) gives [what, why or null], and
// the checks are reported in the jobs' order.
async function onPages(browser, label, jobs) {
  const outcomes = new Array(jobs.length);
  let next = 0;
  const worker = async () => {
    const page = await browser.newPage();
    page.on("pageerror", (e) => fail(label + ": a script failed", e.message));
    while (next < jobs.length) {
      const i = next++;
      try {
        const t0 = Date.now();
        outcomes[i] = await jobs[i](page);
        if (process.env.SITE_TEST_TIMES) outcomes[i][0] += " [" + (Date.now() - t0) + " ms]";
      } catch (e) {
        outcomes[i] = ["job " + (i + 1), e.message];
      }
    }
    await page.close();
  };
  await Promise.all(Array.from({ length: Math.min(Parallel, jobs.length) }, worker));
  for (const [what, why] of outcomes) why ? fail(what, why) : pass(what);
}

// The site's data read back: every field of the records of the ranks given, as mrv-tool prints them.
async function checkFields(page, base, label, records, ranks) {
  await page.goto(base + "index.html");
  await page.waitForFunction(() => window.mrvSite && window.mrvSite.rules);
  const shown = await page.evaluate((r) => window.mrvSite.records(r), ranks);
  for (let k = 0; k < ranks.length; k++) {
    const want = records[ranks[k]].slice(1);
    const got = FieldKeys.map((f) => shown[k][f]);
    const at = want.findIndex((w, i) => w !== got[i]);
    if (at >= 0)
      return [label + " fields of " + ranks.length + " records as mrv-tool reads them",
        "rank " + ranks[k] + " " + FieldKeys[at] + " is " + JSON.stringify(got[at]) + ", mrv-tool " + JSON.stringify(want[at])];
  }
  return [label + " fields of " + ranks.length + " records as mrv-tool reads them", null];
}

// What mrv-tool says of a register: the site it publishes, its records, and its answers to the searches,
// each a promise of its own (mrv-tool works on the next registers while the browser checks a site).
async function prepare(register) {
  const site = path.join(opt.work, path.basename(register) + ".site");
  fs.rmSync(site, { recursive: true, force: true });
  const publishing = tool(register, "publish", "--out", site);
  const records = lines((await tool(register, "records", "--order", "name")).out);
  const searches = Searches.filter((s) => records.length <= 10000 || !s.small);
  const wanted = new Map(searches.map((s) => [s.name, expected(register, s.q)]));
  return { site, publishing, records, searches, wanted };
}

async function checkRegister(browser, register, prepared) {
  const label = path.basename(register);
  const quick = opt.quick.has(register);
  const failedBefore = failed;
  // Each search of the browser waits for mrv-tool's answer to it.
  const { site, publishing, records, searches, wanted } = await prepared;
  const published = await publishing;
  if (published.status !== 0) return fail("publish " + label, published.err);
  pass("publish " + label);

  const server = await serve(site);
  const http = "http://127.0.0.1:" + server.address().port + "/";
  const file = "file://" + site + "/";
  const bases = quick ? [["file", file]] : [["file", file], ["http", http]];
  const jobs = [];
  for (const [kind, base] of bases) {
    for (const s of searches)
      jobs.push(async (page) => {
        const shown = await byAddress(page, base, s.q);
        const want = await wanted.get(s.name);
        return [label + " " + kind + " address: " + s.name + " (" + (want.rows?.length ?? "refused") + ")", compare(shown, want, s)];
      });
    if (quick) continue;
    for (const name of FormSearches) {
      const s = Searches.find((x) => x.name === name);
      jobs.push(async (page) => {
        const shown = await byForm(page, base, s.q);
        return [label + " " + kind + " form: " + s.name, compare(shown, await wanted.get(s.name), s)];
      });
    }
  }
  // Every record's fields (of a large register, a few chunks of them).
  const ranks = [...records.keys()].filter((r) => !quick || Math.floor(r / 500) % 97 === 0);
  jobs.push((page) => checkFields(page, bases[0][1], label, records, ranks));
  // A search by years alone reads the years' files and, of the records' groups, only the chunks of the
  // records it shows.
  const chunk = Number(/"chunk":([0-9]+)/.exec(fs.readFileSync(path.join(site, "data", "site.js"), "utf8"))[1]);
  jobs.push(async () => {
    const what = label + " a search by years alone reads no chunk but those of the records it shows";
    const page = await browser.newPage();
    await byAddress(page, http, Searches.find((s) => s.name === "years").q);
    const files = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname));
    const shown = await page.evaluate(() => [...document.querySelectorAll("#results li a")].map((a) => a.getAttribute("href")));
    const chunksShown = new Set(shown.map((h) => Math.floor((Number(h.replace(/.*#r/, "")) - 1) / chunk)));
    const chunksRead = files.filter((f) => /^\/data\/[a-z]\/[0-9]+\.js$/.test(f));
    const unshown = chunksRead.filter((f) => !/^\/data\/[ne]\//.test(f) || !chunksShown.has(Number(/([0-9]+)\.js$/.exec(f)[1])));
    const years = files.filter((f) => f.startsWith("/data/yr/")).length;
    await page.close();
    return [what, years > 0 && unshown.length === 0 ? null
      : years + " files of years; " + chunksRead.length + " chunks read for " + shown.length + " records shown, " + unshown.slice(0, 3).join(" ")];
  });
  // Beside the searches, on a page of its own: the next thousand results, and a record page.
  const more = (async () => {
    // More than 1,000 records are shown 1,000 at a time: the next thousand are mrv-tool's next thousand.
    const page = await browser.newPage();
    page.on("pageerror", (e) => fail(label + ": a script failed", e.message));
    const many = Searches.find((s) => s.name === "years");
    const all = await wanted.get(many.name);
    if (all.status === 0 && all.rows.length > 1000) {
      await byAddress(page, http, many.q);
      await page.click("#next");
      await page.waitForFunction(() => document.getElementById("results").start === 1001 &&
        /^[0-9]+ /.test(document.getElementById("count").textContent));
      const shown = await results(page);
      const next = all.rows.slice(1000, 2000).map((r) => r.key);
      const paged = new URL(page.url()).hash.includes("page=2");
      if (paged && shown.count === all.rows.length && JSON.stringify(shown.keys) === JSON.stringify(next))
        pass(label + " the next 1000 of " + all.rows.length + " records, as mrv-tool lists them");
      else fail(label + " the next 1000 records", "page=2 in the address: " + paged + ", " + shown.keys.length + " shown");
    }

    // A result leads to its record page, which cites it as mrv-tool does.
    const base = bases[bases.length - 1][1];
    const sounds = Searches.find((s) => s.name === "surname sounds like");
    const want = await wanted.get(sounds.name);
    if (want.status === 0 && want.rows.length) {
      const position = String(want.rows[0].position);
      const citing = tool(register, "cite", "--order", "name", "--position", position);
      const copying = quick ? null : tool(register, "copy", "--order", "name", "--position", position);
      await byAddress(page, base, sounds.q);
      if (!quick) await axe(page, label + " search page");
      await page.click("#results li:first-child a");
      await page.waitForLoadState("load");
      const citation = await page.evaluate(() => document.querySelector("tr:target > td:first-child")?.firstChild.nodeValue);
      const cited = await citing;
      const visible = await page.evaluate(() => [...document.querySelectorAll("tr[id]")].filter((a) => a.offsetParent !== null).length);
      if (citation === unescape(cited.out.trimEnd()) && visible === 1) pass(label + " record page shows the record alone with its citation");
      else fail(label + " record page", "citation " + JSON.stringify(citation) + ", mrv-tool " + JSON.stringify(cited.out.trimEnd()) + ", " + visible + " records shown");
      if (!quick) {
        // Without scripts the record reads the same: alone, its citation, and each row of the record view
        // (as the clipboard copies them) a label the style sheet sets before the value.
        const plain = await browser.newPage({ javaScriptEnabled: false });
        await plain.goto(page.url());
        const shown = await plain.evaluate(() => {
          const row = [...document.querySelectorAll("tr[id]")].filter((r) => r.offsetParent !== null);
          const cells = row.length === 1 ? [...row[0].cells] : [];
          const label = (c) => JSON.parse(getComputedStyle(c, "::before").content.replace(/ \/ ""$/, ""));
          return { rows: row.length, citation: cells[0]?.textContent, lines: cells.slice(1).map((c) => label(c) + "  " + c.textContent) };
        });
        const copied = await copying;
        const view = copied.out.split("\r\n").slice(2, -1);
        if (shown.rows === 1 && shown.citation === citation && JSON.stringify(shown.lines) === JSON.stringify(view))
          pass(label + " record page without scripts: the record alone, its citation, the record view's rows");
        else fail(label + " record page without scripts", JSON.stringify(shown) + ", mrv-tool copy " + JSON.stringify(view));
        await plain.close();
        await axe(page, label + " record page");
        await page.goto(base + "surnames/index.html");
        await axe(page, label + " surname index");
        await page.click("ul.initials li:first-child a");
        await page.waitForLoadState("load");
        await axe(page, label + " surnames of an initial");
      }
    }
    await page.close();
  })().catch((e) => fail(label + " the next thousand and a record page", e.message));
  await onPages(browser, label, jobs);
  await more;
  server.close();
  // A site that passed goes; one that failed stays for a look.
  if (failed === failedBefore) fs.rmSync(site, { recursive: true, force: true });
}

// A site published in another language (mrv-tool publish --language): its pages say so and are titled
// in it, find what the English one finds, say how many and why a query cannot be searched in that
// language, cite a record in it (by the register's own title) and read well with axe-core; the
// register's own texts stay as written.
const Languages = {
  es: { caption: "Defunciones del condado de Tolvane - Brenholm (", count: /^[0-9]+ registros?$/, invalidYear: "El año desde debe ser un número entero de 1 a 9999.",
    cite: [[", Book ", ", libro "], [", Page ", ", página "], [", Line ", ", línea "], [", died ", ", falleció "]] },
  de: { caption: "Sterberegister des Tolvane County - Brenholm (", count: /^[0-9]+ Einträge?$/, invalidYear: "Das Von-Jahr muss eine ganze Zahl von 1 bis 9999 sein.",
    cite: [[", Book ", ", Buch "], [", Page ", ", Seite "], [", Line ", ", Zeile "], [", died ", ", gestorben "]] },
};

async function checkLanguage(browser, register, language) {
  const label = path.basename(register) + " in " + language;
  const words = Languages[language];
  const site = path.join(opt.work, path.basename(register) + "." + language + ".site");
  fs.rmSync(site, { recursive: true, force: true });
  const published = await tool(register, "publish", "--out", site, "--language", language);
  if (published.status !== 0) return fail("publish " + label, published.err);
  const base = "file://" + site + "/";
  const page = await browser.newPage();
  page.on("pageerror", (e) => fail(label + ": a script failed", e.message));
  const sounds = Searches.find((s) => s.name === "surname sounds like");
  const want = await expected(register, sounds.q);
  const shown = await byAddress(page, base, sounds.q);
  const count = await page.evaluate(() => document.getElementById("count").textContent);
  const lang = await page.evaluate(() => document.documentElement.lang);
  const title = await page.title();
  const why = compare(shown, want, sounds);
  if (!why && words.count.test(count) && lang === language && title.startsWith(words.caption))
    pass(label + ": the search finds as in English, counts in " + language + " and is titled in it");
  else fail(label + " search", (why || "") + " count " + JSON.stringify(count) + ", lang " + lang + ", title " + title);
  await axe(page, label + " search page");
  const invalid = await byAddress(page, base, Searches.find((s) => s.name === "an invalid year").q);
  if (invalid.problem === words.invalidYear) pass(label + ": an invalid year is said in " + language);
  else fail(label + " invalid year", JSON.stringify(invalid.problem));
  await byAddress(page, base, sounds.q);
  await page.click("#results li:first-child a");
  await page.waitForLoadState("load");
  const citation = await page.evaluate(() => document.querySelector("tr:target > td:first-child")?.firstChild.nodeValue);
  const cited = await tool(register, "cite", "--order", "name", "--position", String(want.rows[0].position));
  let meant = unescape(cited.out.trimEnd());
  for (const [english, other] of words.cite) meant = meant.replace(english, other);
  if (citation === meant) pass(label + ": the record page cites the record in " + language);
  else fail(label + " citation", JSON.stringify(citation) + ", meant " + JSON.stringify(meant));
  await axe(page, label + " record page");
  await page.close();
  fs.rmSync(site, { recursive: true, force: true });
}

const root = process.getuid && process.getuid() === 0;
opt.modules = path.join(process.cwd(), "node_modules");
const browser = await chromium.launch({ executablePath: opt.chromium, args: root ? ["--no-sandbox"] : [] });
try {
  const prepared = opt.registers.map(prepare);
  for (let i = 0; i < opt.registers.length; i++) await checkRegister(browser, opt.registers[i], prepared[i]);
  for (const language of Object.keys(Languages)) await checkLanguage(browser, opt.registers[0], language);
} finally {
  await browser.close();
}
console.log(passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
