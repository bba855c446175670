// The search page of a published register. It finds records by the rules of the program's own person
// search: the same folding of letters, Soundex and Daitch-Mokotoff codes, groups of given names and
// years, so that the site finds what the Find window finds. The data comes as scripts (data/site.js
// describes the site; see SiteData.h in the program's source for each file), which a page may load from
// a folder on a disk as well as from a web server.
"use strict";
(function () {
  const site = {};
  window.mrvSite = site;

  let manifest = null;
  const keys = new Map(); // "sx/L550" -> what the file holds
  const tables = new Map(); // "e" -> the tables of group e's columns
  const chunks = new Map(); // "e12" -> group e's columns of chunk 12, as the file gives them
  const loading = new Map(); // script path -> promise of whether it loaded
  const fieldAt = {}; // "place" -> [group, column]
  const MaxChunks = 600; // chunks kept for the next search
  const PageSize = 1000; // results shown at a time

  site.manifest = (m) => {
    manifest = m;
    caseFold = new Map(Object.entries(m.caseFold).map(([cp, f]) => [Number(cp), f]));
    for (const group of m.givenNames) for (const member of group) nameGroups.set(member, group);
    for (const group of m.groups) group.fields.forEach((field, n) => { fieldAt[field] = [group.name, n]; });
    start();
  };
  site.key = (name, data) => keys.set(name, data);
  site.tables = (group, columns, extra) => tables.set(group, {
    columns: columns.map(([coding, texts]) => ({ words: coding === "w", texts, folded: [] })),
    ages: extra && extra.age,
  });
  site.chunk = (group, index, columns, years) => chunks.set(group + index, { columns, years, decoded: [] });

  // ---- reading the data -------------------------------------------------------------------------

  // Whole numbers as the data writes them: the last character of each is one of the first 60 of the
  // alphabet, the ones before it (most significant first) of the other 31.
  const Alphabet = "#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~";
  const Digit = new Int8Array(128).fill(-1);
  for (let i = 0; i < Alphabet.length; i++) Digit[Alphabet.charCodeAt(i)] = i;
  function codes(text) {
    const out = [];
    let high = 0;
    for (let i = 0; i < text.length; i++) {
      const d = Digit[text.charCodeAt(i)];
      if (d >= 60) high = high * 31 + d - 60;
      else {
        out.push(high * 60 + d);
        high = 0;
      }
    }
    return out;
  }

  // Ranks as the key files give them: for each run twice the gap since the last one, plus 1 when it is
  // longer than one rank, and then its length less 2.
  function runsOf(text) {
    const c = codes(text);
    const runs = [];
    let end = 0;
    for (let i = 0; i < c.length;) {
      const v = c[i++];
      const first = end + Math.floor(v / 2);
      end = first + (v % 2 ? c[i++] + 2 : 1);
      runs.push([first, end]);
    }
    return runs;
  }

  function mergeRuns(lists) {
    const all = lists.flat().sort((a, b) => a[0] - b[0]);
    const merged = [];
    for (const [first, end] of all) {
      const last = merged[merged.length - 1];
      if (last && first <= last[1]) last[1] = Math.max(last[1], end);
      else merged.push([first, end]);
    }
    return merged;
  }

  function intersectRuns(a, b) {
    const out = [];
    for (let i = 0, j = 0; i < a.length && j < b.length;) {
      const first = Math.max(a[i][0], b[j][0]);
      const end = Math.min(a[i][1], b[j][1]);
      if (first < end) out.push([first, end]);
      if (a[i][1] < b[j][1]) i++;
      else j++;
    }
    return out;
  }

  function tableFolded(table, id) {
    return table.folded[id] ?? (table.folded[id] = foldRegister(table.texts[id]));
  }

  // A column of a chunk: by texts, one code a record (0 the record before, then the table's texts, then
  // the chunk's own); by words, a count (0 the record before) and then each word's code. Texts are folded
  // once, when a search first compares them.
  function decodeColumn(table, [codeText, own]) {
    const c = codes(codeText);
    const size = table.texts.length;
    const ownFolded = [];
    const text = (id) => (id < size ? table.texts[id] : own[id - size]);
    const folded = (id) => (id < size ? tableFolded(table, id) : ownFolded[id - size] ?? (ownFolded[id - size] = foldRegister(own[id - size])));
    if (!table.words) {
      const ids = new Int32Array(c.length);
      let previous = 0;
      for (let i = 0; i < c.length; i++) ids[i] = previous = c[i] === 0 ? previous : c[i] - 1;
      return { id: (i) => ids[i], get: (i) => text(ids[i]), folded: (i) => folded(ids[i]) };
    }
    const starts = [];
    const counts = [];
    const words = [];
    for (let p = 0; p < c.length;) {
      const v = c[p++];
      if (v === 0) {
        starts.push(starts[starts.length - 1]);
        counts.push(counts[counts.length - 1]);
        continue;
      }
      starts.push(words.length);
      counts.push(v - 1);
      for (let k = 1; k < v; k++) words.push(c[p++]);
    }
    const joined = (i, word) => {
      let out = "";
      for (let k = 0; k < counts[i]; k++) out += (k ? " " : "") + word(words[starts[i] + k]);
      return out;
    };
    return { get: (i) => joined(i, text), folded: (i) => joined(i, folded) };
  }

  // The column of a field in a chunk (loaded, with its group's tables).
  function col(field, chunk) {
    const [group, n] = fieldAt[field];
    const data = chunks.get(group + chunk);
    return data.decoded[n] ?? (data.decoded[n] = decodeColumn(tables.get(group).columns[n], data.columns[n]));
  }

  // The code of each record's span of years in a chunk: 0 none, else 1 + its place among the manifest's.
  function spanCodes(chunk) {
    const data = chunks.get("e" + chunk);
    return data.spans ?? (data.spans = codes(data.years));
  }

  // ---- loading the data -------------------------------------------------------------------------

  function loadScript(path) {
    let promise = loading.get(path);
    if (!promise) {
      promise = new Promise((resolve) => {
        const script = document.createElement("script");
        script.src = path;
        script.onload = () => { script.remove(); resolve(true); };
        script.onerror = () => { script.remove(); resolve(false); };
        document.head.appendChild(script);
      });
      loading.set(path, promise);
    }
    return promise;
  }

  async function loadKey(name) {
    await loadScript("data/" + name + ".js");
    return keys.get(name);
  }

  function chunkPath(group, index) {
    return "data/" + group + "/" + String(index).padStart(4, "0") + ".js";
  }

  // The chunks of the groups (and the groups' tables first), loaded a few at a time.
  async function loadChunks(groups, indexes) {
    await Promise.all(groups.map((group) => loadScript("data/t/" + group + ".js")));
    for (const group of groups) if (!tables.has(group)) throw new Error("missing tables of " + group);
    const wanted = [];
    for (const index of indexes) for (const group of groups) if (!chunks.has(group + index)) wanted.push([group, index]);
    let next = 0;
    const worker = async () => {
      while (next < wanted.length) {
        const [group, index] = wanted[next++];
        await loadScript(chunkPath(group, index));
      }
    };
    await Promise.all(Array.from({ length: 6 }, worker));
  }

  // The chunks loaded first go once more than MaxChunks are kept, but for the names and deaths (groups
  // "n" and "e") of the chunks in listed, which the list of results shows next.
  function forgetChunks(listed) {
    for (const name of chunks.keys()) {
      if (chunks.size <= MaxChunks) break;
      const group = name.replace(/[0-9]+$/, "");
      const index = Number(name.slice(group.length));
      if ((group === "n" || group === "e") && listed.has(index)) continue;
      chunks.delete(name);
      loading.delete(chunkPath(group, index));
    }
  }

  // ---- the rules of the person search ----------------------------------------------------------

  let caseFold = new Map();
  const nameGroups = new Map();
  const WrittenOut = { "æ": "ae", "œ": "oe", "ø": "o", "ł": "l", "đ": "d", "ð": "d", "þ": "th", "ı": "i" };

  const isBlank = (c) => c >= "\x01" && c <= " ";
  function trimBlanks(s) {
    let a = 0;
    let b = s.length;
    while (a < b && isBlank(s[a])) a++;
    while (b > a && isBlank(s[b - 1])) b--;
    return s.slice(a, b);
  }
  function collapseBlanks(s) {
    return trimBlanks(s).replace(/[\x01-\x20]+/g, " ");
  }

  // A register's text: every character folds as the program's table says; ASCII only to lower case.
  function foldRegister(s) {
    if (/^[\x00-\x7f]*$/.test(s)) return s.toLowerCase();
    let out = "";
    for (const ch of s) out += ch < "\x80" ? ch.toLowerCase() : (manifest.fold[ch] ?? ch);
    return out;
  }

  // A typed text: full case folding, compatibility decomposition, no combining marks, and the letters
  // that do not decompose written out.
  function foldText(s) {
    let lowered = "";
    for (const ch of s) {
      const special = caseFold.get(ch.codePointAt(0));
      lowered += special !== undefined ? special : ch.toLowerCase();
    }
    return lowered.normalize("NFKD").replace(/\p{Mn}/gu, "").replace(/[æœøłđðþı]/g, (c) => WrittenOut[c]);
  }

  const lettersAndDigits = (s) => Array.from(s).filter((c) => /[\p{L}\p{Nd}]/u.test(c)).join("");
  const patternLettersAndDigits = (s) => Array.from(s).filter((c) => /[\p{L}\p{Nd}*?]/u.test(c)).join("");
  const wordsOf = (s) => s.match(/[\p{L}\p{Nd}']+/gu) || [];

  // "*" any run of characters, "?" exactly one; the whole text must match.
  function wildcardMatch(textString, patternString) {
    const text = Array.from(textString);
    const pattern = Array.from(patternString);
    let t = 0;
    let p = 0;
    let star = -1;
    let starText = 0;
    while (t < text.length) {
      if (p < pattern.length && pattern[p] === "*") {
        star = ++p;
        starText = t;
        continue;
      }
      if (p < pattern.length && (pattern[p] === "?" || pattern[p] === text[t])) {
        p++;
        t++;
        continue;
      }
      if (star < 0) return false;
      t = ++starText;
      p = star;
    }
    while (p < pattern.length && pattern[p] === "*") p++;
    return p === pattern.length;
  }

  const SoundexDigits = { b: 1, f: 1, p: 1, v: 1, c: 2, g: 2, j: 2, k: 2, q: 2, s: 2, x: 2, z: 2, d: 3, t: 3,
    l: 4, m: 5, n: 5, r: 6, h: -1, w: -1 };
  function soundex(folded) {
    let code = "";
    let last = 0;
    for (const c of folded) {
      if (c < "a" || c > "z") continue;
      const digit = SoundexDigits[c] ?? 0;
      if (!code) {
        code = c.toUpperCase();
        last = digit < 0 ? 0 : digit;
        continue;
      }
      if (digit < 0) continue;
      if (digit > 0 && digit !== last) {
        code += digit;
        if (code.length === 4) break;
      }
      last = digit;
    }
    return code ? (code + "000").slice(0, 4) : null;
  }

  // Daitch-Mokotoff: the coding chart, each spelling with its codes at the start of a name, before a
  // vowel and elsewhere, and a second set where it may sound two ways.
  const DmChart = [
    ["ai,aj,ay", ["0", "1", ""]], ["au", ["0", "7", ""]], ["a", ["0", "", ""]], ["b", ["7", "7", "7"]],
    ["chs", ["5", "54", "54"]], ["ch", ["5", "5", "5"], ["4", "4", "4"]], ["ck", ["5", "5", "5"], ["45", "45", "45"]],
    ["cz,cs,csz,czs", ["4", "4", "4"]], ["c", ["5", "5", "5"], ["4", "4", "4"]], ["drz,drs", ["4", "4", "4"]],
    ["ds,dsh,dsz", ["4", "4", "4"]], ["dz,dzh,dzs", ["4", "4", "4"]], ["d,dt", ["3", "3", "3"]],
    ["ei,ej,ey", ["0", "1", ""]], ["eu", ["1", "1", ""]], ["e", ["0", "", ""]], ["fb", ["7", "7", "7"]],
    ["f", ["7", "7", "7"]], ["g", ["5", "5", "5"]], ["h", ["5", "5", ""]], ["ia,ie,io,iu", ["1", "", ""]],
    ["i", ["0", "", ""]], ["j", ["1", "", ""], ["4", "4", "4"]], ["ks", ["5", "54", "54"]], ["kh", ["5", "5", "5"]],
    ["k", ["5", "5", "5"]], ["l", ["8", "8", "8"]], ["mn", ["66", "66", "66"]], ["m", ["6", "6", "6"]],
    ["nm", ["66", "66", "66"]], ["n", ["6", "6", "6"]], ["oi,oj,oy", ["0", "1", ""]], ["o", ["0", "", ""]],
    ["p,pf,ph", ["7", "7", "7"]], ["q", ["5", "5", "5"]], ["rz,rs", ["94", "94", "94"], ["4", "4", "4"]],
    ["r", ["9", "9", "9"]], ["schtsch,schtsh,schtch", ["2", "4", "4"]], ["sch", ["4", "4", "4"]],
    ["shtch,shch,shtsh", ["2", "4", "4"]], ["sht,scht,schd", ["2", "43", "43"]], ["sh", ["4", "4", "4"]],
    ["stch,stsch,sc", ["2", "4", "4"]], ["strz,strs,stsh", ["2", "4", "4"]], ["st", ["2", "43", "43"]],
    ["szcz,szcs", ["2", "4", "4"]], ["szt,shd,szd,sd", ["2", "43", "43"]], ["sz", ["4", "4", "4"]],
    ["s", ["4", "4", "4"]], ["tch,ttch,ttsch", ["4", "4", "4"]], ["th", ["3", "3", "3"]], ["trz,trs", ["4", "4", "4"]],
    ["tsch,tsh", ["4", "4", "4"]], ["ts,tts,ttsz,tc", ["4", "4", "4"]], ["tz,ttz,tzs,tsz", ["4", "4", "4"]],
    ["t", ["3", "3", "3"]], ["ui,uj,uy", ["0", "1", ""]], ["u,ue", ["0", "", ""]], ["v", ["7", "7", "7"]],
    ["w", ["7", "7", "7"]], ["x", ["5", "54", "54"]], ["y", ["1", "", ""]], ["zdz,zdzh,zhdzh", ["2", "4", "4"]],
    ["zd,zhd", ["2", "43", "43"]], ["zh,zs,zsch,zsh", ["4", "4", "4"]], ["z", ["4", "4", "4"]],
  ];
  // The spellings by first letter, longest first (of equal length, as the chart lists them).
  const DmSpellings = (() => {
    const table = {};
    for (const [letters, first, second] of DmChart)
      for (const spelling of letters.split(",")) (table[spelling[0]] = table[spelling[0]] || []).push({ spelling, first, second });
    for (const list of Object.values(table)) {
      const ordered = list.map((s, i) => [s, i]).sort((a, b) => b[0].spelling.length - a[0].spelling.length || a[1] - b[1]);
      list.splice(0, list.length, ...ordered.map((x) => x[0]));
    }
    return table;
  })();

  // Every code of the name, six digits each, ascending.
  function dmCodes(folded) {
    const letters = Array.from(folded).filter((c) => c >= "a" && c <= "z").join("");
    if (!letters) return [];
    const isVowel = (c) => "aeiou".includes(c);
    let branches = [{ digits: "", last: "" }];
    for (let at = 0; at < letters.length;) {
      const rest = letters.slice(at);
      const found = DmSpellings[rest[0]].find((s) => rest.startsWith(s.spelling));
      const after = at + found.spelling.length;
      const place = at === 0 ? 0 : after < letters.length && isVowel(letters[after]) ? 1 : 2;
      const next = [];
      const keep = (b) => { if (!next.some((n) => n.digits === b.digits && n.last === b.last)) next.push(b); };
      for (const b of branches) {
        if (b.digits.length === 6) { keep(b); continue; }
        for (const sounds of [found.first, found.second]) {
          if (!sounds) continue;
          const code = sounds[place];
          if (code === "") { keep({ digits: b.digits, last: "" }); continue; }
          let digits = code[0] === b.last ? code.slice(1) : code;
          keep({ digits: (b.digits + digits).slice(0, 6), last: code[code.length - 1] });
        }
      }
      branches = next;
      at = after;
      if (branches.every((b) => b.digits.length === 6)) break;
    }
    return [...new Set(branches.map((b) => b.digits.padEnd(6, "0")))].sort();
  }

  function givenNamesMatch(names, wanted) {
    if (names.startsWith(wanted)) return true;
    for (let from = 1; from < names.length;) {
      const at = names.indexOf(wanted, from);
      if (at < 0) return false;
      if (names[at - 1] === " ") return true;
      from = at + 1;
    }
    return false;
  }

  const withoutFinalDot = (w) => (w.endsWith(".") ? w.slice(0, -1) : w);

  // Word by word: each typed word equal to a name (the last one beginning it), or one of its variants
  // equal to a whole name, a final "." aside.
  function givenWordsMatch(names, wanted) {
    const nameWords = names.split(" ");
    const fits = (i, name) => {
      const w = wanted[i];
      if (i + 1 < wanted.length ? name === w.typed : name.startsWith(w.typed)) return true;
      return w.variants.includes(withoutFinalDot(name));
    };
    for (let first = 0; first + wanted.length <= nameWords.length; first++) {
      let i = 0;
      while (i < wanted.length && fits(i, nameWords[first + i])) i++;
      if (i === wanted.length) return true;
    }
    return false;
  }

  // ---- the query ----------------------------------------------------------------------------------

  const QueryKeys = ["surname", "match", "given", "variants", "from", "to", "age-from", "age-to", "sex", "place",
    "interment", "parent", "cause", "anywhere", "page"];
  const TextKeys = ["surname", "given", "place", "interment", "parent", "cause", "anywhere"];
  const Matches = ["begins", "exact", "sounds", "dm", "pattern"];

  function parseAddress(hash) {
    const query = {};
    for (const part of hash.replace(/^#/, "").split("&")) {
      if (!part) continue;
      const eq = part.indexOf("=");
      const name = eq < 0 ? part : part.slice(0, eq);
      let value = eq < 0 ? "" : part.slice(eq + 1);
      try {
        value = decodeURIComponent(value);
      } catch (e) {
        // A broken escape is taken as written.
      }
      if (QueryKeys.includes(name) && !(name in query)) query[name] = value;
    }
    return query;
  }

  function addressOf(query) {
    return QueryKeys.filter((k) => query[k] !== undefined && query[k] !== "")
      .map((k) => k + "=" + encodeURIComponent(query[k])).join("&");
  }

  function parseYear(text, last) {
    if (/^[0-9]+$/.test(text)) {
      const value = Number(text);
      return value >= 1 && value <= 9999 ? value : null;
    }
    const uncertain = /^([0-9]{2}[0-9]?)[?\-_xX]+$/.exec(text);
    if (uncertain && text.length === 4) return Number(uncertain[1].padEnd(4, last ? "9" : "0"));
    return null;
  }

  function parseAge(text) {
    if (!/^[0-9]+$/.test(text)) return null;
    const value = Number(text);
    return value <= 150 ? value : null;
  }

  // The criteria of a query, trimmed and folded, or the problem that keeps it from being searched.
  function criteriaOf(query) {
    const m = manifest.messages;
    const given = (k) => query[k] !== undefined && query[k] !== "";
    const anyCriterion = TextKeys.concat(["from", "to", "age-from", "age-to", "sex"]).some(given);
    if (!anyCriterion) return { problem: m.none, field: "surname" };
    const c = {};
    for (const k of TextKeys) if (given(k)) c[k] = trimBlanks(query[k]);
    c.match = given("match") ? query.match : "begins";
    if (c.surname !== undefined) {
      if (!c.surname) return { problem: m.surname, field: "surname" };
      if (!Matches.includes(c.match)) return { problem: m.match, field: "match" };
      const folded = foldText(c.surname);
      if (c.match === "sounds" || c.match === "dm") {
        if (!soundex(folded)) return { problem: m.sound, field: "surname" };
        c.sound = soundex(folded);
        c.dm = dmCodes(folded);
      } else {
        c.key = c.match === "pattern" ? patternLettersAndDigits(folded).replace(/\*+/g, "*") : lettersAndDigits(folded);
        if (!c.key) return { problem: c.match === "pattern" ? m.patternLetters : m.letters, field: "surname" };
      }
    }
    const variants = query.variants === "1";
    if (c.given !== undefined) {
      const names = collapseBlanks(foldText(c.given));
      if (!names) return { problem: m.given, field: "given" };
      c.givenNames = names;
      if (variants) {
        const words = names.split(" ").map((typed) => ({ typed, variants: nameGroups.get(withoutFinalDot(typed)) || [] }));
        if (words.some((w) => w.variants.length)) c.givenWords = words;
      }
    }
    for (const k of ["parent", "place", "interment", "cause", "anywhere"]) {
      if (c[k] === undefined) continue;
      if (!c[k]) return { problem: m[k], field: k };
      c[k] = foldText(c[k]);
    }
    if (c.parent !== undefined) {
      c.parentWords = wordsOf(c.parent).map((w) => [w].concat(variants ? (nameGroups.get(w) || []) : []));
    }
    for (const [k, last, message] of [["from", false, m.from], ["to", true, m.to]]) {
      if (!given(k)) continue;
      const year = parseYear(trimBlanks(query[k]), last);
      if (year === null) return { problem: message, field: k };
      c[k] = year;
    }
    if (c.from !== undefined && c.to !== undefined && c.from > c.to) return { problem: m.order, field: "to" };
    for (const [k, message] of [["age-from", m.ageFrom], ["age-to", m.ageTo]]) {
      if (!given(k)) continue;
      const age = parseAge(trimBlanks(query[k]));
      if (age === null) return { problem: message, field: k };
      c[k] = age;
    }
    if (c["age-from"] !== undefined && c["age-to"] !== undefined && c["age-from"] > c["age-to"])
      return { problem: m.ageOrder, field: "age-to" };
    if (given("sex")) {
      if (query.sex !== "f" && query.sex !== "m") return { problem: m.sex, field: "sex" };
      c.sex = query.sex;
    }
    return { criteria: c };
  }

  // ---- searching ----------------------------------------------------------------------------------

  const keyFileName = (key) => (key ? Array.from(key).map((c) => (/[a-z0-9]/.test(c) ? c : "_" + c.codePointAt(0).toString(16) + "_")).join("") : "-");

  // The ranks whose surname meets the criterion, as runs.
  async function surnameRuns(c) {
    if (c.match === "sounds") {
      const runs = await loadKey("sx/" + c.sound);
      return runs ? runsOf(runs) : [];
    }
    if (c.match === "dm") {
      const lists = await Promise.all(c.dm.map((code) => loadKey("dm/" + code)));
      return mergeRuns(lists.filter(Boolean).map(runsOf));
    }
    // The prefix files that may hold a match: a surname is filed under its first letters.
    const length = manifest.prefixLength;
    const key = Array.from(c.key);
    let prefixes;
    if (c.match === "pattern") {
      const fixed = [];
      for (const ch of key) {
        if (ch === "*" || fixed.length === length) break;
        fixed.push(ch);
      }
      prefixes = manifest.prefixes.filter((p) => {
        const letters = Array.from(p);
        if (letters.length < length) return wildcardMatch(p, c.key);
        return fixed.every((ch, i) => ch === "?" || ch === letters[i]);
      });
    } else if (c.match === "begins" && key.length < length) {
      prefixes = manifest.prefixes.filter((p) => p.startsWith(c.key));
    } else {
      const wanted = key.slice(0, length).join("");
      prefixes = manifest.prefixes.filter((p) => p === wanted);
    }
    const files = await Promise.all(prefixes.map((p) => loadKey("pf/" + keyFileName(p))));
    const lists = [];
    for (const file of files) {
      if (!file) continue;
      for (const [surname, runs] of file) {
        const meets = c.match === "exact" ? surname === c.key
          : c.match === "begins" ? surname.startsWith(c.key)
          : wildcardMatch(surname, c.key);
        if (meets) lists.push(runsOf(runs));
      }
    }
    return mergeRuns(lists);
  }

  // Which groups of fields the criteria other than the surname and the years read.
  function groupsRead(c) {
    const groups = new Set();
    if (c.givenNames !== undefined) groups.add("n");
    if (c.place !== undefined || c["age-from"] !== undefined || c["age-to"] !== undefined || c.sex !== undefined)
      groups.add("e");
    if (c.parent !== undefined) groups.add("f");
    if (c.interment !== undefined || c.cause !== undefined) groups.add("c");
    if (c.anywhere !== undefined) for (const g of manifest.groups) groups.add(g.name);
    return groups;
  }

  // The test of the criteria for the records of a chunk whose groups are loaded: (i) => whether the
  // chunk's record i meets them.
  function meetsIn(c, chunk) {
    const tests = [];
    if (c.spans) {
      const spans = spanCodes(chunk);
      tests.push((i) => c.spans.has(spans[i]));
    }
    if (c["age-from"] !== undefined || c["age-to"] !== undefined) {
      const ages = tables.get("e").ages;
      const age = col("age", chunk);
      const from = c["age-from"] ?? 0;
      const to = c["age-to"] ?? Infinity;
      tests.push((i) => {
        const years = ages[age.id(i)];
        return years >= 0 && years >= from && years <= to;
      });
    }
    if (c.sex !== undefined) {
      const sex = col("sex", chunk);
      tests.push((i) => trimBlanks(sex.get(i)).slice(0, 1).toLowerCase() === c.sex);
    }
    for (const field of ["place", "cause", "interment"]) {
      if (c[field] === undefined) continue;
      const column = col(field, chunk);
      tests.push((i) => column.folded(i).includes(c[field]));
    }
    if (c.parent !== undefined) {
      const fathers = col("father", chunk);
      const mothers = col("mother", chunk);
      const allWords = (name) => {
        if (!c.parentWords.length) return false;
        const words = new Set(wordsOf(name));
        return c.parentWords.every((forms) => forms.some((w) => words.has(w)));
      };
      tests.push((i) => {
        const father = fathers.folded(i);
        const mother = mothers.folded(i);
        return father.includes(c.parent) || mother.includes(c.parent) || allWords(father) || allWords(mother);
      });
    }
    if (c.givenNames !== undefined) {
      const given = col("given", chunk);
      tests.push((i) => {
        const names = collapseBlanks(given.folded(i));
        return c.givenWords ? givenWordsMatch(names, c.givenWords) : givenNamesMatch(names, c.givenNames);
      });
    }
    if (c.anywhere !== undefined) {
      const all = Object.keys(fieldAt).map((field) => col(field, chunk));
      tests.push((i) => all.some((column) => column.folded(i).includes(c.anywhere)));
    }
    return (i) => tests.every((test) => test(i));
  }

  // The ranks of the runs, chunk by chunk.
  function* chunksOf(runs) {
    const size = manifest.chunk;
    let current = -1;
    let ranks = [];
    for (const [first, end] of runs)
      for (let r = first; r < end; r++) {
        const chunk = Math.floor(r / size);
        if (chunk !== current) {
          if (ranks.length) yield [current, ranks];
          current = chunk;
          ranks = [];
        }
        ranks.push(r);
      }
    if (ranks.length) yield [current, ranks];
  }

  function chunkCount(runs) {
    const size = manifest.chunk;
    let count = 0;
    let last = -1;
    for (const [first, end] of runs) {
      const from = Math.max(Math.floor(first / size), last + 1);
      const to = Math.floor((end - 1) / size);
      if (to >= from) {
        count += to - from + 1;
        last = to;
      }
    }
    return count;
  }

  const spanName = ([first, last]) => "yr/" + first + (last !== first ? "-" + last : "");

  // The years: a search that reads the records' group "e" anyway (or would read less of it than of the
  // years' files) tests each record's span there; any other takes the ranks of the spans within the
  // bounds from the years' files.
  async function yearRuns(c, runs, groups) {
    const within = [];
    manifest.years.forEach(([first, last], k) => {
      if ((c.from === undefined || first >= c.from) && (c.to === undefined || last <= c.to)) within.push(k);
    });
    if (!within.length) return [];
    const fileBytes = within.reduce((sum, k) => sum + manifest.years[k][3], 0);
    const chunkBytes = groups.has("e") ? 0 : chunkCount(runs) * manifest.groups.find((g) => g.name === "e").chunkBytes;
    if (chunkBytes <= fileBytes) {
      groups.add("e");
      c.spans = new Set(within.map((k) => k + 1));
      return runs;
    }
    const lists = await Promise.all(within.map((k) => loadKey(spanName(manifest.years[k]))));
    if (lists.some((l) => l === undefined)) throw new Error("missing years");
    return intersectRuns(runs, mergeRuns(lists.map(runsOf)));
  }

  async function search(c, still) {
    let runs = c.surname !== undefined ? await surnameRuns(c) : [[0, manifest.records]];
    const groupSet = groupsRead(c);
    if (c.from !== undefined || c.to !== undefined) runs = await yearRuns(c, runs, groupSet);
    const groups = [...groupSet];
    if (!groups.length) return runs.flatMap(([first, end]) => Array.from({ length: end - first }, (_, k) => first + k));
    const size = manifest.chunk;
    const pieces = [...chunksOf(runs)];
    const found = [];
    const listed = new Set(); // the chunks of the first PageSize records found
    const many = pieces.length > 8;
    // A few chunks at a time, so a search of the whole register shows how far it has come.
    for (let p = 0; p < pieces.length; p += 24) {
      if (!still()) return null;
      const part = pieces.slice(p, p + 24);
      await loadChunks(groups, part.map(([chunk]) => chunk));
      if (!still()) return null;
      for (const [chunk, ranks] of part) {
        if (!groups.every((g) => chunks.has(g + chunk))) throw new Error("missing data");
        const meets = meetsIn(c, chunk);
        const before = found.length;
        for (const r of ranks) if (meets(r - chunk * size)) found.push(r);
        if (before < PageSize && found.length > before) listed.add(chunk);
      }
      if (many) showProgress(Math.min(p + 24, pieces.length), pieces.length);
      forgetChunks(listed);
    }
    return found;
  }

  // ---- the page ---------------------------------------------------------------------------------

  const $ = (id) => document.getElementById(id);
  // A text of the site's description with its places (%1, %2, ...) filled in.
  const say = (key, ...values) => manifest.texts[key].replace(/%([1-9])/g, (m, n) => String(values[n - 1]));
  let generation = 0;
  let submitted = false; // the form was sent: the results are brought into view when they come

  function showProgress(done, total) {
    const p = $("progress");
    p.hidden = false;
    p.textContent = say("howFar", Math.round((100 * done) / total));
  }

  function listedName(surname, given) {
    const s = surname.trim();
    const g = given.trim();
    const name = s && g ? s + ", " + g : s + g;
    return name || say("noName");
  }

  function recordAddress(rank) {
    return "records/" + String(Math.floor(rank / manifest.page) + 1).padStart(4, "0") + ".html#r" + (rank + 1);
  }

  async function showResults(found, page, still) {
    const list = $("results");
    const shown = found.slice(page * PageSize, (page + 1) * PageSize);
    const size = manifest.chunk;
    await loadChunks(["n", "e"], [...new Set(shown.map((r) => Math.floor(r / size)))]);
    if (!still()) return;
    const items = document.createDocumentFragment();
    for (const rank of shown) {
      const chunk = Math.floor(rank / size);
      const i = rank - chunk * size;
      const field = (name) => col(name, chunk).get(i);
      const li = document.createElement("li");
      li.dataset.book = trimBlanks(field("book"));
      li.dataset.page = trimBlanks(field("page"));
      li.dataset.line = trimBlanks(field("line"));
      const a = document.createElement("a");
      a.href = recordAddress(rank);
      a.textContent = listedName(field("surname"), field("given"));
      li.appendChild(a);
      const parts = [];
      const age = trimBlanks(field("age"));
      const date = trimBlanks(field("died"));
      const place = trimBlanks(field("place"));
      if (age) parts.push(say("age", age));
      if (date) parts.push(say("died", date));
      if (place) parts.push(place);
      parts.push(say("where", li.dataset.book, li.dataset.page, li.dataset.line));
      const details = document.createElement("span");
      details.className = "details";
      details.textContent = parts.join(" \u00b7 ");
      li.append(" ", details);
      items.appendChild(li);
    }
    list.replaceChildren(items);
    list.start = page * PageSize + 1;
    const pages = $("pages");
    pages.hidden = found.length <= PageSize;
    $("previous").disabled = page === 0;
    $("next").disabled = (page + 1) * PageSize >= found.length;
  }

  function formQuery() {
    const query = {};
    for (const k of TextKeys.concat(["from", "to", "age-from", "age-to", "sex"])) query[k] = $(k).value;
    // "begins", the default, goes without saying.
    if (query.surname && $("match").value !== "begins") query.match = $("match").value;
    if ($("variants").checked && (query.given || query.parent)) query.variants = "1";
    return query;
  }

  function fillForm(query) {
    for (const k of TextKeys.concat(["from", "to", "age-from", "age-to"])) $(k).value = query[k] ?? "";
    $("match").value = Matches.includes(query.match) ? query.match : "begins";
    $("sex").value = query.sex === "f" || query.sex === "m" ? query.sex : "";
    $("variants").checked = query.variants === "1";
  }

  async function run() {
    const mine = ++generation;
    const still = () => mine === generation;
    const query = parseAddress(location.hash);
    fillForm(query);
    const problem = $("problem");
    const count = $("count");
    problem.hidden = true;
    $("progress").hidden = true;
    $("pages").hidden = true;
    $("results").replaceChildren();
    count.textContent = "";
    if (!Object.keys(query).length) return;
    const { criteria, problem: why, field } = criteriaOf(query);
    if (why) {
      problem.textContent = why;
      problem.hidden = false;
      if (field && $(field)) $(field).setAttribute("aria-describedby", "problem");
      bringIntoView();
      return;
    }
    for (const k of QueryKeys) if ($(k)) $(k).removeAttribute("aria-describedby");
    count.textContent = say("searching");
    let found;
    let page;
    try {
      found = await search(criteria, still);
      if (!still() || found === null) return;
      $("progress").hidden = true;
      page = Math.max(0, Math.min(Number(query.page || 1) - 1, Math.floor((found.length - 1) / PageSize))) || 0;
      await showResults(found, page, still);
    } catch (e) {
      if (!still()) return;
      count.textContent = "";
      problem.textContent = say("unreadable", e.message);
      problem.hidden = false;
      return;
    }
    if (!still()) return;
    const total = say(found.length === 1 ? "foundOne" : "foundMany", found.length);
    count.textContent = found.length > PageSize
      ? say("foundShown", total, page * PageSize + 1, Math.min(found.length, (page + 1) * PageSize)) : total;
    bringIntoView();
  }

  function bringIntoView() {
    if (!submitted) return;
    submitted = false;
    const found = $("found");
    const box = found.getBoundingClientRect();
    if (box.top < 0 || box.top > window.innerHeight - 80) found.scrollIntoView();
  }

  function go(query) {
    const address = addressOf(query);
    if ("#" + address === location.hash || (!address && !location.hash)) run();
    else location.hash = address;
  }

  function turnPage(by) {
    const query = parseAddress(location.hash);
    const page = Math.max(1, Number(query.page || 1) + by);
    query.page = page === 1 ? "" : String(page);
    go(query);
  }

  function start() {
    const form = $("search");
    if (!form) return;
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      submitted = true;
      go(formQuery());
    });
    form.addEventListener("reset", () => {
      setTimeout(() => {
        $("variants").checked = true;
        if (location.hash) history.pushState(null, "", location.pathname + location.search);
        run();
      });
    });
    $("previous").addEventListener("click", () => { submitted = true; turnPage(-1); });
    $("next").addEventListener("click", () => { submitted = true; turnPage(1); });
    window.addEventListener("hashchange", run);
    if (location.hash) run();
  }

  // For the tests of the site: the rules as the page applies them.
  // Every field of the records of the ranks, as the data holds them.
  site.records = async (ranks) => {
    const size = manifest.chunk;
    await loadChunks(manifest.groups.map((g) => g.name), [...new Set(ranks.map((r) => Math.floor(r / size)))]);
    return ranks.map((rank) => {
      const chunk = Math.floor(rank / size);
      return Object.fromEntries(Object.keys(fieldAt).map((field) => [field, col(field, chunk).get(rank - chunk * size)]));
    });
  };
  site.rules = { foldText, foldRegister, soundex, dmCodes, wildcardMatch, lettersAndDigits, criteriaOf, parseAddress, addressOf };
})();
