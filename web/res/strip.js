'use strict';
// The level strip of a message: its loudness over time as bars standing on a
// thin line, one bar for each few points of the server's strip (one byte a
// point, 0 the silence floor, 255 full scale). Silence stays on the line in
// a pale colour, speech stands up in a strong one; the part already played is
// drawn darker. Colours come from the page's style sheet.
const STRIP_BAR_PIXELS = 2;  // CSS pixels of a bar, with one more between bars
const STRIP_SPEECH_LEVEL = 64;  // from here on a point is drawn as speech
const strips = new WeakMap();  // canvas -> { levels, played }

function stripLevels(base64) {
  const bytes = atob(base64 || '');
  return Uint8Array.from(bytes, (c) => c.charCodeAt(0));
}

// The loudest point of each of `count` equal spans of `levels`.
function stripBars(levels, count) {
  const bars = new Uint8Array(count);
  for (let i = 0; i < levels.length; i++) {
    const bar = Math.floor((i * count) / levels.length);
    bars[bar] = Math.max(bars[bar], levels[i]);
  }
  return bars;
}

function drawStrip(canvas) {
  const { levels, played } = strips.get(canvas);
  const ratio = window.devicePixelRatio || 1;
  const width = Math.round(canvas.clientWidth * ratio);
  const height = Math.round(canvas.clientHeight * ratio);
  if (!width || !height) return;
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  const style = getComputedStyle(canvas);
  const colors = {};
  for (const kind of ['line', 'speech', 'silence', 'speech-played', 'silence-played']) {
    colors[kind] = style.getPropertyValue(`--strip-${kind}`).trim();
  }
  const g = canvas.getContext('2d');
  g.clearRect(0, 0, width, height);
  const line = Math.max(1, Math.round(ratio));
  const base = height - line;
  g.fillStyle = colors.line;
  g.fillRect(0, base, width, line);
  if (!levels.length) return;
  const pitch = (STRIP_BAR_PIXELS + 1) * ratio;
  const bars = stripBars(levels, Math.max(1, Math.min(levels.length, Math.floor(width / pitch))));
  const step = width / bars.length;
  for (let i = 0; i < bars.length; i++) {
    const x = i * step;
    const kind = bars[i] >= STRIP_SPEECH_LEVEL ? 'speech' : 'silence';
    g.fillStyle = colors[x < played * width ? `${kind}-played` : kind];
    const barHeight = Math.max(line, Math.round((bars[i] / 255) * base));
    g.fillRect(Math.round(x), base - barHeight, Math.max(line, Math.round(step - ratio)), barHeight);
  }
}

const stripResizes = new ResizeObserver((entries) => {
  for (const entry of entries) drawStrip(entry.target);
});

// Shows `base64`'s levels in `canvas`; a click or tap on it calls
// onPoint(fraction of the message from its start). An empty strip (a call
// without a message) shows the line only and takes no clicks.
function showStrip(canvas, base64, onPoint) {
  const levels = stripLevels(base64);
  strips.set(canvas, { levels, played: 0 });
  canvas.classList.toggle('empty', !levels.length);
  if (levels.length) {
    canvas.addEventListener('click', (event) => {
      const box = canvas.getBoundingClientRect();
      onPoint(Math.min(1, Math.max(0, (event.clientX - box.left) / box.width)));
    });
  }
  stripResizes.observe(canvas);
}

// Marks the part of the message played so far.
function showStripPlayed(canvas, fraction) {
  const strip = strips.get(canvas);
  if (!strip || !Number.isFinite(fraction)) return;
  strip.played = fraction;
  drawStrip(canvas);
}

// Stops redrawing the strips under `root`, which is going away.
function forgetStrips(root) {
  for (const canvas of root.querySelectorAll('canvas.strip')) stripResizes.unobserve(canvas);
}
