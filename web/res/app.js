'use strict';
// The call list: newest first, paged, searched as the owner types, each
// call with its level strip (strip.js) to play from any point, download,
// marking, deleting, the on/off switch and new calls (and the line's changes,
// line.js) pushed by the server.
const PER_PAGE = 25;
const SEARCH_PAUSE_MS = 250;  // typing pauses this long before the list is asked again
let texts = {};
let csrf = '';
let page = 0;  // from 0; the address counts from 1
let query = '';
let total = 0;
let loads = 0;  // loads begun; an answer to an older one is dropped

function text(key, values = {}) {
  return (texts[key] || key).replace(/\{(\w+)\}/g, (_, name) => String(values[name] ?? ''));
}

function translate(root) {
  for (const el of root.querySelectorAll('[data-t]')) el.textContent = text(el.dataset.t);
}

function showError(key) {
  document.getElementById('message').textContent = text(key);
}

// A change request with the session's forgery token; to the login page when the session is over.
async function change(method, url, body) {
  const response = await fetch(url, { method, body, credentials: 'same-origin', headers: { 'X-CSRF-Token': csrf } });
  if (response.status === 401) location.replace(`/login${location.hash}`);
  if (!response.ok) showError('error');
  return response.ok;
}

// Whole seconds as m:ss.
function minutesAndSeconds(seconds) {
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

function formatLength(seconds) {
  return seconds > 0 ? minutesAndSeconds(seconds) : text('noMessage');
}

function formatWhen(iso) {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return iso;
  return new Intl.DateTimeFormat(texts.lang, { dateStyle: 'medium', timeStyle: 'short' }).format(date);
}

function setHeard(row) {
  row.classList.remove('new');
  row.querySelector('.state').textContent = text('heard');
  row.querySelector('.heard').disabled = true;
}

// The row's player, made on first use; it marks its row's strip as it plays.
function rowAudio(row, call) {
  let audio = row.querySelector('audio');
  if (!audio) {
    audio = document.createElement('audio');
    audio.controls = true;
    audio.preload = 'metadata';
    audio.src = `/api/calls/${call.number}/audio`;
    audio.addEventListener('timeupdate', () =>
      showStripPlayed(audio.closest('.call').querySelector('.strip'), audio.currentTime / audio.duration));
    row.appendChild(audio);
  }
  return audio;
}

// Moves the player to `fraction` of the message. Until the message's length
// is known the player is muted, so nothing before that point is heard while
// it gets there.
function startAt(audio, fraction) {
  if (audio.readyState >= HTMLMediaElement.HAVE_METADATA) {
    audio.currentTime = fraction * audio.duration;
    return;
  }
  audio.muted = true;
  audio.addEventListener('loadedmetadata', () => {
    audio.addEventListener('seeked', () => { audio.muted = false; }, { once: true });
    audio.currentTime = fraction * audio.duration;
  }, { once: true });
}

// Plays the message, from `fraction` of its length when given. play() is
// called within the owner's tap, as some browsers require.
function play(row, call, fraction) {
  const audio = rowAudio(row, call);
  if (fraction !== undefined) startAt(audio, fraction);
  audio.play().catch(() => {});
  if (!call.heard) markHeard(row, call);
}

async function markHeard(row, call) {
  if (await change('POST', `/api/calls/${call.number}/heard`)) {
    call.heard = true;
    setHeard(row);
  }
}

async function remove(call) {
  const question = call.length > 0 && !call.heard ? 'confirmDeleteNew' : 'confirmDelete';
  if (!window.confirm(text(question))) return;
  if (await change('DELETE', `/api/calls/${call.number}`)) load();
}

function renderCall(call) {
  const row = document.getElementById('call-row').content.firstElementChild.cloneNode(true);
  translate(row);
  row.dataset.number = call.number;
  row.classList.toggle('new', !call.heard);
  row.querySelector('.state').textContent = text(call.heard ? 'heard' : 'new');
  row.querySelector('.caller').textContent = call.caller || call.callerNumber;
  row.querySelector('.number').textContent = call.caller.startsWith(call.callerNumber) ? '' : call.callerNumber;
  row.querySelector('.when').textContent = formatWhen(call.when);
  row.querySelector('.when').dateTime = call.when;
  row.querySelector('.length').textContent = formatLength(call.length);
  row.querySelector('.digital').textContent = call.digital ? text('digital') : '';
  const hasMessage = call.length > 0;
  row.querySelector('.play').disabled = !hasMessage;
  row.querySelector('.play').addEventListener('click', () => play(row, call));
  const strip = row.querySelector('.strip');
  strip.setAttribute('aria-label', text(hasMessage ? 'stripHint' : 'noMessage'));
  if (hasMessage) strip.title = text('stripHint');
  showStrip(strip, call.strip, (fraction) => play(row, call, fraction));
  const download = row.querySelector('.download');
  if (hasMessage) download.href = `/api/calls/${call.number}/download`;
  else download.hidden = true;
  row.querySelector('.heard').disabled = !!call.heard;
  row.querySelector('.heard').addEventListener('click', () => markHeard(row, call));
  row.querySelector('.delete').addEventListener('click', () => remove(call));
  return row;
}

// A message being played keeps playing when the list is shown again (a new
// call, a search, a deletion): its player moves to the call's new row.
function keepPlaying(rows) {
  for (const audio of document.querySelectorAll('#calls audio')) {
    const number = audio.closest('.call').dataset.number;
    const row = rows.find((r) => r.dataset.number === number);
    if (!row) continue;
    row.appendChild(audio);
    showStripPlayed(row.querySelector('.strip'), audio.currentTime / audio.duration);
  }
}

// The query and the page live in the address (#q=…&page=…), so a searched
// list can be bookmarked and a reload keeps it.
function readAddress() {
  const params = new URLSearchParams(location.hash.slice(1));
  query = (params.get('q') || '').trim();
  page = Math.max(0, (Number.parseInt(params.get('page'), 10) || 1) - 1);
  document.getElementById('search').value = query;
}

function writeAddress() {
  const params = new URLSearchParams();
  if (query) params.set('q', query);
  if (page > 0) params.set('page', String(page + 1));
  const hash = params.toString();
  history.replaceState(null, '', hash ? `#${hash}` : location.pathname);
}

function showEmpty() {
  const empty = document.getElementById('empty');
  empty.hidden = total > 0;
  empty.textContent = query ? text('noMatch', { q: query }) : text('noCalls');
  const found = document.getElementById('found');
  found.hidden = !query || total === 0;
  found.textContent = text('found', { n: total });
}

// A message's strip is made once the call's recording has been converted,
// a moment after the call shows up: the list is asked again a few times,
// with growing pauses, while a message is shown without its strip.
const STRIP_WAIT_MS = 1000;
const STRIP_TRIES = 4;
const stripTries = new Map();  // call number -> lists asked again for its strip
let stripWait = 0;

function waitForStrips(calls) {
  clearTimeout(stripWait);
  const tried = (call) => stripTries.get(call.number) || 0;
  const waiting = calls.filter((call) => call.length > 0 && !call.strip && tried(call) < STRIP_TRIES);
  if (!waiting.length) return;
  const tries = Math.max(...waiting.map(tried));
  for (const call of waiting) stripTries.set(call.number, tried(call) + 1);
  stripWait = setTimeout(load, STRIP_WAIT_MS * 2 ** tries);
}

// The query as the server takes it: the words for "new" and "heard" in the
// page's language become the server's own.
function serverQuery() {
  const lower = (word) => word.toLocaleLowerCase(texts.lang);
  const states = new Map([[lower(text('new')), 'new'], [lower(text('heard')), 'heard']]);
  return query.split(/\s+/).map((word) => states.get(lower(word)) || word).join(' ');
}

async function load() {
  const current = ++loads;
  const response = await fetch(`/api/calls?page=${page}&per=${PER_PAGE}&q=${encodeURIComponent(serverQuery())}`,
                               { credentials: 'same-origin' });
  if (current !== loads) return;
  if (response.status === 401) return location.replace(`/login${location.hash}`);
  if (!response.ok) return showError('error');
  const list = await response.json();
  if (current !== loads) return;
  total = list.total;
  const pages = Math.max(1, Math.ceil(total / PER_PAGE));
  if (page >= pages && page > 0) {
    page = pages - 1;
    writeAddress();
    return load();
  }
  const rows = list.calls.map(renderCall);
  keepPlaying(rows);
  const shown = document.getElementById('calls');
  forgetStrips(shown);
  shown.replaceChildren(...rows);
  waitForStrips(list.calls);
  showEmpty();
  document.getElementById('page-info').textContent = text('pageOf', { p: page + 1, n: pages });
  document.getElementById('newer').disabled = page === 0;
  document.getElementById('older').disabled = page + 1 >= pages;
  document.getElementById('pager').hidden = pages < 2;
}

// New calls pushed by the server. A broken or refused stream is opened
// again after growing pauses. Each time the stream opens the list is loaded
// again, so no call stored before it opened is missed (the first time too:
// a call may be stored between the first load and the stream's opening).
const RETRY_FIRST_MS = 1000;
const RETRY_LONGEST_MS = 60000;
let retryMs = RETRY_FIRST_MS;

function listen() {
  const events = new EventSource('/api/events');
  events.addEventListener('open', () => {
    retryMs = RETRY_FIRST_MS;
    showContact(true);
    load();
  });
  events.addEventListener('call', () => { if (page === 0) load(); });
  events.addEventListener('line', (event) => showLineState(JSON.parse(event.data)));
  events.addEventListener('error', () => {
    events.close();
    showContact(false);
    setTimeout(listen, retryMs);
    retryMs = Math.min(retryMs * 2, RETRY_LONGEST_MS);
  });
}

async function start() {
  texts = await (await fetch('/lang.json')).json();
  document.documentElement.lang = texts.lang;
  translate(document);
  const session = await fetch('/api/session', { credentials: 'same-origin' });
  if (!session.ok) return location.replace(`/login${location.hash}`);
  const info = await session.json();
  csrf = info.csrf;
  const active = document.getElementById('active');
  active.checked = info.active;
  active.addEventListener('change', async () => {
    if (!(await change('POST', '/api/active', active.checked ? '1' : '0'))) active.checked = !active.checked;
  });
  document.getElementById('logout').addEventListener('click', async () => {
    await change('POST', '/api/logout');
    location.replace(`/login${location.hash}`);
  });
  const turn = (by) => {
    page += by;
    writeAddress();
    load();
  };
  document.getElementById('newer').addEventListener('click', () => turn(-1));
  document.getElementById('older').addEventListener('click', () => turn(1));
  listenToSearch();
  readAddress();
  await Promise.all([load(), loadLineState()]);  // the stream's line events then are newer
  listen();
  loadGreetings();
  loadAnsweringTimes();
}

// The list follows the search field a moment after the owner stops typing
// (at once on Enter), and the address when it is changed by hand.
function listenToSearch() {
  const field = document.getElementById('search');
  let pause = 0;
  const search = () => {
    clearTimeout(pause);
    if (field.value.trim() === query) return;
    query = field.value.trim();
    page = 0;
    writeAddress();
    load();
  };
  field.addEventListener('input', () => {
    clearTimeout(pause);
    pause = setTimeout(search, SEARCH_PAUSE_MS);
  });
  field.addEventListener('keydown', (event) => { if (event.key === 'Enter') search(); });
  window.addEventListener('hashchange', () => {
    readAddress();
    load();
  });
}

// After every deferred script of the page (greetings.js, answering.js) has run.
document.addEventListener('DOMContentLoaded', start);
