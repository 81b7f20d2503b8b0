// The teacher's dashboard in a real Chromium, against a real zarvo-platform
// on loopback: a teacher signs in, adds pupils from a list, prints their
// cards, watches a pupil's clear arrive, exports the class and resets a
// password; another teacher sees nothing of the class; a forged token and a
// session ended elsewhere are refused.
//
//   node dashboard.test.mjs --platform PATH/zarvo-platform --runner PATH/zarvo-run --screenshots DIR
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) => {
  if (arg.startsWith("--")) pairs.push([arg.slice(2), all[i + 1]]);
  return pairs;
}, []));
const platform = args.platform;
const runner = args.runner;
const screenshots = args.screenshots;
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const folder = mkdtempSync(join(tmpdir(), "zarvo-dashboard-"));
const db = join(folder, "platform.sqlite3");

function cli(words, input = "") {
  const run = spawnSync(platform, [...words, "--db", db], { input, encoding: "utf8" });
  assert.equal(run.status, 0, `${words.join(" ")}: ${run.stderr}`);
}

async function serve() {
  const server = spawn(platform, ["serve", "--listen", "127.0.0.1:0", "--db", db], { stdio: ["ignore", "pipe", "inherit"] });
  const lines = createInterface({ input: server.stdout });
  for await (const line of lines) {
    const found = line.match(/listening on (http:\/\/[^\s]+)/);
    if (found) return { server, base: found[1] };
  }
  throw new Error("zarvo-platform did not start");
}

// What the game sends, as the game's client sends it: forms in the body.
async function game(base, path, fields) {
  const response = await fetch(`${base}/api/${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/x-www-form-urlencoded" },
    body: new URLSearchParams(fields).toString(),
  });
  return response.json();
}

async function pupilSignIn(base, login, password) {
  const answer = await game(base, "game/login", { gameNo: "18", loginId: login, loginPw: password });
  return answer.code === 1 ? answer.data.uuid : "";
}

async function signInPage(browser, base, login, password) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${base}/teacher/`);
  await page.waitForSelector("#sign-in-view:not([hidden])");
  await page.type("#sign-in input[name=login]", login);
  await page.type("#sign-in input[name=password]", password);
  await page.click("#sign-in button[type=submit]");
  await page.waitForSelector("#class-view:not([hidden])");
  return page;
}

// A request from inside the page, as its own script would make it.
function inPage(page, path, options) {
  return page.evaluate(async (url, init) => {
    const response = await fetch(url, init);
    // The byte-order mark is kept: a spreadsheet needs it to read Korean.
    const text = new TextDecoder("utf-8", { ignoreBOM: true }).decode(await response.arrayBuffer());
    return { status: response.status, text };
  }, path, options || {});
}

