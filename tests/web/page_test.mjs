// The exported web page in headless Chromium: the page fjd writes for the sample table
// (and for a hostile one) is opened as a user would open it, and looked at, hovered,
// typed at and checked by axe-core. Every request the page makes is caught: none may
// leave it.
//   FJD=path/to/fjd FJ_SAMPLES=folder FJ_NODE_MODULES=folder node page_test.mjs

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const require = createRequire(path.join(path.resolve(process.env.FJ_NODE_MODULES), "index.js"));
const { chromium } = require("playwright-core");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const fjd = process.env.FJD;
const samples = process.env.FJ_SAMPLES;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "fj-page-"));
const origin = "http://page.test";
const files = {};        // name served at origin/name -> bytes
const strayRequests = []; // every request that is not for a page itself
let context;

function run(args, input) {
  return execFileSync(fjd, args, { input, maxBuffer: 64 << 20 });
}

function table(fjdFile) {
  return JSON.parse(run(["export", fjdFile]).toString("utf8"));
}

const HOSTILE = {
  quick: "<img src=x onerror=\"window.pwned='quick'\">, noble gas",
  entry: "</script><script>window.pwned='entry'</script>",
  symbol: "<b>",
  author: "\"><svg onload=\"window.pwned='author'\">",
};

before(async () => {
  const sample = path.join(samples, "DEFAULT.FJD");
  files["sample.html"] = run(["export", "--html", sample]);
  files["sample.de.html"] = run(["export", "--html", "--language", "de", path.join(samples, "DEFAULT.de.FJD")]);
  files["sample.fr.html"] = run(["export", "--html", "--language", "fr", path.join(samples, "DEFAULT.fr.FJD")]);
  const picture = path.join(work, "sample.png");
  run(["render", sample, "-o", picture]);
  files["sample.png"] = fs.readFileSync(picture);

  // The sample with markup and script in its texts, through fjd import.
  const hostile = table(sample);
  const he = hostile.elements.find((e) => e.symbol === "He");
  he.quickInfo = HOSTILE.quick;
  he.entries = he.entries.map((e, k) => (k === 0 ? e : ""));  // room for the rest
  he.entries[7] = HOSTILE.entry;
  he.symbol = HOSTILE.symbol;
  hostile.header.authorName = HOSTILE.author;
  const hostileFile = path.join(work, "hostile.fjd");
  run(["import", "-", "-o", hostileFile], JSON.stringify(hostile));
  files["hostile.html"] = run(["export", "--html", hostileFile]);

  const args = ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-gpu"];
  context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(work, "profile-")), {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args,
    chromiumSandbox: process.getuid() !== 0, // the sandbox cannot start as root
    viewport: { width: 1280, height: 800 },
  });
  await context.route("**/*", (route) => {
    const url = new URL(route.request().url());
    const name = url.pathname.slice(1);
    if (url.origin === origin && files[name] && route.request().resourceType() === "document")
      return route.fulfill({ body: files[name], contentType: name.endsWith(".png") ? "image/png" : "text/html" });
    strayRequests.push(route.request().url());
    return route.abort();
  });
});

after(async () => {
  await context?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// Opens a page and gathers what it did: requests past its own, policy violations, errors.
async function open(name, viewport = { width: 1280, height: 800 }) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const seen = { violations: [], errors: [] };
  page.on("pageerror", (error) => seen.errors.push(String(error)));
  await page.exposeFunction("reportViolation", (what) => seen.violations.push(what));
  await page.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (event) =>
      window.reportViolation(event.violatedDirective + " " + event.blockedURI));
  });
  const started = performance.now();
  await page.goto(`${origin}/${name}`, { waitUntil: "load" });
  seen.loadMs = performance.now() - started;
  return { page, seen };
}

const panel = (page) => page.evaluate(() => ({
  quick: document.getElementById("quick").textContent,
  topics: [...document.querySelectorAll("#entries dt")].map((e) => e.textContent),
  entries: [...document.querySelectorAll("#entries dd")].map((e) => e.textContent),
}));
const focused = (page) => page.evaluate(() =>
  document.activeElement.classList.contains("cell") ? document.activeElement.textContent : document.activeElement.tagName);
const cellNamed = (page, caption) => page.locator(".cell", { hasText: caption }).filter({
  has: page.locator(`xpath=self::*[text()=${JSON.stringify(caption)}]`) });

