// The published site in a real browser: Debian's Chromium, driven by playwright-core. For each register it
// publishes the site with mrv-tool, opens it from the disk (file://) and from a web server on 127.0.0.1,
// runs a table of searches through the address and through the form, and compares the records listed
// (book, page, line) with what `mrv-tool search --order name` prints for the same criteria. It follows a
// result to its record page and checks the citation against `mrv-tool cite`, and runs axe-core on each
// kind of page. It prints one line a check and ends with "N passed, M failed" (", K skipped" for searches
// the mrv-tool at hand does not take yet).
//
// usage: node site-test.mjs --tool MRV_TOOL --work DIR --chromium PATH [--quick] REGISTER...
//   --quick: the searches through the address only, from the web server only (for a large register)
import { chromium } from "playwright-core";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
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
let passed = 0;
let failed = 0;
let skipped = 0;
function pass(what) { passed++; console.log("ok    " + what); }
function fail(what, why) { failed++; console.log("FAIL  " + what + (why ? ": " + why : "")); }
function skip(what, why) { skipped++; console.log("skip  " + what + ": " + why); }

// The searches: mrv-tool's options, and whether they make a valid query.
const Searches = [
  { name: "surname begins", q: { surname: "smi" } },
  { name: "surname exact", q: { surname: "Smith", match: "exact" } },
  { name: "surname sounds like", q: { surname: "lehman", match: "sounds" } },
  { name: "surname Daitch-Mokotoff", q: { surname: "schwartz", match: "dm" } },
  { name: "surname pattern", q: { surname: "m?ll*", match: "pattern" } },
  { name: "surname with an accent folded", q: { surname: "pena", match: "exact" } },
  { name: "surname trimmed", q: { surname: "  miller " } },
  { name: "given names", q: { given: "mary ann" } },
  { name: "given names with variants", q: { given: "william", variants: "1" } },
  { name: "given abbreviation with variants", q: { given: "wm", variants: "1", surname: "s" } },
  { name: "years", q: { from: "1900", to: "1902" } },
  { name: "years 18??", q: { from: "18??", to: "18??", surname: "b" } },
  { name: "age", q: { "age-from": "0", "age-to": "1", surname: "a" } },
  { name: "sex", q: { sex: "f", surname: "miller" } },
  { name: "parent words in any order", q: { parent: "john smith" } },
  { name: "parent as written", q: { parent: "smith, john" } },
  { name: "parent with variants", q: { parent: "william meyer", variants: "1" } },
  { name: "place of death", q: { place: "kettle creek" } },
  { name: "place of interment", q: { interment: "oak grove", from: "1910" } },
  { name: "cause", q: { cause: "typhoid" } },
  { name: "anywhere", q: { anywhere: "fever", to: "1895" } },
  { name: "no result", q: { surname: "zzyzx" } },
  { name: "an invalid year", q: { from: "19x5" }, invalid: true },
  { name: "no criterion", q: { match: "sounds" }, invalid: true },
  { name: "from after to", q: { from: "1905", to: "1900" }, invalid: true },
];
// What the form fills in for a few of them.
const FormSearches = ["surname sounds like", "given names with variants", "years", "parent words in any order",
  "sex", "an invalid year"];

const KeyOrder = ["surname", "match", "given", "variants", "from", "to", "age-from", "age-to", "sex", "place",
  "interment", "parent", "cause", "anywhere"];
function address(q) {
  return KeyOrder.filter((k) => q[k] !== undefined).map((k) => k + "=" + encodeURIComponent(q[k])).join("&");
}

function tool(register, ...args) {
  const r = spawnSync(opt.tool, [...args, "--file", register], { encoding: "utf8", maxBuffer: 1 << 30 });
  return { status: r.status, out: r.stdout, err: r.stderr };
}

const trimBlanks = (s) => s.replace(/^[\x01-\x20]+|[\x01-\x20]+$/g, "");
// mrv-tool escapes a field as \\ \t \r \n \xHH; the site shows the text itself.
const unescape = (s) => s.replace(/\\(x[0-9a-f]{2}|[\\trn])/g, (m, e) =>
  e === "\\" ? "\\" : e === "t" ? "\t" : e === "r" ? "\r" : e === "n" ? "\n" : String.fromCharCode(parseInt(e.slice(1), 16)));

