// The runner page's protocol module under node --test: replies, stale sessions and sequences,
// acknowledgements in rising order after each frame, diagnostics counters, NPC scene pairs across phase
// changes and resets, and the rescue's end after a failed run.
import { test } from "node:test";
import assert from "node:assert/strict";

const { MarathonProtocol, PROTOCOL_VERSION, NPC_SCENE_MILLIS, RESCUE_SCENE_MILLIS, LONG_FRAME_MILLIS, headingDelta,
        easeFactor } =
  await import(new URL("../../../../Zadadur/resources/GameWeb/MarathonRunner/marathon-protocol.mjs", import.meta.url));

// A page on a hand-driven clock whose timers fire when the clock passes them.
function makePage({ onPayload } = {}) {
  const page = { posted: [], clock: 0, timers: new Map(), nextTimer: 1, resets: [] };
  page.protocol = new MarathonProtocol({
    post: (message) => page.posted.push(message),
    now: () => page.clock,
    setTimer: (callback, ms) => {
      const handle = page.nextTimer++;
      page.timers.set(handle, { at: page.clock + ms, callback });
      return handle;
    },
    clearTimer: (handle) => page.timers.delete(handle),
    onReset: (sessionId) => page.resets.push(sessionId),
    onPayload: onPayload ?? (() => {})
  });
  page.advance = (ms) => {
    const until = page.clock + ms;
    for (;;) {
      let next = null;
      for (const [handle, timer] of page.timers) {
        if (timer.at <= until && (next === null || timer.at < page.timers.get(next).at))
          next = handle;
      }
      if (next === null)
        break;
      const timer = page.timers.get(next);
      page.timers.delete(next);
      page.clock = timer.at;
      timer.callback();
    }
    page.clock = until;
  };
  page.take = (type) => {
    const taken = page.posted.filter((message) => message.type === type);
    page.posted = page.posted.filter((message) => message.type !== type);
    return taken;
  };
  return page;
}

function payload(sequence, extra = {}) {
  return { protocolVersion: PROTOCOL_VERSION, sessionId: "s1", sequence, running: true, phase: "Running",
           rendererPhase: "Running", player: { x: 0, y: 0, z: 0, heading: 0 }, segments: [], obstacles: [],
           ...extra };
}

function cityPayload(sequence, distance, extra = {}) {
  return payload(sequence, { course: "shenzhen", completed: false,
                             player: { x: 0, y: 0, z: -distance, heading: 0, distance, speed: 6 }, ...extra });
}

test("reset accepts only version 2 with a session id, and opens the session afresh", () => {
  const page = makePage();
  for (const metadata of [null, {}, { protocolVersion: 1, sessionId: "s1" }, { protocolVersion: 2, sessionId: "" },
                          { protocolVersion: 2, sessionId: 7 }])
    assert.equal(page.protocol.reset(metadata), false, JSON.stringify(metadata));
  assert.equal(page.protocol.reset({ protocolVersion: 2, sessionId: "s1" }), true);
  assert.equal(page.protocol.sync(payload(4, { actionId: 1 })), true);
  assert.equal(page.protocol.reset({ protocolVersion: 2, sessionId: "s2" }), true);
  assert.deepEqual(page.resets, ["s1", "s2"]);
  // The new session starts at sequence 0 again, and the old session's action is never acknowledged.
  assert.equal(page.protocol.sync(payload(0, { sessionId: "s2", actionId: 2 })), true);
  page.protocol.frameSubmitted();
  assert.deepEqual(page.take("renderedSequence").map((m) => [m.sessionId, m.sequence, m.actionId]), [["s2", 0, 2]]);
  assert.deepEqual(page.posted, []);
});

test("stale sessions and sequences are answered true and reported as non-fatal errors", () => {
  const page = makePage({ onPayload: (p) => page.drawn.push(p.sequence) });
  page.drawn = [];
  // No session yet.
  assert.equal(page.protocol.sync(payload(0)), true);
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  const cases = [
    [payload(3), null],
    [payload(3), "stale-sequence"],
    [payload(2), "stale-sequence"],
    [payload(2.5), "stale-sequence"],
    [payload(5, { sessionId: "old" }), "stale-session"],
    [payload(5, { sessionId: undefined }), "stale-session"],
    [payload(9), null]
  ];
  const errors = [page.take("error")];
  for (const [body, stage] of cases) {
    assert.equal(page.protocol.sync(body), true);
    const posted = page.take("error");
    assert.deepEqual(posted.map((e) => e.stage), stage === null ? [] : [stage], JSON.stringify(body));
    for (const error of posted) {
      assert.equal(error.protocolVersion, 2);
      assert.equal(typeof error.message, "string");
    }
  }
  assert.deepEqual(errors[0].map((e) => e.stage), ["stale-session"]);
  assert.deepEqual(page.drawn, [3, 9]);
  assert.equal(page.protocol.diagnostics(null).sequence, 9);
});