test("the page holds what fjd render draws: every shown cell at its place, in its colours", async () => {
  const records = table(path.join(samples, "DEFAULT.FJD")).elements;
  const { page, seen } = await open("sample.html");
  console.log(`# sample page: ${files["sample.html"].length} bytes, loaded in ${seen.loadMs.toFixed(0)} ms`);
  assert.ok(files["sample.html"].length <= 200 * 1024, "the sample's page stays within 200 KB");
  const cells = await page.evaluate(() => {
    const sheet = document.getElementById("sheet").getBoundingClientRect();
    const scale = sheet.width / 593;
    return [...document.querySelectorAll(".cell")].map((element) => {
      const box = element.getBoundingClientRect();
      return {
        i: element.cell.i, caption: element.textContent, name: element.getAttribute("aria-label"),
        back: getComputedStyle(element).backgroundColor,
        box: [(box.left - sheet.left) / scale, (box.top - sheet.top) / scale, box.width / scale, box.height / scale],
      };
    });
  });
  const shown = records.filter((r) => r.hidden !== -1);
  assert.equal(cells.length, shown.length);
  assert.deepEqual(cells.map((c) => c.i).sort((a, b) => a - b), shown.map((r) => r.index));
  const fe = cells.find((c) => c.caption === "Fe");
  assert.equal(fe.name, "Fe, Iron, transition metal");

  // The picture, decoded by the browser: each cell's corners are the black border and
  // just inside them is the cell's colour, as the page shows it.
  const picture = await context.newPage();
  const misses = await picture.evaluate(async ({ png, cells }) => {
    const image = new Image();
    image.src = "data:image/png;base64," + png;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width; canvas.height = image.height;
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const at = (x, y) => { const d = g.getImageData(x, y, 1, 1).data; return `rgb(${d[0]}, ${d[1]}, ${d[2]})`; };
    const misses = [];
    for (const cell of cells) {
      const [x, y, w, h] = cell.box.map(Math.round);
      const got = [at(x, y), at(x + w - 1, y + h - 1), at(x + 3, y + 3)];
      const want = ["rgb(0, 0, 0)", "rgb(0, 0, 0)", cell.back];
      if (got.join() !== want.join()) misses.push(`cell ${cell.i} at ${cell.box}: ${got.join(" / ")}`);
    }
    return misses;
  }, { png: files["sample.png"].toString("base64"), cells });
  await picture.close();
  assert.deepEqual(misses, []);
  for (const cell of cells)
    for (const [k, v] of cell.box.entries())
      assert.ok(Math.abs(v - Math.round(v)) < 0.05, `cell ${cell.i} lies on whole pixels of the table (${k}: ${v})`);
  await page.close();
});

test("hover, focus and a tap show a cell's quick-info line and its eight entries with their topics", async () => {
  const records = table(path.join(samples, "DEFAULT.FJD")).elements;
  const { page } = await open("sample.html");
  const topics = ["Atomic Number / Name", "Relative Atomic Mass", "Melt / Boil (Freeze)", "Shell / Orbital",
    "Specific Gravity", "Discoverer, Year", "Isotopes", "Additional Comments"];
  const cases = [
    { how: "focus", caption: "1" },  // Tab enters the grid at the first cell in reading order
    { how: "hover", caption: "Fe" },
    { how: "hover", caption: "He" },
    { how: "tap", caption: "Og" },
  ];
  for (const c of cases) {
    if (c.how === "hover") await cellNamed(page, c.caption).hover();
    if (c.how === "tap") await cellNamed(page, c.caption).click();
    if (c.how === "focus") await page.keyboard.press("Tab");
    if (c.how !== "hover") assert.equal(await focused(page), c.caption, c.how);
    const record = records.find((r) => r.symbol === c.caption && r.hidden !== -1);
    // A cell marked as having no information shows its quick-info line alone.
    const expected = record.noInfo === -1 ? { quick: record.quickInfo, topics: [], entries: [] }
      : { quick: record.quickInfo, topics, entries: record.entries };
    assert.deepEqual(await panel(page), expected, `${c.how} ${c.caption}`);
  }
  // The panel covers no cell, and a screen reader hears it politely.
  const overlap = await page.evaluate(() => {
    const p = document.getElementById("panel").getBoundingClientRect();
    return [...document.querySelectorAll(".cell")].filter((e) => {
      const b = e.getBoundingClientRect();
      return b.left < p.right && p.left < b.right && b.top < p.bottom && p.top < b.bottom;
    }).length;
  });
  assert.equal(overlap, 0);
  assert.equal(await page.getAttribute("#panel", "aria-live"), "polite");
  await page.close();
});

test("the keys move as in the viewer, and typing finds a cell by symbol or name", async () => {
  const cases = [
    { from: "Fe", keys: ["ArrowRight"], to: "Co" },
    { from: "Fe", keys: ["ArrowLeft"], to: "Mn" },
    { from: "Fe", keys: ["ArrowDown"], to: "Ru" },
    { from: "Fe", keys: ["ArrowUp"], to: "8" },      // over the empty places to the strip
    { from: "H", keys: ["ArrowLeft"], to: "H" },     // no wrapping at the edge
    { from: "Fe", keys: ["Home"], to: "1" },
    { from: "Fe", keys: ["End"], to: "Lr" },
    { from: "Fe", type: "Na", to: "Na" },            // by symbol
    { from: "Fe", type: "gold", to: "Au" },          // by name (entry 1)
    { from: "Fe", type: "s", to: "Si" },             // the first in reading order
  ];
  for (const c of cases) {
    const { page } = await open("sample.html");
    await cellNamed(page, c.from).click();
    for (const key of c.keys ?? []) await page.keyboard.press(key);
    if (c.type) await page.keyboard.type(c.type);
    assert.equal(await focused(page), c.to, JSON.stringify(c));
    // One cell in the tab order, the current one, with a frame that shows.
    const state = await page.evaluate(() => ({
      tabbable: [...document.querySelectorAll(".cell")].filter((e) => e.tabIndex === 0).map((e) => e.textContent),
      outline: getComputedStyle(document.activeElement).outlineStyle,
    }));
    assert.deepEqual(state, { tabbable: [c.to], outline: "solid" }, JSON.stringify(c));
    await page.close();
  }
});

