// The ski page's run and protocol without a browser: replays, every crash reason on a pinned seed,
// both kinds of incident, the pause, and which commands are accepted or refused.
import { test } from "node:test";
import assert from "node:assert/strict";
import { SkiSession } from "../../../../Zadadur/resources/GameWeb/SkiGame/session.mjs";
import { SkiRun, STEP_SECONDS, MAX_STEPS_PER_ADVANCE } from "../../../../Zadadur/resources/GameWeb/SkiGame/sim.mjs";

// A session driven like the host drives it: numbered commands of one session id.
function driver(seed, sessionId = "run-1") {
  const session = new SkiSession();
  let sequence = 0;
  const send = (fields) => session.command({ protocolVersion: 1, sessionId, sequence: sequence++, ...fields });
  assert.equal(send({ type: "reset", seed }).accepted, true);
  return { session, send };
}

// Plays a scripted policy until the crash or 60 s; returns the run and the reports seen every 6 steps.
function play(seed, policy) {
  const { session, send } = driver(seed);
  send({ type: "start" });
  if (policy === "left")
    send({ type: "setHeld", action: "steerLeft", pressed: true });
  const reports = [];
  for (let i = 0; i < 3600 && session.run.phase !== "Crashed"; ++i) {
    if (policy === "jumper" && i % 40 === 0)
      send({ type: "trigger", action: "jump" });
    if (policy === "weave")
      send({ type: "setSteering", value: Math.sin(i / 30) });
    session.run.step();
    if (i % 6 === 0)
      reports.push(session.stateReport());
  }
  return { run: session.run, reports, session };
}

test("the same seed and commands give the same reports", () => {
  const first = play(77, "weave");
  const second = play(77, "weave");
  assert.deepEqual(second.reports, first.reports);
  assert.ok(first.reports.length > 20);
  assert.notDeepEqual(play(78, "weave").reports, first.reports);
});

test("every crash reason is reached by scripted commands on a pinned seed", () => {
  const cases = [
    ["tree", 2, "straight"],
    ["rock", 1, "straight"],
    ["trunk", 4, "straight"],
    ["archPost", 24, "straight"],
    ["archBeam", 5, "jumper"],
    ["fence", 1, "left"],
  ];
  for (const [reason, seed, policy] of cases) {
    const { run, session } = play(seed, policy);
    assert.equal(run.phase, "Crashed", reason);
    assert.equal(run.crashReason, reason);
    assert.equal(run.incidents, 3);
    const report = session.stateReport();
    assert.equal(report.phase, "Crashed");
    assert.equal(report.crashReason, reason);
    assert.ok(Number.isInteger(report.score) && Number.isFinite(report.distance) && Number.isFinite(report.speed));
  }
  // Jumping clears logs and rocks on the way to the arch's beam.
  assert.ok(play(5, "jumper").run.jumpsCleared > 0);
});

test("a hit recovers for 2 s, leaving the course is rescued for 3 s", () => {
  const hit = driver(2);
  hit.send({ type: "start" });
  while (hit.session.run.phase === "Running")
    hit.session.run.step();
  assert.equal(hit.session.run.phase, "Recovering");
  assert.equal(hit.session.run.lastIncident, "rock");
  let steps = 0;
  while (hit.session.run.phase === "Recovering") {
    hit.session.run.step();
    ++steps;
  }
  assert.equal(hit.session.run.phase, "Running");
  assert.ok(Math.abs(steps * STEP_SECONDS - 2) < 0.05, String(steps));

  const out = driver(1);
  out.send({ type: "start" });
  out.send({ type: "setHeld", action: "steerRight", pressed: true });
  while (out.session.run.phase === "Running")
    out.session.run.step();
  assert.equal(out.session.run.phase, "Rescuing");
  steps = 0;
  while (out.session.run.phase === "Rescuing") {
    out.session.run.step();
    ++steps;
  }
  assert.ok(Math.abs(steps * STEP_SECONDS - 3) < 0.05, String(steps));
  assert.equal(out.session.run.x, 0);
});

