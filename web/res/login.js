'use strict';
// The login page: sends the password and opens the call list on success.
let texts = {};

function text(key, values = {}) {
  return (texts[key] || key).replace(/\{(\w+)\}/g, (_, name) => String(values[name] ?? ''));
}

function translate() {
  document.documentElement.lang = texts.lang || 'en';
  for (const el of document.querySelectorAll('[data-t]')) el.textContent = text(el.dataset.t);
}

async function login(event) {
  event.preventDefault();
  const message = document.getElementById('message');
  message.textContent = '';
  const body = new URLSearchParams({ password: document.getElementById('password').value });
  const response = await fetch('/api/login', { method: 'POST', body, credentials: 'same-origin' });
  if (response.ok) {
    location.replace(`/${location.hash}`);  // a bookmarked search is kept
    return;
  }
  const reply = await response.json().catch(() => ({}));
  if (reply.error === 'wait') message.textContent = text('wait', { s: reply.seconds });
  else if (reply.error === 'no-password') message.textContent = text('noPassword');
  else if (reply.error === 'wrong-password') message.textContent = text('wrongPassword');
  else message.textContent = text('error');
}

fetch('/lang.json').then((r) => r.json()).then((t) => { texts = t; translate(); });
document.getElementById('login-form').addEventListener('submit', login);
