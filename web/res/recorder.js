'use strict';
// Records the microphone into a WAV file made here: 16-bit PCM, mono, at the
// rate the page's audio runs at, so the server takes it like any upload and
// needs no decoder of its own. The browser's echo cancellation, noise
// suppression and gain control are off so the text keeps its sound as spoken.
// Failures are thrown as Errors whose message is a text key.
const WAV_HEADER_BYTES = 44;

// The text key of what keeps this page from recording, or ''.
function recordingObstacle() {
  if (!window.isSecureContext) return 'recordError.insecure';
  if (!navigator.mediaDevices?.getUserMedia || !window.AudioWorkletNode) return 'recordError.unsupported';
  return '';
}

function microphoneErrorKey(error) {
  if (error.name === 'NotAllowedError' || error.name === 'SecurityError') return 'recordError.denied';
  if (error.name === 'NotFoundError' || error.name === 'OverconstrainedError') return 'recordError.no-microphone';
  return 'recordError.failed';
}

// A WAV file of 16-bit mono pieces (Int16Arrays, little-endian as on every platform browsers run on).
function wavBlob(pieces, sampleRate) {
  const dataBytes = 2 * pieces.reduce((sum, piece) => sum + piece.length, 0);
  const header = new DataView(new ArrayBuffer(WAV_HEADER_BYTES));
  const fourCC = (offset, name) => [...name].forEach((c, i) => header.setUint8(offset + i, c.charCodeAt(0)));
  fourCC(0, 'RIFF');
  header.setUint32(4, WAV_HEADER_BYTES - 8 + dataBytes, true);
  fourCC(8, 'WAVE');
  fourCC(12, 'fmt ');
  header.setUint32(16, 16, true);             // size of the format chunk
  header.setUint16(20, 1, true);              // PCM
  header.setUint16(22, 1, true);              // one channel
  header.setUint32(24, sampleRate, true);
  header.setUint32(28, sampleRate * 2, true);  // bytes a second
  header.setUint16(32, 2, true);              // bytes a frame
  header.setUint16(34, 16, true);             // bits a sample
  fourCC(36, 'data');
  header.setUint32(40, dataBytes, true);
  return new Blob([header, ...pieces], { type: 'audio/wav' });
}

async function openMicrophone() {
  try {
    return await navigator.mediaDevices.getUserMedia({
      audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false, channelCount: 1 },
    });
  } catch (error) {
    throw new Error(microphoneErrorKey(error));
  }
}

// Starts recording at most `maxSeconds`, and no more than a WAV file of
// `maxBytes` holds. onLevel(peak 0..1, seconds so far, limit in seconds) is
// called about ten times a second. Returns { limitSeconds, stop(), done },
// where done resolves to { blob, seconds, reachedLimit } once the recording
// has ended by stop(), by the limit or by the microphone going away.
async function startRecording({ maxSeconds, maxBytes, onLevel }) {
  const obstacle = recordingObstacle();
  if (obstacle) throw new Error(obstacle);
  const context = new AudioContext();  // made while the owner's tap still counts, so it may run
  // The capture's code is loaded before the microphone opens, so the first
  // words spoken once the browser shows the microphone in use are kept.
  await context.audioWorklet.addModule('/recorder-worklet.js').catch(() => {
    context.close();
    throw new Error('recordError.failed');
  });
  const stream = await openMicrophone().catch((error) => {
    context.close();
    throw error;
  });
  const release = () => {
    for (const track of stream.getTracks()) track.stop();
    context.close();
  };
  const rate = context.sampleRate;
  const maxFrames = Math.min(Math.floor(maxSeconds * rate), Math.floor((maxBytes - WAV_HEADER_BYTES) / 2));
  let capture;
  try {
    await context.resume();
    capture = new AudioWorkletNode(context, 'pcm-capture', {
      numberOfOutputs: 0, channelCount: 1, channelCountMode: 'explicit', processorOptions: { maxFrames },
    });
    context.createMediaStreamSource(stream).connect(capture);
  } catch {
    release();
    throw new Error('recordError.failed');
  }
  const limitSeconds = maxFrames / rate;
  const stop = () => capture.port.postMessage('stop');
  for (const track of stream.getAudioTracks()) track.addEventListener('ended', stop);
  const pieces = [];
  let frames = 0;
  const done = new Promise((resolve) => {
    capture.port.onmessage = ({ data }) => {
      if (data.samples) {
        pieces.push(data.samples);
        frames += data.samples.length;
        onLevel(data.peak, frames / rate, limitSeconds);
      }
      if (data.end) {
        release();
        resolve({ blob: wavBlob(pieces, rate), seconds: frames / rate, reachedLimit: data.reachedLimit });
      }
    };
  });
  return { limitSeconds, stop, done };
}
