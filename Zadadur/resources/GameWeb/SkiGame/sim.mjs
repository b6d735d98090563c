// The ski run itself, without DOM or drawing: a seeded course and a skier advanced in fixed steps of
// 1/60 s, so the same seed and the same inputs at the same steps give the same run everywhere.
//
// Units: metres and seconds. x runs across the slope (0 is the middle, the fences stand at
// ±COURSE_HALF_WIDTH), z down it (the distance skied).

export const STEP_SECONDS = 1 / 60;
// A frame after a long gap (a hidden page, a stall) advances at most this many steps.
export const MAX_STEPS_PER_ADVANCE = 4;
export const COURSE_HALF_WIDTH = 10;
export const JUMP_SECONDS = 0.6;
export const RECOVER_SECONDS = 2;
export const RESCUE_SECONDS = 3;
export const INCIDENTS_TO_CRASH = 3;
export const PHASES = Object.freeze(["Ready", "Running", "Recovering", "Rescuing", "Crashed"]);

const CRUISE_SPEED = 12;
const TUCK_SPEED = 20;
const ACCELERATION = 6;
const STEER_SPEED = 8;
const TUCK_STEER_FACTOR = 0.5;
const SKIER_RADIUS = 0.3;
const FIRST_ROW = 40;
const ROW_SPACING = 9;
// Arches: posts this far either side of the middle, the beam above a jump's reach.
export const ARCH_HALF_SPAN = 1.6;
export const POST_RADIUS = 0.25;
export const TREE_RADIUS = 0.6;
export const ROCK_RADIUS = 0.7;
export const LOG_HALF_LENGTH = 2.2;
const LOG_DEPTH = 0.5;

