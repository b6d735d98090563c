// The runner page's side of the host protocol (version 2), without drawing: session and sequence
// rules, the acknowledgement queue, frame counters for diagnostics and the story moments (water
// stations, the rescue after a failed run) with their interaction messages. Host calls are answered
// inside the call; anything that goes wrong in the page is posted, never thrown, because the host's
// relay turns an uncaught error into a fatal one. Story moments run on timers: a hidden view gets no
// animation frames, and the host waits on their ends.

export const PROTOCOL_VERSION = 2;
export const HANDLER_NAME = "marathonHost";
// A frame slower than this is long (below 30 fps).
export const LONG_FRAME_MILLIS = 33;
export const COURSE_LENGTH_METERS = 42195;
export const WATER_STATION_SPACING_METERS = 5000;
// Both stay below the 4 s the host allows.
export const NPC_SCENE_MILLIS = 3000;
export const RESCUE_SCENE_MILLIS = 2500;
// The city course; the classic course is endless.
export const CITY_COURSE = "shenzhen";

// Renderer phases in which the scene keeps moving; every other one freezes it under the dim layer.
export function isLivePhase(rendererPhase) {
  return rendererPhase === "Running" || rendererPhase === "OffTrackFalling" || rendererPhase === "GameOver";
}

function isInteger(value) {
  return typeof value === "number" && Number.isInteger(value);
}

function describe(error) {
  return error && typeof error.message === "string" ? error.message : String(error);
}

export class MarathonProtocol {
  // post(message): to the host; now(): page-clock milliseconds; setTimer(callback, ms) and
  // clearTimer(handle): wall-clock timers; onReset(sessionId) and onPayload(payload, story): the scene's.
  constructor({ post, now, setTimer, clearTimer, onReset = () => {}, onPayload = () => {} }) {
    this.post = post;
    this.now = now;
    this.setTimer = setTimer;
    this.clearTimer = clearTimer;
    this.onReset = onReset;
    this.onPayload = onPayload;
    this.sessionId = null;
    this.sequence = -1;
    this.latest = null;
    this.lastSyncAtMs = null;
    this.pendingAcks = [];
    this.frameCount = 0;
    this.longFrameCount = 0;
    this.lastFrameAt = null;
    this.intervalSum = 0;
    this.intervalCount = 0;
    this.contextLost = false;
    this.story = new MarathonStory({ post: (message) => this.send(message), setTimer, clearTimer });
  }

  // Posts to the host; a missing or failing handler must not escape into the caller.
  send(message) {
    try {
      this.post(message);
    } catch (error) {
      // Nowhere left to report to.
    }
  }

  postError(stage, message, sessionId) {
    const body = { type: "error", protocolVersion: PROTOCOL_VERSION, stage, message };
    if (typeof sessionId === "string")
      body.sessionId = sessionId;
    this.send(body);
  }

  reset(metadata) {
    const sessionId = metadata && typeof metadata.sessionId === "string" ? metadata.sessionId : "";
    if (!metadata || metadata.protocolVersion !== PROTOCOL_VERSION || sessionId === "")
      return false;
    this.sessionId = sessionId;
    this.sequence = -1;
    this.latest = null;
    this.lastSyncAtMs = null;
    this.pendingAcks.length = 0;
    this.story.reset(sessionId);
    this.guard("reset", () => this.onReset(sessionId));
    return true;
  }

  sync(payload) {
    const sessionId = payload && typeof payload.sessionId === "string" ? payload.sessionId : null;
    if (this.sessionId === null || sessionId !== this.sessionId) {
      this.postError("stale-session", "sync for session " + sessionId + " while the page has " + this.sessionId,
                     sessionId === null ? undefined : sessionId);
      return true;
    }
    const sequence = isInteger(payload.sequence) ? payload.sequence : null;
    if (sequence === null || sequence <= this.sequence) {
      this.postError("stale-sequence", "sync sequence " + payload.sequence + " after " + this.sequence, this.sessionId);
      return true;
    }
    const receivedAt = this.now();
    this.sequence = sequence;
    this.latest = payload;
    this.lastSyncAtMs = receivedAt;
    if (isInteger(payload.actionId))
      this.pendingAcks.push({ sequence, actionId: payload.actionId, syncReceivedAtMs: receivedAt });
    this.story.observe(payload);
    this.guard("scene-update", () => this.onPayload(payload, this.story));
    return true;
  }

  // A fault in the drawing is reported as a page error instead of escaping.
  guard(stage, action) {
    try {
      action();
    } catch (error) {
      this.postError(stage, describe(error), this.sessionId === null ? undefined : this.sessionId);
    }
  }

  // Called once a frame has been handed to the compositor: counts it and acknowledges every action
  // sync received since the previous frame, oldest first.
  frameSubmitted() {
    const at = this.now();
    this.frameCount += 1;
    if (this.lastFrameAt !== null) {
      const interval = at - this.lastFrameAt;
      this.intervalSum += interval;
      this.intervalCount += 1;
      if (interval > LONG_FRAME_MILLIS)
        this.longFrameCount += 1;
    }
    this.lastFrameAt = at;
    for (let i = 0; i < this.pendingAcks.length; ++i) {
      const ack = this.pendingAcks[i];
      this.send({ type: "renderedSequence", protocolVersion: PROTOCOL_VERSION, sessionId: this.sessionId,
                  sequence: ack.sequence, actionId: ack.actionId, frameCount: this.frameCount,
                  syncReceivedAtMs: ack.syncReceivedAtMs, renderSubmittedAtMs: at });
    }
    this.pendingAcks.length = 0;
  }

