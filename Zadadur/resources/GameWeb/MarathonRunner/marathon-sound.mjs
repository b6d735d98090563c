// Short synthesised effects. The audio context is made on first use; a machine without an audio
// device (CI) or a policy that blocks audio just stays silent, nothing here throws.

const TONES = {
  // [start Hz, end Hz, seconds, wave, gain]
  jump: [420, 880, 0.18, "square", 0.08],
  crouch: [300, 180, 0.14, "triangle", 0.1],
  fall: [260, 60, 0.6, "sawtooth", 0.08],
  station: [660, 990, 0.3, "sine", 0.12],
  finish: [523, 1046, 0.9, "triangle", 0.14],
  rescue: [740, 560, 0.5, "square", 0.05]
};

export class SoundEffects {
  constructor() {
    this.context = null;
    this.failed = false;
    this.stopped = false;
  }

  ensureContext() {
    if (this.context !== null || this.failed || this.stopped)
      return this.context;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      this.context = Context ? new Context() : null;
      if (this.context === null)
        this.failed = true;
    } catch (error) {
      this.failed = true;
      this.context = null;
    }
    return this.context;
  }

  play(name) {
    const tone = TONES[name];
    const context = tone ? this.ensureContext() : null;
    if (context === null)
      return;
    try {
      if (context.state === "suspended")
        context.resume().catch(() => {});
      const [from, to, seconds, wave, gain] = tone;
      const start = context.currentTime;
      const oscillator = context.createOscillator();
      const envelope = context.createGain();
      oscillator.type = wave;
      oscillator.frequency.setValueAtTime(from, start);
      oscillator.frequency.exponentialRampToValueAtTime(to, start + seconds);
      envelope.gain.setValueAtTime(gain, start);
      envelope.gain.exponentialRampToValueAtTime(0.0001, start + seconds);
      oscillator.connect(envelope);
      envelope.connect(context.destination);
      oscillator.start(start);
      oscillator.stop(start + seconds);
    } catch (error) {
      // Silence is the fallback.
    }
  }

  // The host tears the page down: no further sound.
  stop() {
    this.stopped = true;
    const context = this.context;
    this.context = null;
    if (context !== null) {
      try {
        context.close().catch(() => {});
      } catch (error) {
        // Already gone.
      }
    }
  }
}