test("a pause freezes the run and is reported with its reason", () => {
  const { session, send } = driver(9);
  send({ type: "start" });
  for (let i = 0; i < 30; ++i)
    session.run.step();
  assert.equal(send({ type: "setPaused", paused: true, reason: "trackingLost" }).accepted, true);
  const before = JSON.stringify(session.stateReport());
  send({ type: "trigger", action: "jump" });
  send({ type: "setHeld", action: "tuck", pressed: true });
  session.run.advance(1);
  for (let i = 0; i < 120; ++i)
    session.run.step();
  const paused = session.stateReport();
  assert.equal(paused.paused, true);
  assert.equal(paused.pauseReason, "trackingLost");
  assert.equal(paused.distance, JSON.parse(before).distance);
  assert.equal(session.run.airborne, false);
  send({ type: "setPaused", paused: false });
  session.run.step();
  assert.ok(session.stateReport().distance > paused.distance);
  assert.equal("pauseReason" in session.stateReport(), false);
});

test("tuck speeds up and turns less; steering adds a proportional turn", () => {
  const after = (steps, commands) => {
    const { session, send } = driver(3);
    send({ type: "start" });
    commands.forEach(send);
    for (let i = 0; i < steps; ++i)
      session.run.step();
    assert.equal(session.run.incidents, 0);
    return { x: session.run.x, speed: session.run.speed };
  };
  const tuck = { type: "setHeld", action: "tuck", pressed: true };
  const right = { type: "setHeld", action: "steerRight", pressed: true };
  assert.ok(after(150, [tuck]).speed > after(150, []).speed + 2);
  const plain = after(30, [right]).x;
  const tucked = after(30, [right, tuck]).x;
  assert.ok(tucked > 0 && tucked < plain);
  const full = after(30, [{ type: "setSteering", value: -1 }]).x;
  const half = after(30, [{ type: "setSteering", value: -0.5 }]).x;
  assert.ok(full < 0);
  assert.ok(Math.abs(half - full / 2) < 1e-9);
});

test("a long gap advances only a few steps", () => {
  const run = new SkiRun(1);
  run.start();
  assert.equal(run.advance(5), MAX_STEPS_PER_ADVANCE);
  assert.equal(run.advance(STEP_SECONDS / 2), 0);
  assert.equal(run.advance(STEP_SECONDS / 2), 1);
});

test("well-formed commands are accepted in every phase, malformed ones refused", () => {
  const { run, session } = play(1, "left");
  assert.equal(run.phase, "Crashed");
  let sequence = session.lastSequence + 1;
  const send = (fields, overrides = {}) => session.command({ protocolVersion: 1, sessionId: "run-1", sequence, ...fields, ...overrides });
  for (const fields of [{ type: "trigger", action: "jump" }, { type: "start" }, { type: "setSteering", value: 1 },
                        { type: "setHeld", action: "tuck", pressed: false }, { type: "setPaused", paused: true }]) {
    const reply = send(fields);
    assert.deepEqual(reply, { accepted: true, sessionId: "run-1", sequence });
    ++sequence;
  }
  assert.equal(run.phase, "Crashed");
  const refused = [
    [{ type: "start" }, { protocolVersion: 2 }],
    [{ type: "start" }, { sequence: sequence + 1 }],
    [{ type: "start" }, { sequence: sequence - 1 }],
    [{ type: "start" }, { sessionId: "run-0" }],
    [{ type: "start" }, { sequence: 1.5 }],
    [{ type: "setSteering", value: 1.5 }, {}],
    [{ type: "setSteering", value: "0.5" }, {}],
    [{ type: "setHeld", action: "jump", pressed: true }, {}],
    [{ type: "setHeld", action: "tuck", pressed: 1 }, {}],
    [{ type: "setPaused", paused: true, reason: 4 }, {}],
    [{ type: "trigger", action: "duck" }, {}],
    [{ type: "fly" }, {}],
    [{ type: "reset", seed: 1 }, {}],
    [{ type: "reset", seed: -1 }, { sequence: 0, sessionId: "run-2" }],
  ];
  for (const [fields, overrides] of refused)
    assert.equal(send(fields, overrides).accepted, false, JSON.stringify([fields, overrides]));
  assert.equal(session.command(null).accepted, false);
  // A new session starts over at sequence 0 in Ready.
  assert.equal(session.command({ protocolVersion: 1, sessionId: "run-2", sequence: 0, type: "reset", seed: 4294967295 }).accepted, true);
  assert.equal(session.stateReport().phase, "Ready");
  assert.equal(session.stateReport().sessionId, "run-2");
});
