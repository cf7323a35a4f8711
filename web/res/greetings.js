'use strict';
// The greetings: the welcome text in force now and those of the port and
// caller lists, each playable and replaceable by a WAV file or a recording
// made in the browser; the previous version can be put back. Uses text(),
// minutesAndSeconds() and csrf of app.js and startRecording() of recorder.js.
const MAX_GREETING_BYTES = 20 * 1024 * 1024;
const RECORD_LIMIT_SECONDS = 180;

function greetingUses(greeting) {
  return greeting.uses.map((use) => text(use.kind === 'welcome' ? 'useWelcome' : use.kind === 'port' ? 'usePort' : 'useCaller',
                                         { name: use.name })).join(', ');
}

function setGreetingStatus(row, key, isError, values) {
  const status = row.querySelector('.status');
  status.textContent = key ? text(key, values) : '';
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
    let audio = row.querySelector(':scope > audio');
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
  row.querySelector('.record').hidden = !greeting.replaceable;
  row.querySelector('.record').addEventListener('click', () => recordGreeting(row));
  row.querySelector('.stop').addEventListener('click', () => recording.capture.stop());
  row.querySelector('.listen').addEventListener('click', () => listenToRecording(row));
  row.querySelector('.use').addEventListener('click', () => useRecording(row));
  row.querySelector('.discard').addEventListener('click', () => {
    discardRecording();
    if (waitingGreetings) renderGreetings(waitingGreetings);
  });
  const restore = row.querySelector('.restore');
  restore.hidden = !greeting.previous;
  restore.addEventListener('click', () =>
    changeGreeting(row, `/api/greetings/restore?file=${encodeURIComponent(greeting.file)}`));
  if (!greeting.replaceable) setGreetingStatus(row, 'greetingError.outside-data-dir');
  return row;
}

function renderGreetings(list, changedFile, statusKey) {
  waitingGreetings = null;
  discardRecording();
  const rows = list.greetings.map(renderGreeting);
  document.getElementById('greeting-list').replaceChildren(...rows);
  const changed = rows.find((row) => row.dataset.file === changedFile);
  if (changed) setGreetingStatus(changed, statusKey);
}

// Recording in the browser, one at a time: the row shows a level meter and
// the time left, then the recording to listen to before it replaces anything.
let recording = null;  // { row, capture, blob, url }
// A list that came in while a recording was open (a call recorded the welcome
// text, say): shown once the recording is used or discarded, never over it.
let waitingGreetings = null;

function showRecorder(row, state) {
  row.querySelector('.greeting-actions').hidden = !!state;
  row.querySelector('.recorder').hidden = !state;
  row.querySelector('.recording').hidden = state !== 'recording';
  row.querySelector('.recorded').hidden = state !== 'recorded';
  for (const button of document.querySelectorAll('.greeting .record')) button.disabled = !!recording;
}

function showLevel(row, peak, seconds, limitSeconds) {
  // -60 to 0 dB (1 + dB / 60); the meter turns amber above -6 dB and red above -1.2 dB, near clipping.
  row.querySelector('.level').value = peak > 0 ? Math.max(0, 1 + Math.log10(peak) / 3) : 0;
  row.querySelector('.countdown').textContent = text('recordLeft', {
    left: minutesAndSeconds(Math.ceil(limitSeconds - seconds)), limit: minutesAndSeconds(Math.floor(limitSeconds)),
  });
}

async function recordGreeting(row) {
  discardRecording();
  setGreetingStatus(row, '');
  const button = row.querySelector('.record');
  button.disabled = true;  // while the browser asks for the microphone
  let capture;
  try {
    capture = await startRecording({ maxSeconds: RECORD_LIMIT_SECONDS, maxBytes: MAX_GREETING_BYTES,
                                     onLevel: (...level) => showLevel(row, ...level) });
  } catch (error) {
    button.disabled = false;
    return setGreetingStatus(row, error.message in texts ? error.message : 'recordError.failed', true);
  }
  recording = { row, capture };
  showLevel(row, 0, 0, capture.limitSeconds);
  showRecorder(row, 'recording');
  const { blob, seconds, reachedLimit } = await capture.done;
  if (recording?.capture !== capture) return;  // discarded meanwhile
  recording.blob = blob;
  recording.url = URL.createObjectURL(blob);
  showRecorder(row, 'recorded');
  setGreetingStatus(row, reachedLimit ? 'recordedAtLimit' : 'recorded', false,
                    { length: minutesAndSeconds(Math.round(seconds)) });
}

function listenToRecording(row) {
  const recorder = row.querySelector('.recorder');
  let audio = recorder.querySelector('audio');
  if (!audio) {
    audio = document.createElement('audio');
    audio.controls = true;
    recorder.appendChild(audio);
  }
  audio.src = recording.url;
  audio.play().catch(() => {});
}

async function useRecording(row) {
  const buttons = row.querySelectorAll('.recorded button');
  for (const button of buttons) button.disabled = true;  // one upload, or the previous version would be lost
  await changeGreeting(row, `/api/greetings/upload?file=${encodeURIComponent(row.dataset.file)}`, recording.blob);
  for (const button of buttons) button.disabled = false;  // still here when the change failed
}

function discardRecording() {
  if (!recording) return;
  const { row, capture, url } = recording;
  recording = null;
  capture.stop();
  if (url) URL.revokeObjectURL(url);
  row.querySelector('.recorder audio')?.remove();
  showRecorder(row, null);
}

async function loadGreetings() {
  const response = await fetch('/api/greetings', { credentials: 'same-origin' });
  if (response.ok) {
    const list = await response.json();
    if (recording) waitingGreetings = list;
    else renderGreetings(list);
  }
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