test("a fault in the drawing is posted as an error, never thrown", () => {
  const page = makePage({ onPayload: () => { throw new Error("no scene"); } });
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  assert.equal(page.protocol.sync(payload(0)), true);
  assert.deepEqual(page.take("error").map((e) => [e.stage, e.message, e.sessionId]), [["scene-update", "no scene", "s1"]]);
  // A host handler that throws does not escape either.
  const throwing = new MarathonProtocol({ post: () => { throw new Error("gone"); }, now: () => 0,
                                          setTimer: () => 0, clearTimer: () => {} });
  assert.equal(throwing.sync(payload(0)), true);
});

test("every action sync since the last frame is acknowledged after the next frame, oldest first", () => {
  const page = makePage();
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.clock = 100;
  page.protocol.sync(payload(0, { actionId: 10 }));
  page.clock = 104;
  page.protocol.sync(payload(2));
  page.protocol.sync(payload(5, { actionId: 11 }));
  page.protocol.sync(payload(6, { actionId: 12.5 }));
  assert.equal(page.protocol.diagnostics(null).pendingActionId, 11);
  page.clock = 110;
  page.protocol.frameSubmitted();
  assert.deepEqual(page.take("renderedSequence"), [
    { type: "renderedSequence", protocolVersion: 2, sessionId: "s1", sequence: 0, actionId: 10, frameCount: 1,
      syncReceivedAtMs: 100, renderSubmittedAtMs: 110 },
    { type: "renderedSequence", protocolVersion: 2, sessionId: "s1", sequence: 5, actionId: 11, frameCount: 1,
      syncReceivedAtMs: 104, renderSubmittedAtMs: 110 }
  ]);
  page.protocol.frameSubmitted();
  assert.deepEqual(page.take("renderedSequence"), []);
  assert.equal(page.protocol.diagnostics(null).pendingActionId, undefined);
});

test("diagnostics report the mean frame interval since the previous call and count long frames", () => {
  const page = makePage();
  let diagnostics = page.protocol.diagnostics({ width: 640, height: 400 });
  assert.deepEqual(diagnostics, { protocolVersion: 2, frameCount: 0, longFrameCount: 0, contextLost: false,
                                  renderer: "webgl", width: 640, height: 400 });
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.clock = 50;
  page.protocol.sync(payload(3, { rendererPhase: "UserPaused", running: false, segments: [{}, {}] }));
  for (const interval of [0, 16, 16, LONG_FRAME_MILLIS, LONG_FRAME_MILLIS + 1, 20]) {
    page.clock += interval;
    page.protocol.frameSubmitted();
  }
  diagnostics = page.protocol.diagnostics(null);
  assert.equal(diagnostics.frameCount, 6);
  assert.equal(diagnostics.longFrameCount, 1);
  assert.equal(diagnostics.frameIntervalMillis, (16 + 16 + 33 + 34 + 20) / 5);
  assert.equal(diagnostics.sessionId, "s1");
  assert.equal(diagnostics.sequence, 3);
  assert.equal(diagnostics.rendererPhase, "UserPaused");
  assert.equal(diagnostics.running, false);
  assert.equal(diagnostics.segments, 2);
  assert.equal(diagnostics.lastSyncAtMs, 50);
  // No frame since: no mean to report.
  assert.equal(page.protocol.diagnostics(null).frameIntervalMillis, undefined);
  page.clock += 40;
  page.protocol.frameSubmitted();
  assert.equal(page.protocol.diagnostics(null).frameIntervalMillis, 40);
  page.protocol.contextLost = true;
  assert.equal(page.protocol.diagnostics(null).contextLost, true);
});

test("a water station at each 5 km mark of the city course starts an NPC scene that ends within 4 s", () => {
  const page = makePage();
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.protocol.sync(cityPayload(0, 4990));
  page.protocol.sync(cityPayload(1, 4999.9));
  assert.deepEqual(page.take("interaction"), []);
  page.protocol.sync(cityPayload(2, 5000.2));
  assert.deepEqual(page.take("interaction"), [{ type: "interaction", protocolVersion: 2, sessionId: "s1", event: "npcStart" }]);
  assert.ok(page.protocol.story.npc);
  // The phase changes meanwhile; the scene still ends, once.
  page.protocol.sync(cityPayload(3, 5000.3, { rendererPhase: "UserPaused" }));
  page.advance(NPC_SCENE_MILLIS);
  assert.ok(NPC_SCENE_MILLIS <= 4000);
  assert.deepEqual(page.take("interaction").map((m) => [m.sessionId, m.event]), [["s1", "npcEnd"]]);
  page.advance(10000);
  assert.deepEqual(page.take("interaction"), []);
  // Not on the classic course, not while frozen, and not for the finish line.
  page.protocol.sync(payload(4, { player: { x: 0, y: 0, z: 0, heading: 0, distance: 9000 } }));
  page.protocol.sync(payload(5, { player: { x: 0, y: 0, z: 0, heading: 0, distance: 10001 } }));
  page.protocol.sync(cityPayload(6, 14999, { rendererPhase: "UserPaused" }));
  page.protocol.sync(cityPayload(7, 15001, { rendererPhase: "UserPaused" }));
  page.protocol.sync(cityPayload(8, 42190, { rendererPhase: "UserPaused" }));
  page.protocol.sync(cityPayload(9, 42195));
  assert.deepEqual(page.take("interaction"), []);
});

