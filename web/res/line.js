'use strict';
// The line's state: loaded with the page, then kept up to date by the "line"
// events of the event stream (see listen() in app.js). Uses text() and texts of app.js.
const LINE_TITLES = { none: 'lineNone', starting: 'lineStarting', up: 'lineUp', down: 'lineDown' };

// The time alone when it is today, else with the date.
function formatMoment(iso) {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return iso;
  const today = date.toDateString() === new Date().toDateString();
  const style = today ? { timeStyle: 'short' } : { dateStyle: 'medium', timeStyle: 'short' };
  return new Intl.DateTimeFormat(texts.lang, style).format(date);
}

// Shown again each minute, so a time of today gains its date after midnight.
let shownLine = null;
setInterval(() => { if (shownLine) showLineState(shownLine); }, 60 * 1000);

function showLineState(line) {
  shownLine = line;
  const box = document.getElementById('line');
  const title = line.state === 'up' && line.backEnd === 'sip' ? 'lineRegistered' : LINE_TITLES[line.state] || 'lineNone';
  box.dataset.state = line.state;
  box.querySelector('.title').textContent = text(title, { time: formatMoment(line.since) });
  const backEnd = { capi: 'lineCapi', modem: 'lineModem', sip: 'lineSip' }[line.backEnd];
  box.querySelector('.back-end').textContent = backEnd && line.where ? text(backEnd, { where: line.where }) : '';
  const error = box.querySelector('.error');
  if (line.state === 'down') error.textContent = line.lastError;
  else if (line.lastError) error.textContent = text('lineLastError', { time: formatMoment(line.lastErrorAt), error: line.lastError });
  else error.textContent = '';
  box.hidden = false;
}

// While the event stream is down the state shown may be old: says so until
// the stream is open again (its first event is the state of that moment).
function showContact(reached) {
  const box = document.getElementById('line');
  box.querySelector('.contact').textContent = reached ? '' : text('lineNoContact');
  if (!reached) box.hidden = false;
}

async function loadLineState() {
  const response = await fetch('/api/line', { credentials: 'same-origin' });
  if (response.ok) showLineState(await response.json());
}