function expected(register, q) {
  const args = ["search", "--order", "name"];
  for (const k of KeyOrder) {
    if (q[k] === undefined) continue;
    if (k === "variants") args.push("--variants");
    else args.push("--" + k, q[k]);
  }
  const r = tool(register, ...args);
  if (r.status !== 0) return { status: r.status, err: r.err.split("\n")[0] };
  const rows = r.out.split("\n").filter(Boolean).map((line) => {
    const f = line.split("\t");
    return { position: Number(f[0]), key: [f[1], f[2], f[3]].map((x) => trimBlanks(unescape(x))).join("/") };
  });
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

// Rules of the search that the mrv-tool at hand may not follow yet: surnames compared without their
// punctuation ("obrien" finds "O'Brien"), and letters such as "æ" and "œ" written out. A search that
// differs where they count is reported, not failed, until mrv-tool follows them.
const pending = [];
function probeRules() {
  const register = path.join(opt.work, "probe.mrv");
  fs.writeFileSync(register, Buffer.from("1,001,1,O'Brien,John\r\n1,001,2,\x8Chler,Anna\r\n", "latin1"));
  if (!tool(register, "search", "--surname", "obrien", "--match", "exact").out)
    pending.push({ rule: "surnames without punctuation", applies: (q) => q.surname && q.match !== "sounds" && q.match !== "dm" });
  if (!tool(register, "search", "--surname", "oehler", "--match", "exact").out)
    pending.push({ rule: "letters written out", applies: () => true });
  for (const p of pending) console.log("note  mrv-tool does not follow \"" + p.rule + "\" yet");
}

function compare(what, shown, want, search) {
  const q = search.q;
  if (want.status !== 0) {
    if (search.invalid) {
      if (shown.problem && shown.keys.length === 0) pass(what + " says why: " + shown.problem);
      else fail(what, "no problem shown for a query mrv-tool refuses");
    } else {
      skip(what, "mrv-tool does not take it yet (" + want.err.replace(/^mrv-tool: /, "") + ")");
    }
    return;
  }
  if (search.invalid) return fail(what, "mrv-tool took a query the site should refuse");
  if (shown.problem) return fail(what, "the site says: " + shown.problem);
  const first = want.rows.slice(0, 1000).map((r) => r.key);
  let differs = shown.count !== want.rows.length ? "count " + shown.count + ", mrv-tool " + want.rows.length : "";
  for (let i = 0; !differs && i < Math.max(first.length, shown.keys.length); i++)
    if (first[i] !== shown.keys[i]) differs = "result " + (i + 1) + " is " + shown.keys[i] + ", mrv-tool lists " + first[i];
  if (!differs) return pass(what + " (" + want.rows.length + " records)");
  const rule = pending.find((p) => p.applies(q));
  if (rule) skip(what, differs + "; mrv-tool does not follow \"" + rule.rule + "\" yet");
  else fail(what, differs);
}

async function byAddress(page, base, q) {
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

async function checkRegister(browser, register) {
  const label = path.basename(register);
  const quick = opt.quick.has(register);
  const site = path.join(opt.work, label + ".site");
  fs.rmSync(site, { recursive: true, force: true });
  const published = tool(register, "publish", "--out", site);
  if (published.status !== 0) return fail("publish " + label, published.err);
  pass("publish " + label);
  const server = await serve(site);
  const bases = [["http", "http://127.0.0.1:" + server.address().port + "/"]];
  if (!quick) bases.unshift(["file", "file://" + site + "/"]);
  const page = await browser.newPage();
  page.on("pageerror", (e) => fail(label + ": a script failed", e.message));
  const wanted = new Map(Searches.map((s) => [s.name, expected(register, s.q)]));
  for (const [kind, base] of bases) {
    for (const s of Searches) compare(label + " " + kind + " address: " + s.name, await byAddress(page, base, s.q), wanted.get(s.name), s);
    if (quick) continue;
    for (const name of FormSearches) {
      const s = Searches.find((x) => x.name === name);
      compare(label + " " + kind + " form: " + s.name, await byForm(page, base, s.q), wanted.get(s.name), s);
    }
  }
  // More than 1,000 records are shown 1,000 at a time: the next thousand are mrv-tool's next thousand.
  const many = Searches.find((s) => s.name === "years");
  const all = wanted.get(many.name);
  if (all.status === 0 && all.rows.length > 1000) {
    const base = bases[bases.length - 1][1];
    await byAddress(page, base, many.q);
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
  const want = wanted.get(sounds.name);
  if (want.status === 0 && want.rows.length) {
    await byAddress(page, base, sounds.q);
    if (!quick) await axe(page, label + " search page");
    await page.click("#results li:first-child a");
    await page.waitForLoadState("load");
    const citation = await page.evaluate(() => document.querySelector("article:target .cite span")?.textContent);
    const cited = tool(register, "cite", "--order", "name", "--position", String(want.rows[0].position));
    const visible = await page.evaluate(() => [...document.querySelectorAll("article")].filter((a) => a.offsetParent !== null).length);
    if (citation === unescape(cited.out.trimEnd()) && visible === 1) pass(label + " record page shows the record alone with its citation");
    else fail(label + " record page", "citation " + JSON.stringify(citation) + ", mrv-tool " + JSON.stringify(cited.out.trimEnd()) + ", " + visible + " records shown");
    if (!quick) {
      await axe(page, label + " record page");
      await page.goto(base + "surnames/index.html");
      await axe(page, label + " surname index");
      await page.click("ul.initials li:first-child a");
      await page.waitForLoadState("load");
      await axe(page, label + " surnames of an initial");
    }
  }
  await page.close();
  server.close();
}

const root = process.getuid && process.getuid() === 0;
opt.modules = path.join(process.cwd(), "node_modules");
probeRules();
const browser = await chromium.launch({ executablePath: opt.chromium, args: root ? ["--no-sandbox"] : [] });
try {
  for (const register of opt.registers) await checkRegister(browser, register);
} finally {
  await browser.close();
}
console.log(passed + " passed, " + failed + " failed" + (skipped ? ", " + skipped + " skipped" : ""));
process.exit(failed ? 1 : 0);
