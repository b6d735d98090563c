// The page's side of the Starship protocol (version 1), without drawing: the session, the latest
// payload waiting to be drawn, visual events taken over once each, the acknowledgement of drawn
// sequences and the frame counters the diagnostics report. Every host call is answered inside the call:
// a hidden view gets no animation frames, and the host's watchdog would fail a deferred answer.

export const protocolVersion = 1;
export const handlerName = "starshipHost";
// Frames slower than this count as long (the performance gate's p95 bound).
export const longFrameMillis = 25;

function isInteger(value) {
  return typeof value === "number" && Number.isInteger(value);
}

export class StarshipProtocol {
  // post(message): to the host; now(): milliseconds of performance.now(); onReset(sceneSeed) and
  // onVisualEvent(event): the scene's part.
  constructor({ post, now, onReset, onVisualEvent }) {
    this.post = post;
    this.now = now;
    this.onReset = onReset;
    this.onVisualEvent = onVisualEvent;
    this.sessionId = null;
    this.sceneSeed = null;
    this.latest = null;
    this.latestReceivedAt = 0;
    this.isLatestDrawn = true;
    this.lastRenderedSequence = -1;
    this.takenEventIds = new Set();
    this.frameCount = 0;
    this.longFrameCount = 0;
    this.lastFrameAt = null;
    this.intervalSum = 0;
    this.intervalCount = 0;
    this.lastSyncAtMs = null;
  }

  reset(metadata) {
    const sessionId = metadata && typeof metadata.sessionId === "string" ? metadata.sessionId : null;
    if (!metadata || metadata.protocolVersion !== protocolVersion || !sessionId) {
      return { accepted: false, protocolVersion, sessionId: sessionId === null ? "" : sessionId };
    }
    this.sessionId = sessionId;
    this.sceneSeed = isInteger(metadata.sceneSeed) ? metadata.sceneSeed : 0;
    this.latest = null;
    this.isLatestDrawn = true;
    this.lastRenderedSequence = -1;
    this.takenEventIds.clear();
    this.lastSyncAtMs = null;
    this.onReset(this.sceneSeed);
    return { accepted: true, protocolVersion, sessionId };
  }

  sync(payload) {
    const sequence = payload && isInteger(payload.sequence) ? payload.sequence : -1;
    if (!payload || payload.protocolVersion !== protocolVersion || this.sessionId === null
        || payload.sessionId !== this.sessionId || sequence < 0) {
      return { accepted: false, protocolVersion, sessionId: this.sessionId === null ? "" : this.sessionId, sequence };
    }
    const receivedAt = this.now();
    // Events ride in every payload until named here: show each id once, name every one taken.
    const accepted = [];
    const events = Array.isArray(payload.visualEvents) ? payload.visualEvents : [];
    let lowestId = Infinity;
    for (const event of events) {
      if (!event || !isInteger(event.id))
        continue;
      lowestId = Math.min(lowestId, event.id);
      if (!this.takenEventIds.has(event.id)) {
        this.takenEventIds.add(event.id);
        this.onVisualEvent(event);
      }
      accepted.push(event.id);
    }
    // Ids below the payload's lowest were named before and left the host's outbox: they never return.
    for (const id of this.takenEventIds) {
      if (!(id >= lowestId))
        this.takenEventIds.delete(id);
    }
    this.latest = payload;
    this.latestReceivedAt = receivedAt;
    this.isLatestDrawn = false;
    this.lastSyncAtMs = receivedAt;
    return { accepted: true, protocolVersion, sessionId: this.sessionId, sequence, acceptedVisualEventIds: accepted };
  }

  // The payload to draw in this frame, or null when the latest one was drawn already.
  payloadToDraw() {
    return this.isLatestDrawn ? null : this.latest;
  }

  // Called once per drawn frame with its start time.
  frameStarted(at) {
    this.frameCount += 1;
    if (this.lastFrameAt !== null) {
      const interval = at - this.lastFrameAt;
      if (interval > longFrameMillis)
        this.longFrameCount += 1;
      this.intervalSum += interval;
      this.intervalCount += 1;
    }
    this.lastFrameAt = at;
  }

  // The payload given by payloadToDraw() is on screen: acknowledged once, in rising order.
  payloadDrawn(payload, submittedAt) {
    this.isLatestDrawn = payload === this.latest;
    if (payload.sessionId !== this.sessionId || payload.sequence <= this.lastRenderedSequence)
      return;
    this.lastRenderedSequence = payload.sequence;
    this.post({
      type: "renderedSequence",
      protocolVersion,
      sessionId: this.sessionId,
      sequence: payload.sequence,
      syncReceivedAtMs: this.latestReceivedAt,
      renderSubmittedAtMs: Math.max(submittedAt, this.latestReceivedAt),
      frameCount: this.frameCount
    });
  }

  // The protocol's half of a diagnostics answer; the mean frame interval covers the frames since the
  // last call.
  diagnostics() {
    const answer = {
      protocolVersion,
      frameCount: this.frameCount,
      longFrameCount: this.longFrameCount
    };
    if (this.sessionId !== null)
      answer.sessionId = this.sessionId;
    if (this.sceneSeed !== null)
      answer.sceneSeed = this.sceneSeed;
    if (this.latest) {
      answer.sequence = this.latest.sequence;
      if (typeof this.latest.rendererPhase === "string")
        answer.rendererPhase = this.latest.rendererPhase;
      if (typeof this.latest.cameraMode === "string")
        answer.cameraMode = this.latest.cameraMode;
      if (Number.isFinite(this.latest.worldSpeed))
        answer.worldSpeed = this.latest.worldSpeed;
    }
    if (this.intervalCount > 0)
      answer.frameIntervalMillis = this.intervalSum / this.intervalCount;
    if (this.lastSyncAtMs !== null)
      answer.lastSyncAtMs = this.lastSyncAtMs;
    this.intervalSum = 0;
    this.intervalCount = 0;
    return answer;
  }
}