test("axe-core finds nothing serious or critical, at a desk and on a phone", async () => {
  for (const [name, viewport] of [["sample.html", { width: 1280, height: 800 }],
    ["sample.html", { width: 360, height: 740 }], ["sample.de.html", { width: 1280, height: 800 }]]) {
    const { page, seen } = await open(name, viewport);
    await cellNamed(page, "Fe").click();  // with the panel filled
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ["violations"] });
      return result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.length} nodes, ${v.nodes[0].target}`);
    });
    assert.deepEqual(found, [], `${name} at ${viewport.width}`);
    assert.deepEqual(seen.errors, []);
    await page.close();
  }
});

test("on a 360-pixel phone the table fits and the panel goes under it", async () => {
  const { page } = await open("sample.html", { width: 360, height: 740 });
  const layout = await page.evaluate(() => ({
    scrollWidth: document.scrollingElement.scrollWidth,
    sheet: document.getElementById("sheet").getBoundingClientRect().toJSON(),
    panel: document.getElementById("panel").getBoundingClientRect().toJSON(),
  }));
  assert.ok(layout.scrollWidth <= 360, `no sideways scrolling (${layout.scrollWidth})`);
  assert.ok(layout.sheet.right <= 360 && layout.panel.top >= layout.sheet.bottom, JSON.stringify(layout));
  await page.close();
});

test("it prints on one landscape page, on white, with the by-line", async () => {
  const { page } = await open("sample.html");
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => ({
    back: getComputedStyle(document.getElementById("sheet")).backgroundColor,
    panel: getComputedStyle(document.getElementById("panel")).display,
    byLine: document.getElementById("byline").textContent,
  }));
  assert.deepEqual(printed, { back: "rgb(255, 255, 255)", panel: "none",
    byLine: "Made by Forjeta sample, data: Blue Obelisk on 16 December 2026" });
  const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
  if (process.env.FJ_PAGE_PDF) fs.writeFileSync(process.env.FJ_PAGE_PDF, pdf);
  const pages = pdf.toString("latin1").match(/\/Type\s*\/Page\b/g) ?? [];
  assert.equal(pages.length, 1);
  const box = pdf.toString("latin1").match(/\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/);
  assert.ok(box && Number(box[1]) > Number(box[2]), `landscape (${box})`);
  await page.close();
});

test("German and French pages speak their language and keep the table's decimal commas", async () => {
  for (const [name, lang, file] of [["sample.de.html", "de", "DEFAULT.de.FJD"], ["sample.fr.html", "fr", "DEFAULT.fr.FJD"]]) {
    const records = table(path.join(samples, file)).elements;
    const { page } = await open(name);
    assert.equal(await page.getAttribute("html", "lang"), lang);
    await cellNamed(page, "Fe").hover();
    const shown = await panel(page);
    const fe = records.find((r) => r.symbol === "Fe");
    assert.deepEqual(shown.entries, fe.entries);
    assert.ok(fe.entries[1].includes(","), `the mass has its decimal comma: ${fe.entries[1]}`);
    assert.notEqual(shown.topics[1], "Relative Atomic Mass", name);
    const legend = await page.evaluate(() => [...document.querySelectorAll("#legend li")].map((e) => e.textContent));
    assert.ok(legend.includes(fe.quickInfo.slice(fe.quickInfo.lastIndexOf(",") + 1).trim()), legend.join());
    await page.close();
  }
});

test("a hostile table's texts show as they are and run nothing; nothing is fetched", async () => {
  const { page, seen } = await open("hostile.html");
  await cellNamed(page, HOSTILE.symbol).hover();
  const shown = await panel(page);
  assert.equal(shown.quick, HOSTILE.quick);
  assert.equal(shown.entries[7], HOSTILE.entry);
  const state = await page.evaluate(() => ({
    pwned: window.pwned ?? null,
    markup: document.querySelectorAll("img, svg, b, script:not([id=data])").length,
    byLine: document.getElementById("byline").textContent,
  }));
  assert.deepEqual(state, { pwned: null, markup: 1, byLine: `Made by ${HOSTILE.author} on 16 December 2026` });
  assert.deepEqual(seen.violations, []);
  // Even a script that did run could fetch nothing: the policy turns every request away.
  const tries = await page.evaluate(async () => {
    const results = [];
    try { await fetch("http://elsewhere.test/x"); results.push("fetched"); } catch { results.push("refused"); }
    const image = new Image();
    image.src = "http://elsewhere.test/y.png";
    await new Promise((done) => { image.onerror = done; image.onload = done; });
    return results;
  });
  assert.deepEqual(tries, ["refused"]);
  assert.ok(seen.violations.length >= 2, seen.violations.join());
  await page.close();
  assert.deepEqual(strayRequests, []);
});
