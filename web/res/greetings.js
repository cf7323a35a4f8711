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
}
