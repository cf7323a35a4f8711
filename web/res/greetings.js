'use strict';
// The greetings: the welcome text in force now and those of the port and
// caller lists, each playable and replaceable by a WAV file; the previous
// version can be put back. Uses text() and csrf of app.js.
const MAX_GREETING_BYTES = 20 * 1024 * 1024;

function greetingUses(greeting) {
  return greeting.uses.map((use) => text(use.kind === 'welcome' ? 'useWelcome' : use.kind === 'port' ? 'usePort' : 'useCaller',
                                         { name: use.name })).join(', ');
}

function setGreetingStatus(row, key, isError) {
  const status = row.querySelector('.status');
  status.textContent = key ? text(key) : '';
  status.classList.toggle('error', !!isError);
}

// Sends a greeting change; the list is shown again on success, the server's reason on failure.
async function changeGreeting(row, url, body) {
  setGreetingStatus(row, 'greetingBusy');
  const response = await fetch(url, { method: 'POST', body, credentials: 'same-origin',
                                      headers: { 'X-CSRF-Token': csrf, 'Content-Type': 'audio/wav' } });
  if (response.status === 401) return location.replace('/login');
  if (response.ok) {
    renderGreetings(await response.json(), row.dataset.file, 'greetingDone');
    return;
  }
  const reason = response.status === 413 ? 'too-large' : (await response.json().catch(() => ({}))).error;
  setGreetingStatus(row, `greetingError.${reason}` in texts ? `greetingError.${reason}` : 'error', true);
}

function uploadGreeting(row, file) {
  if (file.size > MAX_GREETING_BYTES) return setGreetingStatus(row, 'greetingError.too-large', true);
  changeGreeting(row, `/api/greetings/upload?file=${encodeURIComponent(row.dataset.file)}`, file);
}

function renderGreeting(greeting) {
  const row = document.getElementById('greeting-row').content.firstElementChild.cloneNode(true);
  translate(row);
  row.dataset.file = greeting.file;
  row.querySelector('.file').textContent = greeting.file;
  row.querySelector('.uses').textContent = greetingUses(greeting);
  const play = row.querySelector('.play');
  play.disabled = !greeting.exists;
  play.addEventListener('click', () => {
    let audio = row.querySelector('audio');
    if (!audio) {
      audio = document.createElement('audio');
      audio.controls = true;
      row.appendChild(audio);
    }
    audio.src = `/api/greetings/audio?file=${encodeURIComponent(greeting.file)}&t=${Date.now()}`;
    audio.play().catch(() => {});
  });
  const input = row.querySelector('input[type=file]');
  row.querySelector('.upload').hidden = !greeting.replaceable;
  input.addEventListener('change', () => { if (input.files[0]) uploadGreeting(row, input.files[0]); input.value = ''; });
  const restore = row.querySelector('.restore');
  restore.hidden = !greeting.previous;
  restore.addEventListener('click', () =>
    changeGreeting(row, `/api/greetings/restore?file=${encodeURIComponent(greeting.file)}`));
  if (!greeting.replaceable) setGreetingStatus(row, 'greetingError.outside-data-dir');
  return row;
}

function renderGreetings(list, changedFile, statusKey) {
  const rows = list.greetings.map(renderGreeting);
  document.getElementById('greeting-list').replaceChildren(...rows);
  const changed = rows.find((row) => row.dataset.file === changedFile);
  if (changed) setGreetingStatus(changed, statusKey);
}

async function loadGreetings() {
  const response = await fetch('/api/greetings', { credentials: 'same-origin' });
  if (response.ok) renderGreetings(await response.json());
  if (!phoneArmed) pollPhoneRecording();
}

// "The next call records the welcome text": armed by the button, asked
// again every few seconds until the call is over and the text taken over.
const PHONE_POLL_MS = 3000;
let phoneArmed = false;

function showPhoneState(state) {
  const wasArmed = phoneArmed;
  phoneArmed = state.armed;
  const status = document.getElementById('phone-status');
  status.classList.remove('error');
  if (state.armed) status.textContent = text('phoneArmed');
  else status.textContent = state.recorded ? text('phoneRecorded', { time: state.recorded }) : '';
  document.getElementById('record-phone').disabled = state.armed;
  if (state.armed) setTimeout(pollPhoneRecording, PHONE_POLL_MS);
  else if (wasArmed) loadGreetings();
}

async function pollPhoneRecording() {
  const response = await fetch('/api/record-welcome', { credentials: 'same-origin' });
  if (response.ok) showPhoneState(await response.json());
}

async function armPhoneRecording() {
  const response = await fetch('/api/record-welcome', { method: 'POST', credentials: 'same-origin',
                                                        headers: { 'X-CSRF-Token': csrf } });
  if (response.status === 401) return location.replace('/login');
  if (response.ok) return showPhoneState(await response.json());
  const reason = (await response.json().catch(() => ({}))).error;
  const status = document.getElementById('phone-status');
  status.textContent = `greetingError.${reason}` in texts ? text(`greetingError.${reason}`) : text('error');
  status.classList.add('error');
}

document.getElementById('record-phone').addEventListener('click', armPhoneRecording);