// mulberry32: a small, fast 32-bit generator; good enough for placing scenery.
export function makeRandom(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const KINDS = ["tree", "tree", "rock", "arch", "trunk"];

export class SkiRun {
  constructor(seed) {
    this.seed = seed >>> 0;
    this.random = makeRandom(this.seed);
    this.obstacles = [];
    this.nextRowZ = FIRST_ROW;
    this.nextId = 0;
    this.phase = "Ready";
    this.paused = false;
    this.pauseReason = null;
    this.crashReason = null;
    this.lastIncident = null;
    this.incidents = 0;
    this.x = 0;
    this.z = 0;
    this.speed = 0;
    this.lateralSpeed = 0;
    this.airborneTime = 0;   // seconds left in the air
    this.phaseTime = 0;      // seconds spent in a recovering or rescuing phase
    this.steps = 0;
    this.jumpsCleared = 0;
    this.held = { steerLeft: false, steerRight: false, tuck: false };
    this.steering = 0;
    this.pendingJump = false;
    this.carry = 0;
    this.ensureCourse(FIRST_ROW + 160);
  }

  get distance() { return this.z; }
  get score() { return Math.floor(this.z) + 25 * this.jumpsCleared; }
  get airborne() { return this.airborneTime > 0; }
  get heldActions() { return Object.keys(this.held).filter((name) => this.held[name]); }
  // Height above the snow during a jump: a parabola peaking at 1 m.
  get height() {
    if (this.airborneTime <= 0)
      return 0;
    const t = 1 - this.airborneTime / JUMP_SECONDS;
    return 4 * t * (1 - t);
  }

  start() {
    if (this.phase === "Ready") {
      this.phase = "Running";
      this.speed = Math.max(this.speed, 4);
    }
  }
  setHeld(action, pressed) { this.held[action] = !!pressed; }
  setSteering(value) { this.steering = Math.max(-1, Math.min(1, value)); }
  setPaused(paused, reason) {
    this.paused = !!paused;
    this.pauseReason = this.paused && typeof reason === "string" ? reason : null;
  }
  // Only a skier on the snow in a running phase jumps; anything else is ignored.
  triggerJump() {
    if (this.phase === "Running" && !this.paused && !this.airborne)
      this.pendingJump = true;
  }

  // Advances by elapsed seconds of wall time in whole steps; returns the steps taken.
  advance(seconds) {
    if (!(seconds > 0))
      return 0;
    this.carry = Math.min(this.carry + seconds, MAX_STEPS_PER_ADVANCE * STEP_SECONDS);
    let taken = 0;
    while (this.carry >= STEP_SECONDS - 1e-9) {
      this.carry -= STEP_SECONDS;
      this.step();
      ++taken;
    }
    return taken;
  }

  step() {
    if (this.paused || this.phase === "Ready" || this.phase === "Crashed")
      return;
    const dt = STEP_SECONDS;
    ++this.steps;
    if (this.phase === "Recovering" || this.phase === "Rescuing") {
      this.phaseTime += dt;
      const limit = this.phase === "Recovering" ? RECOVER_SECONDS : RESCUE_SECONDS;
      if (this.phaseTime >= limit) {
        if (this.phase === "Rescuing")
          this.x = 0;
        this.phase = "Running";
        this.phaseTime = 0;
        this.speed = 4;
      }
      return;
    }
    if (this.pendingJump) {
      this.pendingJump = false;
      this.airborneTime = JUMP_SECONDS;
    }
    const tuck = this.held.tuck;
    const target = tuck ? TUCK_SPEED : CRUISE_SPEED;
    if (this.speed < target)
      this.speed = Math.min(target, this.speed + ACCELERATION * dt);
    else
      this.speed = Math.max(target, this.speed - ACCELERATION * dt);
    let turn = (this.held.steerRight ? 1 : 0) - (this.held.steerLeft ? 1 : 0) + this.steering;
    turn = Math.max(-1.5, Math.min(1.5, turn));
    this.lateralSpeed = turn * STEER_SPEED * (tuck ? TUCK_STEER_FACTOR : 1);
    const previousZ = this.z;
    this.x += this.lateralSpeed * dt;
    this.z += this.speed * dt;
    const wasAirborne = this.airborne;
    if (this.airborneTime > 0)
      this.airborneTime = Math.max(0, this.airborneTime - dt);
    this.ensureCourse(this.z + 160);
    this.collide(previousZ, wasAirborne);
    this.obstacles = this.obstacles.filter((o) => o.z > this.z - 20);
  }

  collide(previousZ, airborne) {
    if (Math.abs(this.x) > COURSE_HALF_WIDTH) {
      this.incident("fence");
      return;
    }
    for (const o of this.obstacles) {
      if (o.done || o.z - o.depth > this.z || o.z + o.depth < previousZ)
        continue;
      const reason = this.hitBy(o, airborne);
      if (reason === undefined)
        continue;
      o.done = true;
      if (reason === null) {
        if (o.kind === "rock" || o.kind === "trunk")
          ++this.jumpsCleared;
        continue;
      }
      this.incident(reason);
      return;
    }
  }

  // The reason of a hit, null for an obstacle cleared in the air, undefined when the skier is clear of it.
  hitBy(o, airborne) {
    const dx = this.x - o.x;
    switch (o.kind) {
      case "tree":
        return Math.abs(dx) < TREE_RADIUS + SKIER_RADIUS ? "tree" : undefined;
      case "rock":
        if (Math.abs(dx) >= ROCK_RADIUS + SKIER_RADIUS)
          return undefined;
        return airborne ? null : "rock";
      case "trunk":
        if (Math.abs(dx) >= LOG_HALF_LENGTH + SKIER_RADIUS)
          return undefined;
        return airborne ? null : "trunk";
      case "arch": {
        const fromPost = Math.abs(Math.abs(dx) - ARCH_HALF_SPAN);
        if (fromPost < POST_RADIUS + SKIER_RADIUS)
          return "archPost";
        if (Math.abs(dx) < ARCH_HALF_SPAN && airborne)
          return "archBeam";
        return undefined;
      }
    }
    return undefined;
  }

  incident(reason) {
    ++this.incidents;
    this.lastIncident = reason;
    this.airborneTime = 0;
    this.pendingJump = false;
    this.speed = 0;
    this.lateralSpeed = 0;
    this.phaseTime = 0;
    if (this.incidents >= INCIDENTS_TO_CRASH) {
      this.phase = "Crashed";
      this.crashReason = reason;
    } else {
      this.phase = reason === "fence" ? "Rescuing" : "Recovering";
    }
  }

  ensureCourse(untilZ) {
    while (this.nextRowZ < untilZ) {
      const z = this.nextRowZ;
      const kind = KINDS[Math.floor(this.random() * KINDS.length)];
      const span = COURSE_HALF_WIDTH - 2;
      const x = (this.random() * 2 - 1) * span;
      const depth = kind === "trunk" ? LOG_DEPTH : kind === "arch" ? POST_RADIUS : kind === "tree" ? TREE_RADIUS : ROCK_RADIUS;
      this.obstacles.push({ id: this.nextId++, kind, x, z, depth, done: false });
      // A second, smaller obstacle in some rows keeps the middle from being a safe line.
      if (this.random() < 0.45) {
        const x2 = (this.random() * 2 - 1) * span;
        const kind2 = this.random() < 0.6 ? "tree" : "rock";
        this.obstacles.push({ id: this.nextId++, kind: kind2, x: x2, z: z + ROW_SPACING / 2,
                              depth: kind2 === "tree" ? TREE_RADIUS : ROCK_RADIUS, done: false });
      }
      this.nextRowZ += ROW_SPACING * (0.8 + this.random() * 0.6);
    }
  }
}
