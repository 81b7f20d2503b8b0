// The teacher's dashboard: plain DOM, every value set as text, every
// change posted with the session's CSRF token.
"use strict";

// The page's texts in Korean; each is its own key in the server's
// catalogues (texts.json), which hold every other language.
const labels = {
  title: "Zarvo 선생님", signOut: "로그아웃", login: "아이디", password: "비밀번호", signIn: "로그인",
  class: "반", stuck: "막힌 레벨", addPupils: "학생 추가", csvHelp: "한 줄에 한 명: 아이디,이름,학년",
  add: "추가", playWindow: "게임을 쉬는 시간", save: "저장", off: "끄기", export: "CSV로 내보내기",
  back: "반으로", resetPassword: "비밀번호 새로 만들기", revokeKeys: "모든 기기에서 로그아웃", print: "인쇄",
  cardsOnce: "비밀번호는 지금 한 번만 보입니다. 인쇄하거나 적어 두세요.", pupil: "학생", total: "별",
  lastPlayed: "마지막", tries: "{0}회", level: "레벨", result: "결과", reason: "까닭", seconds: "초",
  blocks: "블록", when: "때", cleared: "성공", failed: "실패", newPassword: "새 비밀번호",
  ended: "로그아웃한 기기", noClasses: "맡은 반이 없습니다.", windowOff: "쉬는 시간 없음",
  tooLarge: "파일이 너무 큽니다 (2 MB까지).", language: "언어", cardLogin: "아이디", cardPassword: "비밀번호",
};

// A fail's reason as the game reports it, in the teacher's words.
const reasons = {
  short_of_goal: "목적지 전에 멈춤", off_road: "길 밖으로", fire: "불", rex: "렉스", scal: "스칼", cant: "캔트",
  off_board: "판 밖으로", out_of_time: "시간 초과", no_blocks: "블록 없음", not_a_number: "숫자 아님",
  stopped: "정지 누름", unknown: "알 수 없음",
};

// The shown language's texts, Korean to translation; Korean needs none.
const translations = { ko: {} };
const own = (table, key) => (table && Object.hasOwn(table, key) ? table[key] : undefined);
const translate = (korean) => own(translations[state.language], korean) || korean;
const fill = (pattern, ...values) => pattern.replace(/\{(\d+)\}/g, (all, i) => (i < values.length ? String(values[i]) : all));
const reasonText = (word) => (own(reasons, word) ? translate(reasons[word]) : word);

const state = { language: "ko", csrf: "", classes: [], className: "", pupil: "" };
const $ = (id) => document.getElementById(id);
const text = (key) => (own(labels, key) ? translate(labels[key]) : key);
const maxUpload = 2 * 1024 * 1024;

function element(tag, content, className) {
  const node = document.createElement(tag);
  if (content !== undefined && content !== null) node.textContent = String(content);
  if (className) node.className = className;
  return node;
}

function show(view) {
  for (const id of ["sign-in-view", "class-view", "pupil-view", "cards-view"]) $(id).hidden = id !== view;
  $("sign-out").hidden = view === "sign-in-view";
}

function applyLabels() {
  document.documentElement.lang = state.language;
  document.title = text("title");
  for (const node of document.querySelectorAll("[data-label]")) node.textContent = text(node.dataset.label);
}

// Korean and every language the server's catalogues hold, each named in
// its own words.
async function loadLanguages() {
  try {
    const response = await fetch("texts.json", { credentials: "same-origin" });
    if (response.ok) Object.assign(translations, await response.json());
  } catch (e) { /* Korean only */ }
  const codes = Object.keys(translations).sort((a, b) => (a === "ko" ? -1 : b === "ko" ? 1 : a.localeCompare(b)));
  const choice = $("language");
  choice.replaceChildren(...codes.map((code) => {
    let name = code;
    try { name = new Intl.DisplayNames([code], { type: "language" }).of(code) || code; } catch (e) { /* the code */ }
    const option = element("option", name);
    option.value = code;
    return option;
  }));
  choice.value = state.language;
}

