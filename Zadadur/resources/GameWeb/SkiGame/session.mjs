// The page's end of the host protocol (version 1), without DOM or drawing: checks each command, applies
// it to the run of the open session and answers at once; builds the state reports and the diagnostics'
// game part. A well-formed command of the open session is accepted in every phase (a jump while
// crashed does nothing); a malformed one, or one out of sequence, is refused.
import { SkiRun, PHASES } from "./sim.mjs";

export const PROTOCOL_VERSION = 1;
const HELD_ACTIONS = ["steerLeft", "steerRight", "tuck"];

function isInteger(value) {
  return typeof value === "number" && Number.isInteger(value);
}

export class SkiSession {
  constructor() {
    this.sessionId = null;
    this.lastSequence = -1;
    this.run = null;
  }

  // The reply object for one command.
  command(command) {
    const refuse = (error) => ({
      accepted: false,
      sessionId: command && typeof command.sessionId === "string" ? command.sessionId : null,
      sequence: command && isInteger(command.sequence) ? command.sequence : null,
      error: error
    });
    if (command === null || typeof command !== "object")
      return refuse("command is not an object");
    if (command.protocolVersion !== PROTOCOL_VERSION)
      return refuse("unsupported protocolVersion");
    if (typeof command.sessionId !== "string" || command.sessionId.length === 0)
      return refuse("missing sessionId");
    if (!isInteger(command.sequence))
      return refuse("sequence is not an integer");
    const apply = this.check(command);
    if (typeof apply === "string")
      return refuse(apply);
    apply();
    this.lastSequence = command.sequence;
    return { accepted: true, sessionId: command.sessionId, sequence: command.sequence };
  }

  // A function that applies a valid command, or the reason it is refused.
  check(c) {
    if (c.type === "reset") {
      if (c.sequence !== 0)
        return "reset must have sequence 0";
      if (!isInteger(c.seed) || c.seed < 0 || c.seed > 0xffffffff)
        return "seed is not an unsigned 32-bit integer";
      return () => {
        this.sessionId = c.sessionId;
        this.run = new SkiRun(c.seed);
      };
    }
    if (this.sessionId === null || c.sessionId !== this.sessionId)
      return "no such session";
    if (c.sequence !== this.lastSequence + 1)
      return "sequence out of order";
    const run = this.run;
    switch (c.type) {
      case "setHeld":
        if (!HELD_ACTIONS.includes(c.action) || typeof c.pressed !== "boolean")
          return "bad setHeld";
        return () => run.setHeld(c.action, c.pressed);
      case "setSteering":
        if (typeof c.value !== "number" || !Number.isFinite(c.value) || c.value < -1 || c.value > 1)
          return "bad steering value";
        return () => run.setSteering(c.value);
      case "setPaused":
        if (typeof c.paused !== "boolean" || (c.reason !== undefined && typeof c.reason !== "string"))
          return "bad setPaused";
        return () => run.setPaused(c.paused, c.reason);
      case "start":
        return () => run.start();
      case "trigger":
        if (c.action !== "jump")
          return "unknown trigger";
        return () => run.triggerJump();
    }
    return "unknown command type";
  }

  // A state report of the open session, or null without one.
  stateReport() {
    if (this.run === null)
      return null;
    const run = this.run;
    const report = {
      type: "state",
      protocolVersion: PROTOCOL_VERSION,
      sessionId: this.sessionId,
      sequence: this.lastSequence,
      phase: run.phase,
      paused: run.paused,
      distance: run.distance,
      score: run.score,
      speed: run.speed
    };
    if (run.pauseReason !== null)
      report.pauseReason = run.pauseReason;
    if (run.crashReason !== null)
      report.crashReason = run.crashReason;
    return report;
  }

  // What a report is sent for at once: the phase and the pause.
  signature() {
    return this.run === null ? "" : this.sessionId + "|" + this.run.phase + "|" + this.run.paused;
  }

  diagnostics() {
    const run = this.run;
    return {
      protocolVersion: PROTOCOL_VERSION,
      sessionId: this.sessionId,
      lastSequence: this.lastSequence,
      phase: run ? run.phase : "Ready",
      paused: run ? run.paused : false,
      pauseReason: run ? run.pauseReason : null,
      heldActions: run ? run.heldActions : [],
      steeringInput: run ? run.steering : 0
    };
  }
}

export { PHASES };
