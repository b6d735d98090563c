// The Starship page's protocol module under node --test: replies, visual events taken once, drawn
// sequences acknowledged once in rising order, and the frame counters of its diagnostics.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

const source = readFileSync(new URL("../../../../Zadadur/resources/GameWeb/Starship/starship-protocol.js", import.meta.url));
// Imported from its text: the module has no imports of its own, and this works whatever the package type.
const { StarshipProtocol, longFrameMillis } =
  await import("data:text/javascript;base64," + source.toString("base64"));

function makePage() {
  const page = { posted: [], shown: [], resets: [], clock: 0 };
  page.protocol = new StarshipProtocol({
    post: (message) => page.posted.push(message),
    now: () => page.clock,
    onReset: (seed) => page.resets.push(seed),
    onVisualEvent: (event) => page.shown.push(event.id)
  });
  page.protocol.reset({ protocolVersion: 1, sessionId: "s1", sceneSeed: 1263489622 });
  return page;
}

function payload(sequence, eventIds = [], sessionId = "s1") {
  return { protocolVersion: 1, sessionId, sequence, rendererPhase: "Running", cameraMode: "free", worldSpeed: 5,
           visualEvents: eventIds.map((id) => ({ id, type: "supplyMissed", x: 0, y: 0, z: -1 })) };
}

test("reset is accepted only for version 1 with a session, and starts the scene afresh", () => {
  const page = makePage();
  assert.deepEqual(page.resets, [1263489622]);
  assert.deepEqual(page.protocol.reset({ protocolVersion: 2, sessionId: "s2" }),
                   { accepted: false, protocolVersion: 1, sessionId: "s2" });
  assert.deepEqual(page.protocol.reset({ protocolVersion: 1 }), { accepted: false, protocolVersion: 1, sessionId: "" });
  page.protocol.sync(payload(0, [1]));
  assert.deepEqual(page.protocol.reset({ protocolVersion: 1, sessionId: "s2", sceneSeed: 9 }),
                   { accepted: true, protocolVersion: 1, sessionId: "s2" });
  assert.equal(page.protocol.payloadToDraw(), null);
  // The new session shows id 1 again.
  page.protocol.sync(payload(0, [1], "s2"));
  assert.deepEqual(page.shown, [1, 1]);
});

test("sync echoes session and sequence, shows each event once and names every one it took", () => {
  const page = makePage();
  assert.deepEqual(page.protocol.sync(payload(0, [1, 2])),
                   { accepted: true, protocolVersion: 1, sessionId: "s1", sequence: 0, acceptedVisualEventIds: [1, 2] });
  // Resent ids are named again but not shown again; gaps in the sequence are fine.
  assert.deepEqual(page.protocol.sync(payload(5, [2, 3])).acceptedVisualEventIds, [2, 3]);
  assert.deepEqual(page.shown, [1, 2, 3]);
  for (const wrong of [payload(6, [], "s0"), { ...payload(6), protocolVersion: 2 }, { ...payload(6), sequence: 1.5 }])
    assert.equal(page.protocol.sync(wrong).accepted, false);
});

test("a drawn payload is acknowledged once, in rising order, with times of one clock", () => {
  const page = makePage();
  page.clock = 100;
  page.protocol.sync(payload(3));
  const drawn = page.protocol.payloadToDraw();
  page.protocol.frameStarted(101);
  page.protocol.payloadDrawn(drawn, 104);
  assert.equal(page.protocol.payloadToDraw(), null);
  page.protocol.payloadDrawn(drawn, 120);
  assert.deepEqual(page.posted, [{ type: "renderedSequence", protocolVersion: 1, sessionId: "s1", sequence: 3,
                                   syncReceivedAtMs: 100, renderSubmittedAtMs: 104, frameCount: 1 }]);
});

test("diagnostics count every frame and average the intervals since the last call", () => {
  const page = makePage();
  page.protocol.sync(payload(2));
  for (const at of [0, 16, 32, 32 + longFrameMillis + 1])
    page.protocol.frameStarted(at);
  const first = page.protocol.diagnostics();
  assert.equal(first.frameCount, 4);
  assert.equal(first.longFrameCount, 1);
  assert.equal(first.frameIntervalMillis, (32 + longFrameMillis + 1) / 3);
  assert.equal(first.sessionId, "s1");
  assert.equal(first.sequence, 2);
  assert.equal(first.sceneSeed, 1263489622);
  assert.equal(first.rendererPhase, "Running");
  const second = page.protocol.diagnostics();
  assert.equal(second.frameCount, 4);
  assert.equal("frameIntervalMillis" in second, false);
});