cli(["add-teacher", "kim"], "chalk-dust\n");
cli(["add-teacher", "lee"], "blackboard\n");
cli(["add-class", "3-2", "--teacher", "kim"]);
cli(["add-class", "4-1", "--teacher", "lee"]);
const { server, base } = await serve();
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ["--no-sandbox", "--disable-dev-shm-usage"] });
mkdirSync(screenshots, { recursive: true });
const step = (what) => console.log("step: " + what);
try {
  step("sign in");
  const kim = await signInPage(browser, base, "kim", "chalk-dust");
  assert.equal(await kim.$eval("#who", (node) => node.textContent), "kim");

  step("add pupils");
  // Three pupils from a pasted list, one of them with script text for a name.
  await kim.type("#add-pupils textarea", "login,name,grade\nmina,김민아,3\njoon,이준,3\nseo,<b>서연</b>,3\n");
  await kim.click("#add-pupils button[type=submit]");
  await kim.waitForSelector("#cards-view:not([hidden])");
  const cards = await kim.$$eval(".card", (nodes) => nodes.map((node) => [...node.children].map((c) => c.textContent)));
  assert.equal(cards.length, 3);
  assert.deepEqual(cards[0].slice(0, 3), ["김민아", "3-2", "아이디: mina"]);
  assert.equal(cards[2][0], "<b>서연</b>", "a name is shown as text");
  assert.equal(await kim.$$eval(".card b", (nodes) => nodes.length), 0, "no markup from a name");
  const minaPassword = cards[0][3].replace("비밀번호: ", "");
  await kim.screenshot({ path: join(screenshots, "dashboard-cards.png"), fullPage: true });

  step("a clear arrives");
  // Back on the class page, a fail of 1-2 and then a clear of 1-1 arrive
  // from the game (the clear through the game's own client, in zarvo-run);
  // the page's own refresh shows them.
  await kim.click("#cards-back");
  await kim.waitForSelector("#class-view:not([hidden]) #progress tr:nth-child(4)");
  const key = await pupilSignIn(base, "mina", minaPassword);
  assert.ok(key, "the card's password signs mina in");
  const info = await game(base, "game/userInfo", { gameNo: "18", uuid: key });
  const userNo = info.data.userNo;
  const attempt = { userNo, gameNo: "18", uuid: key, stageNum: "1", seconds: "80", blocks: "4" };
  assert.equal((await game(base, "game/attempt", { ...attempt, level: "2", result: "fail", reason: "fire" })).code, 1);
  const cleared = spawnSync(runner, ["--server", base, "--sign-in", "mina", "--cleared", "1-1", "--stars", "3",
                                     "--seconds", "80", "--blocks", "2"], { input: minaPassword + "\n", encoding: "utf8" });
  assert.equal(cleared.status, 0, cleared.stderr);
  await kim.waitForFunction(() => [...document.querySelectorAll("#progress td.clear")].some((td) => td.textContent === "★★★"),
                            { timeout: 30000 });
  assert.match(await kim.$eval("#stuck-chart", (node) => node.textContent), /1-2 불 1/);
  await kim.screenshot({ path: join(screenshots, "dashboard-class.png"), fullPage: true });

  step("export");
  // The export holds the star, for a spreadsheet.
  const exported = await inPage(kim, "api/export?class=3-2");
  assert.equal(exported.status, 200);
  assert.match(exported.text, /^\uFEFFlogin,name,grade,1-1/);
  assert.match(exported.text, /\r\nmina,김민아,3,3,0,/);

  step("reset password");
  // A new password for mina: it signs her in, the card's does not.
  await kim.evaluate(() => [...document.querySelectorAll("a.pupil")].find((a) => a.textContent.includes("mina")).click());
  await kim.waitForSelector("#pupil-view:not([hidden])");
  await kim.click("#reset-password");
  await kim.waitForFunction(() => document.querySelector("#pupil-message").textContent.startsWith("새 비밀번호: "));
  const newPassword = (await kim.$eval("#pupil-message", (node) => node.textContent)).replace("새 비밀번호: ", "");
  assert.ok(await pupilSignIn(base, "mina", newPassword), "the new password works");
  assert.equal(await pupilSignIn(base, "mina", minaPassword), "", "the old one does not");

  step("second teacher");
  // Another teacher sees only their own class.
  const lee = await signInPage(browser, base, "lee", "blackboard");
  assert.deepEqual(await lee.$$eval("#class-choice option", (nodes) => nodes.map((n) => n.textContent)), ["4-1"]);
  assert.equal((await inPage(lee, "api/class?name=3-2")).status, 403);
  assert.equal((await inPage(lee, "api/export?class=3-2")).status, 403);

  step("english");
  // The language choice lists what the catalogues hold; English comes from
  // po/en.po, the server's refusals too.
  const offered = await lee.$$eval("#language option", (nodes) => nodes.map((n) => [n.value, n.textContent]));
  assert.deepEqual(offered[0], ["ko", "한국어"]);
  assert.ok(offered.some(([code, name]) => code === "en" && name === "English"), JSON.stringify(offered));
  await lee.select("#language", "en");
  assert.equal(await lee.$eval("header h1", (node) => node.textContent), "Zarvo for teachers");
  assert.equal(await lee.$eval("html", (node) => node.lang), "en");
  await lee.waitForFunction(() => document.querySelector("#progress th")?.textContent === "Pupil");
  assert.equal(await lee.$eval("#message", (node) => node.textContent), "No window");
  const refusal = await inPage(lee, "api/class?name=3-2", { headers: { "Accept-Language": "en" } });
  assert.equal(JSON.parse(refusal.text).error, "Not your class.");
  // The page asks for its language: the server explains a bad list in English.
  await lee.type("#add-pupils textarea", "joon2,이준,9\n");
  await lee.click("#add-pupils button[type=submit]");
  await lee.waitForFunction(() => document.querySelector("#message").textContent === "Line 1: the grade is 1 to 6.");
  await lee.screenshot({ path: join(screenshots, "dashboard-english.png"), fullPage: true });

  step("forged token");
  // A change without the session's token is refused and changes nothing.
  const forged = await inPage(kim, "api/revoke-keys", {
    method: "POST",
    headers: { "Content-Type": "application/x-www-form-urlencoded", "X-CSRF-Token": "forged" },
    body: "login=mina",
  });
  assert.equal(forged.status, 403);

  step("signed out elsewhere");
  // Signed out in another tab: the first tab's next request shows the sign-in.
  const second = await kim.browserContext().newPage();
  await second.goto(`${base}/teacher/`);
  await second.waitForSelector("#class-view:not([hidden])");
  step("second tab open");
  await second.click("#sign-out");
  await second.waitForSelector("#sign-in-view:not([hidden])");
  step("second tab signed out");
  await kim.bringToFront();
  await kim.click("#back");
  await kim.waitForSelector("#sign-in-view:not([hidden])");
  console.log("dashboard in Chromium: every step passed");
} catch (failure) {
  console.error(failure);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.kill("SIGTERM");
  rmSync(folder, { recursive: true, force: true });
}
