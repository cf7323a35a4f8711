'use strict';
// The call list: newest first, paged, with playback, download, marking,
// deleting, the on/off switch and new calls (and the line's changes, line.js)
// pushed by the server.
const PER_PAGE = 25;
let texts = {};
let csrf = '';
let page = 0;
let total = 0;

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
  if (response.status === 401) location.replace('/login');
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

function play(row, call) {
  let audio = row.querySelector('audio');
  if (!audio) {
    audio = document.createElement('audio');
    audio.controls = true;
    audio.preload = 'metadata';
    audio.src = `/api/calls/${call.number}/audio`;
    row.appendChild(audio);
  }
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
  const download = row.querySelector('.download');
  if (hasMessage) download.href = `/api/calls/${call.number}/download`;
  else download.hidden = true;
  row.querySelector('.heard').disabled = !!call.heard;
  row.querySelector('.heard').addEventListener('click', () => markHeard(row, call));
  row.querySelector('.delete').addEventListener('click', () => remove(call));
  return row;
}

async function load() {
  const response = await fetch(`/api/calls?page=${page}&per=${PER_PAGE}`, { credentials: 'same-origin' });
  if (response.status === 401) return location.replace('/login');
  if (!response.ok) return showError('error');
  const list = await response.json();
  total = list.total;
  const pages = Math.max(1, Math.ceil(total / PER_PAGE));
  if (page >= pages && page > 0) {
    page = pages - 1;
    return load();
  }
  document.getElementById('calls').replaceChildren(...list.calls.map(renderCall));
  document.getElementById('empty').hidden = total > 0;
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
  if (!session.ok) return location.replace('/login');
  const info = await session.json();
  csrf = info.csrf;
  const active = document.getElementById('active');
  active.checked = info.active;
  active.addEventListener('change', async () => {
    if (!(await change('POST', '/api/active', active.checked ? '1' : '0'))) active.checked = !active.checked;
  });
  document.getElementById('logout').addEventListener('click', async () => {
    await change('POST', '/api/logout');
    location.replace('/login');
  });
  document.getElementById('newer').addEventListener('click', () => { page -= 1; load(); });
  document.getElementById('older').addEventListener('click', () => { page += 1; load(); });
  await Promise.all([load(), loadLineState()]);  // the stream's line events then are newer
  listen();
  loadGreetings();
  loadAnsweringTimes();
}

// After every deferred script of the page (greetings.js, answering.js) has run.
document.addEventListener('DOMContentLoaded', start);