async function call(method, path, fields) {
  // The server's messages come in the page's language.
  const options = { method, credentials: "same-origin", headers: { "Accept-Language": state.language } };
  let url = "api/" + path;
  const form = new URLSearchParams(fields || {});
  if (method === "GET") {
    url += "?" + form.toString();
  } else {
    options.headers["Content-Type"] = "application/x-www-form-urlencoded";
    options.headers["X-CSRF-Token"] = state.csrf;
    options.body = form.toString();
  }
  const response = await fetch(url, options);
  let body = {};
  try { body = await response.json(); } catch (e) { body = { error: response.statusText }; }
  if (response.status === 401 && path !== "sign-in") {
    show("sign-in-view");
    throw new Error(body.error || "");
  }
  if (!response.ok) throw new Error(body.error || String(response.status));
  return body;
}

function when(seconds) {
  if (!seconds) return "";
  return new Date(seconds * 1000).toLocaleString(state.language);
}

async function openDashboard() {
  try {
    const me = await call("GET", "me");
    state.csrf = me.csrf;
    state.classes = me.classes;
    $("who").textContent = me.login;
    const choice = $("class-choice");
    choice.replaceChildren(...me.classes.map((name) => element("option", name)));
    if (!state.className || !me.classes.includes(state.className)) state.className = me.classes[0] || "";
    choice.value = state.className;
    show("class-view");
    await loadClass();
  } catch (e) {
    show("sign-in-view");
  }
}

async function loadClass() {
  const table = $("progress");
  table.replaceChildren();
  $("stuck-chart").replaceChildren();
  if (!state.className) {
    $("message").textContent = text("noClasses");
    return;
  }
  const page = await call("GET", "class", { name: state.className });
  const head = element("tr");
  head.append(element("th", text("pupil"), "name"));
  for (const level of page.levels) head.append(element("th", level));
  head.append(element("th", text("total")), element("th", text("lastPlayed")));
  table.append(head);
  for (const pupil of page.pupils) {
    const row = element("tr");
    const name = element("td", null, "name");
    const link = element("a", pupil.name ? pupil.name + " (" + pupil.login + ")" : pupil.login, "pupil");
    link.addEventListener("click", () => openPupil(pupil.login));
    name.append(link);
    row.append(name);
    for (const [stars, attempts] of pupil.cells) {
      if (stars > 0) row.append(element("td", "★".repeat(stars), "clear"));
      else if (attempts > 0) row.append(element("td", fill(text("tries"), attempts), "tried"));
      else row.append(element("td", ""));
    }
    row.append(element("td", pupil.stars), element("td", when(pupil.lastPlayed)));
    table.append(row);
  }
  const most = Math.max(1, ...page.stuck.map((level) => level.fails));
  for (const level of page.stuck) {
    const bar = element("div", null, "bar");
    const column = element("div", null, "column");
    column.style.height = Math.round((level.fails / most) * 110) + "px";
    const why = level.reasons.map((r) => reasonText(r.reason) + " " + r.count).join(", ");
    bar.append(element("span", level.fails), column, element("span", level.level + " " + why, "label"));
    $("stuck-chart").append(bar);
  }
  const playWindow = page.window;
  $("play-window").start.value = playWindow ? playWindow.start : "";
  $("play-window").end.value = playWindow ? playWindow.end : "";
  $("export").href = "api/export?" + new URLSearchParams({ class: state.className }).toString();
  $("message").textContent = playWindow ? "" : text("windowOff");
}

async function openPupil(login) {
  state.pupil = login;
  const page = await call("GET", "pupil", { login });
  $("pupil-title").textContent = page.login;
  $("pupil-message").textContent = "";
  const table = $("attempts");
  table.replaceChildren();
  const head = element("tr");
  for (const key of ["when", "level", "result", "reason", "seconds", "blocks"]) head.append(element("th", text(key)));
  table.append(head);
  for (const attempt of page.attempts) {
    const row = element("tr");
    row.append(element("td", when(attempt.at)), element("td", attempt.level),
               element("td", text(attempt.cleared ? "cleared" : "failed")),
               element("td", attempt.reason ? reasonText(attempt.reason) : ""),
               element("td", attempt.seconds), element("td", attempt.blocks));
    table.append(row);
  }
  show("pupil-view");
}

