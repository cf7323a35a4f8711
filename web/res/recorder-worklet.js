'use strict';
// On the audio thread: takes the input (mixed down to one channel by the
// node) as 16-bit samples and hands them to the page in pieces of about a
// tenth of a second, each with its peak level. Stops by itself after
// `maxFrames` frames or when told.
const PIECE_SECONDS = 0.1;

class PcmCapture extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.framesLeft = options.processorOptions.maxFrames;
    this.piece = new Int16Array(Math.round(sampleRate * PIECE_SECONDS));
    this.used = 0;
    this.peak = 0;
    this.port.onmessage = () => this.finish(false);
  }

  send() {
    const samples = this.piece.slice(0, this.used);
    this.port.postMessage({ samples, peak: this.peak }, [samples.buffer]);
    this.used = 0;
    this.peak = 0;
  }

  finish(reachedLimit) {
    if (this.framesLeft === null) return;
    this.send();
    this.framesLeft = null;
    this.port.postMessage({ end: true, reachedLimit });
  }

  process(inputs) {
    if (this.framesLeft === null) return false;
    const channel = inputs[0][0];
    if (!channel) return true;  // no input connected yet
    const frames = Math.min(channel.length, this.framesLeft);
    for (let i = 0; i < frames; i++) {
      const value = Math.max(-1, Math.min(1, channel[i]));
      this.peak = Math.max(this.peak, Math.abs(value));
      this.piece[this.used++] = Math.round(value * 32767);
      if (this.used === this.piece.length) this.send();
    }
    this.framesLeft -= frames;
    if (this.framesLeft === 0) this.finish(true);
    return this.framesLeft !== null;
  }
}

registerProcessor('pcm-capture', PcmCapture);
