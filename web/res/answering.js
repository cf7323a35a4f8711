'use strict';
// The answering times: whether the machine answers, the answer delay, the
// record limit and the silence limit, each with weekday/time alternatives
// written as "value~MO-FR,08:00-17:59,value~...". Uses text() and csrf of app.js.
const DAYS = ['MO', 'TU', 'WE', 'TH', 'FR', 'SA', 'SU'];

function valueControl(setting, value) {
  const input = document.createElement('input');
  if (setting.high === 1) {
    input.type = 'checkbox';
    input.checked = value === 1;
  } else {
    input.type = 'number';
    input.min = setting.low;
    input.max = setting.high;
    input.step = 1;
    input.inputMode = 'numeric';
    input.value = value;
  }
  input.className = 'value';
  return input;
}

function controlValue(input) {
  return input.type === 'checkbox' ? (input.checked ? '1' : '0') : input.value.trim();
}

function dayOptions(select, chosen) {
  for (const day of DAYS) select.add(new Option(text(`day.${day}`), day, false, day === chosen));
}

function addAlternative(row, setting, alternative) {
  const item = document.getElementById('alternative-row').content.firstElementChild.cloneNode(true);
  translate(item);
  const [first, last] = alternative.days.split('-');
  dayOptions(item.querySelector('.first-day'), first);
  dayOptions(item.querySelector('.last-day'), last);
  item.querySelector('.first-day').setAttribute('aria-label', text('fromDay'));
  item.querySelector('.last-day').setAttribute('aria-label', text('toDay'));
  item.querySelector('.from').value = alternative.from;
  item.querySelector('.to').value = alternative.to;
  item.querySelector('.from').setAttribute('aria-label', text('fromTime'));
  item.querySelector('.to').setAttribute('aria-label', text('toTime'));
  item.querySelector('.value-slot').replaceWith(valueControl(setting, alternative.value));
  item.querySelector('.remove').addEventListener('click', () => item.remove());
  row.querySelector('.alternatives').appendChild(item);
}

// The setting's text as PARLAVO.CFG holds it.
function timedText(row) {
  let result = controlValue(row.querySelector('.main .value'));
  for (const item of row.querySelectorAll('.alternative')) {
    result += `~${item.querySelector('.first-day').value}-${item.querySelector('.last-day').value},` +
              `${item.querySelector('.from').value}-${item.querySelector('.to').value},${controlValue(item.querySelector('.value'))}`;
  }
  return result;
}

function setSettingStatus(row, message, isError) {
  const status = row.querySelector('.status');
  status.textContent = message;
  status.classList.toggle('error', !!isError);
}

async function saveSetting(row, setting) {
  const body = new URLSearchParams({ key: setting.key, value: timedText(row) });
  const response = await fetch('/api/answering', { method: 'POST', body, credentials: 'same-origin',
                                                   headers: { 'X-CSRF-Token': csrf } });
  if (response.status === 401) return location.replace('/login');
  if (response.ok) {
    renderAnsweringTimes(await response.json(), setting.key);
    return;
  }
  const reason = (await response.json().catch(() => ({}))).error;
  const key = `settingError.${reason}`;
  setSettingStatus(row, key in texts ? text(key, { low: setting.low, high: setting.high }) : text('error'), true);
}

function renderSetting(setting) {
  const row = document.getElementById('answering-row').content.firstElementChild.cloneNode(true);
  translate(row);
  row.dataset.key = setting.key;
  row.querySelector('.name').textContent = text(`setting.${setting.key}`);
  row.querySelector('.unit').textContent = setting.high === 1 ? '' : text('seconds');
  if (!setting.editable) {
    row.querySelector('.value-slot').textContent = setting.stored;
    row.querySelector('.actions').hidden = true;
    setSettingStatus(row, text('settingNotEditable'), true);
    return row;
  }
  row.querySelector('.value-slot').replaceWith(valueControl(setting, setting.value));
  for (const alternative of setting.alternatives) addAlternative(row, setting, alternative);
  row.querySelector('.add').addEventListener('click', () =>
    addAlternative(row, setting, { days: 'MO-FR', from: '08:00', to: '17:59', value: setting.value }));
  row.querySelector('.save').addEventListener('click', () => saveSetting(row, setting));
  return row;
}

function renderAnsweringTimes(list, savedKey) {
  const rows = list.settings.map(renderSetting);
  document.getElementById('answering-list').replaceChildren(...rows);
  const saved = rows.find((row) => row.dataset.key === savedKey);
  if (saved) setSettingStatus(saved, text('saved'));
}

async function loadAnsweringTimes() {
  const response = await fetch('/api/answering', { credentials: 'same-origin' });
  if (response.ok) renderAnsweringTimes(await response.json());
}