function showCards(added) {
  const cards = $("cards");
  cards.replaceChildren();
  for (const pupil of added) {
    const card = element("div", null, "card");
    card.append(element("div", pupil.name, "name"), element("div", state.className),
                element("div", text("cardLogin") + ": " + pupil.login),
                element("div", text("cardPassword") + ": " + pupil.password, "secret"));
    cards.append(card);
  }
  show("cards-view");
}

function report(id, error) { $(id).textContent = error.message; }

document.addEventListener("DOMContentLoaded", async () => {
  applyLabels();
  $("language").addEventListener("change", (event) => {
    state.language = event.target.value;
    applyLabels();
    if (!$("class-view").hidden) loadClass().catch((e) => report("message", e));
    if (!$("pupil-view").hidden && state.pupil) openPupil(state.pupil).catch((e) => report("pupil-message", e));
  });
  $("sign-in").addEventListener("submit", async (event) => {
    event.preventDefault();
    const form = event.target;
    try {
      const answer = await call("POST", "sign-in", { login: form.login.value, password: form.password.value });
      state.csrf = answer.csrf;
      form.password.value = "";
      await openDashboard();
    } catch (e) {
      report("sign-in-message", e);
    }
  });
  $("sign-out").addEventListener("click", async () => {
    try { await call("POST", "sign-out"); } catch (e) { /* signed out either way */ }
    state.csrf = "";
    show("sign-in-view");
  });
  $("class-choice").addEventListener("change", (event) => {
    state.className = event.target.value;
    loadClass().catch((e) => report("message", e));
  });
  $("csv-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    if (!file) return;
    if (file.size > maxUpload) {
      $("message").textContent = text("tooLarge");
      return;
    }
    $("add-pupils").csv.value = await file.text();
  });
  $("add-pupils").addEventListener("submit", async (event) => {
    event.preventDefault();
    const csv = event.target.csv.value;
    if (csv.length > maxUpload) {
      $("message").textContent = text("tooLarge");
      return;
    }
    try {
      const answer = await call("POST", "pupils", { class: state.className, csv });
      event.target.csv.value = "";
      showCards(answer.added);
    } catch (e) {
      report("message", e);
    }
  });
  $("play-window").addEventListener("submit", async (event) => {
    event.preventDefault();
    try {
      await call("POST", "play-window", { class: state.className, start: event.target.start.value,
                                           end: event.target.end.value });
      await loadClass();
    } catch (e) {
      report("message", e);
    }
  });
  $("window-off").addEventListener("click", async () => {
    try {
      await call("POST", "play-window", { class: state.className, off: "1" });
      await loadClass();
    } catch (e) {
      report("message", e);
    }
  });
  $("reset-password").addEventListener("click", async () => {
    try {
      const answer = await call("POST", "reset-password", { login: state.pupil });
      $("pupil-message").textContent = text("newPassword") + ": " + answer.password;
    } catch (e) {
      report("pupil-message", e);
    }
  });
  $("revoke-keys").addEventListener("click", async () => {
    try {
      const answer = await call("POST", "revoke-keys", { login: state.pupil });
      $("pupil-message").textContent = text("ended") + ": " + answer.ended;
    } catch (e) {
      report("pupil-message", e);
    }
  });
  for (const id of ["back", "cards-back"]) {
    $(id).addEventListener("click", () => { show("class-view"); loadClass().catch((e) => report("message", e)); });
  }
  $("print").addEventListener("click", () => window.print());
  // The class page refreshes itself while it is open.
  setInterval(() => { if (!$("class-view").hidden) loadClass().catch(() => {}); }, 15000);
  await loadLanguages();
  openDashboard();
});