  // canvas: { width, height } of the drawing buffer, or null before there is one.
  diagnostics(canvas) {
    const reply = { protocolVersion: PROTOCOL_VERSION, frameCount: this.frameCount,
                    longFrameCount: this.longFrameCount, contextLost: this.contextLost, renderer: "webgl" };
    if (this.sessionId !== null) {
      reply.sessionId = this.sessionId;
      reply.sequence = this.sequence;
    }
    if (this.intervalCount > 0)
      reply.frameIntervalMillis = this.intervalSum / this.intervalCount;
    this.intervalSum = 0;
    this.intervalCount = 0;
    if (this.lastSyncAtMs !== null)
      reply.lastSyncAtMs = this.lastSyncAtMs;
    const latest = this.latest;
    if (latest !== null) {
      if (typeof latest.rendererPhase === "string")
        reply.rendererPhase = latest.rendererPhase;
      if (typeof latest.running === "boolean")
        reply.running = latest.running;
      if (Array.isArray(latest.segments))
        reply.segments = latest.segments.length;
    }
    if (this.pendingAcks.length > 0)
      reply.pendingActionId = this.pendingAcks[this.pendingAcks.length - 1].actionId;
    if (canvas) {
      reply.width = canvas.width;
      reply.height = canvas.height;
    }
    return reply;
  }
}

// The page's own scenes between syncs. A water station starts as the runner on the city course passes
// each 5 km mark; the rescue starts when a run enters a failed GameOver. Each scene's end is posted on a
// timer for the session it started in, whatever the phase does meanwhile; a reset ends a running NPC
// or rescue scene at once (its end still goes to the old session, so every start has its end).
export class MarathonStory {
  constructor({ post, setTimer, clearTimer }) {
    this.post = post;
    this.setTimer = setTimer;
    this.clearTimer = clearTimer;
    this.sessionId = null;
    this.lastPhase = null;
    this.lastDistance = null;
    // The NPC scene on stage: { sessionId, mark, timer } or null.
    this.npc = null;
    // The rescue on stage: { sessionId, timer } or null.
    this.rescue = null;
    this.finished = false;
  }

  interaction(sessionId, event) {
    this.post({ type: "interaction", protocolVersion: PROTOCOL_VERSION, sessionId, event });
  }

  reset(sessionId) {
    if (this.npc !== null)
      this.endNpc();
    if (this.rescue !== null)
      this.endRescue();
    this.sessionId = sessionId;
    this.lastPhase = null;
    this.lastDistance = null;
    this.finished = false;
  }

  observe(payload) {
    const phase = typeof payload.rendererPhase === "string" ? payload.rendererPhase : null;
    const player = payload.player;
    const distance = player && typeof player.distance === "number" ? player.distance : null;
    if (phase === "Running" && payload.course === CITY_COURSE && distance !== null && this.lastDistance !== null
        && this.npc === null) {
      const mark = Math.floor(distance / WATER_STATION_SPACING_METERS) * WATER_STATION_SPACING_METERS;
      if (mark > 0 && mark < COURSE_LENGTH_METERS && this.lastDistance < mark && distance >= mark)
        this.startNpc(mark);
    }
    if (phase === "GameOver" && this.lastPhase !== "GameOver") {
      if (payload.completed === true)
        this.finished = true;
      else
        this.startRescue();
    }
    if (phase !== "GameOver")
      this.finished = false;
    this.lastPhase = phase;
    if (distance !== null)
      this.lastDistance = distance;
  }

  startNpc(mark) {
    const sessionId = this.sessionId;
    this.npc = { sessionId, mark, timer: null };
    this.interaction(sessionId, "npcStart");
    this.npc.timer = this.setTimer(() => this.endNpc(), NPC_SCENE_MILLIS);
  }

  endNpc() {
    const npc = this.npc;
    if (npc === null)
      return;
    this.npc = null;
    this.clearTimer(npc.timer);
    this.interaction(npc.sessionId, "npcEnd");
  }

  startRescue() {
    if (this.rescue !== null)
      return;
    this.rescue = { sessionId: this.sessionId, timer: null };
    this.rescue.timer = this.setTimer(() => this.endRescue(), RESCUE_SCENE_MILLIS);
  }

  endRescue() {
    const rescue = this.rescue;
    if (rescue === null)
      return;
    this.rescue = null;
    this.clearTimer(rescue.timer);
    this.interaction(rescue.sessionId, "rescueEnd");
  }
}

// Eases a shown value toward its target over time without passing it: the page draws between syncs
// but never ahead of the last one.
export function easeFactor(elapsedMillis, timeConstantMillis) {
  if (!(elapsedMillis > 0))
    return 0;
  return 1 - Math.exp(-elapsedMillis / timeConstantMillis);
}

// The signed shortest turn from one heading to another, in (-pi, pi].
export function headingDelta(from, to) {
  const turn = Math.PI * 2;
  let delta = (to - from) % turn;
  if (delta > Math.PI)
    delta -= turn;
  else if (delta <= -Math.PI)
    delta += turn;
  return delta;
}