test("a reset during an NPC scene ends it for its own session before the new one begins", () => {
  const page = makePage();
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.protocol.sync(cityPayload(0, 9999));
  page.protocol.sync(cityPayload(1, 10000));
  page.advance(1000);
  page.protocol.reset({ protocolVersion: 2, sessionId: "s2" });
  // The first sync of a session gives no crossing: distance starts afresh.
  page.protocol.sync(cityPayload(0, 10001, { sessionId: "s2" }));
  page.protocol.sync(cityPayload(1, 15000, { sessionId: "s2" }));
  page.advance(NPC_SCENE_MILLIS);
  assert.deepEqual(page.take("interaction").map((m) => [m.sessionId, m.event]),
                   [["s1", "npcStart"], ["s1", "npcEnd"], ["s2", "npcStart"], ["s2", "npcEnd"]]);
  assert.equal(page.timers.size, 0);
});

test("a failed GameOver ends its rescue once within 4 s; a completed one has no rescue", () => {
  const page = makePage();
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.protocol.sync(payload(0, { rendererPhase: "OffTrackFalling" }));
  page.clock = 1000;
  page.protocol.sync(payload(1, { rendererPhase: "GameOver", running: false }));
  page.protocol.sync(payload(2, { rendererPhase: "GameOver", running: false }));
  assert.ok(page.protocol.story.rescue);
  page.advance(RESCUE_SCENE_MILLIS - 1);
  assert.deepEqual(page.take("interaction"), []);
  page.advance(1);
  assert.ok(RESCUE_SCENE_MILLIS < 4000);
  assert.deepEqual(page.take("interaction").map((m) => [m.sessionId, m.event]), [["s1", "rescueEnd"]]);
  page.protocol.sync(payload(3, { rendererPhase: "GameOver", running: false }));
  page.advance(10000);
  assert.deepEqual(page.take("interaction"), []);

  // A new run in the same session fails again: another rescue.
  page.protocol.sync(payload(4));
  page.protocol.sync(payload(5, { rendererPhase: "GameOver" }));
  page.advance(RESCUE_SCENE_MILLIS);
  assert.deepEqual(page.take("interaction").map((m) => m.event), ["rescueEnd"]);

  // A finished city run shows the arch instead.
  page.protocol.reset({ protocolVersion: 2, sessionId: "s2" });
  page.protocol.sync(cityPayload(0, 42195, { sessionId: "s2", rendererPhase: "GameOver", completed: true }));
  assert.equal(page.protocol.story.finished, true);
  page.advance(10000);
  assert.deepEqual(page.take("interaction"), []);
});

test("a reset during the rescue still ends it for the old session", () => {
  const page = makePage();
  page.protocol.reset({ protocolVersion: 2, sessionId: "s1" });
  page.protocol.sync(payload(0, { rendererPhase: "GameOver" }));
  page.advance(500);
  page.protocol.reset({ protocolVersion: 2, sessionId: "s2" });
  page.protocol.sync(payload(0, { sessionId: "s2", rendererPhase: "GameOver" }));
  page.advance(RESCUE_SCENE_MILLIS);
  assert.deepEqual(page.take("interaction").map((m) => [m.sessionId, m.event]),
                   [["s1", "rescueEnd"], ["s2", "rescueEnd"]]);
});

test("headings ease the short way round and easing never passes its target", () => {
  const cases = [[0, Math.PI / 2, Math.PI / 2], [0, -Math.PI / 2, -Math.PI / 2], [Math.PI * 1.5, 0, Math.PI / 2],
                 [-Math.PI / 2, Math.PI, -Math.PI / 2], [Math.PI * 4, Math.PI * 4, 0]];
  for (const [from, to, expected] of cases)
    assert.ok(Math.abs(headingDelta(from, to) - expected) < 1e-9, `${from} -> ${to}`);
  for (const elapsed of [-5, 0, Number.NaN, 1, 100, 1e9]) {
    const factor = easeFactor(elapsed, 60);
    assert.ok(factor >= 0 && factor <= 1, String(elapsed));
  }
});
