// The ski page: draws the run of the open session with three.js and wires the host protocol.
// window.skiScene.command answers within the call; the drawing loop advances the run by wall time.
// Software GL is the common case here: pixel ratio 1, no antialiasing, no shadows, instanced pools.
import * as THREE from "../vendor/three/three.module.js";
import { SkiSession, PROTOCOL_VERSION } from "./session.mjs";
import { COURSE_HALF_WIDTH, ARCH_HALF_SPAN, POST_RADIUS, TREE_RADIUS, ROCK_RADIUS, LOG_HALF_LENGTH } from "./sim.mjs";

const HANDLER = "skiHost";
const VIEW_BEHIND = 12;
const VIEW_AHEAD = 150;
const FENCE_SPACING = 5;
const REPORT_INTERVAL_MS = 100;
const LONG_FRAME_MS = 50;
const GROOVE_SPACING = 3;
const GROOVE_LENGTH = 6;

const session = new SkiSession();
const stats = { frames: 0, intervalSum: 0, intervals: 0, longFrames: 0 };
let renderer = null;
let scene = null;
let contextLost = false;
let readySent = false;
let lastSignature = "";
let lastReportAt = 0;

function post(body) {
  const handlers = window.webkit && window.webkit.messageHandlers;
  if (handlers && handlers[HANDLER])
    handlers[HANDLER].postMessage(body);
}

function postError(stage, message) {
  post({ type: "error", protocolVersion: PROTOCOL_VERSION, stage: stage, message: message });
}

function report(now) {
  const state = session.stateReport();
  if (state === null)
    return;
  lastSignature = session.signature();
  lastReportAt = now;
  post(state);
}

// Reports at once on a phase or pause change; otherwise ~10 Hz while the run moves.
function reportIfDue(now) {
  const run = session.run;
  if (run === null)
    return;
  if (session.signature() !== lastSignature) {
    report(now);
    return;
  }
  const moving = !run.paused && run.phase !== "Ready" && run.phase !== "Crashed";
  if (moving && now - lastReportAt >= REPORT_INTERVAL_MS)
    report(now);
}

function countNodes() {
  let count = 0;
  if (scene)
    scene.traverse(() => { ++count; });
  return count;
}

window.skiScene = Object.freeze({
  command: function (command) {
    const reply = session.command(command);
    if (reply.accepted) {
      reportIfDue(performance.now());
      updateOverlays();
    }
    return reply;
  },
  diagnostics: function () {
    const d = session.diagnostics();
    d.frameCount = stats.frames;
    d.averageFrameIntervalMs = stats.intervals > 0 ? stats.intervalSum / stats.intervals : 0;
    d.longFrameCount = stats.longFrames;
    d.webglContextLost = contextLost;
    d.sceneNodeCount = countNodes();
    d.canvasWidth = renderer ? renderer.domElement.width : 0;
    d.canvasHeight = renderer ? renderer.domElement.height : 0;
    return d;
  }
});

// ---- the overlays and the HUD ----

const hud = {
  distance: document.querySelector("#hud-distance span"),
  speed: document.querySelector("#hud-speed span"),
  score: document.querySelector("#hud-score span"),
  status: document.getElementById("hud-status")
};
const overlayReady = document.getElementById("overlay-ready");
const overlayCrashed = document.getElementById("overlay-crashed");
const crashAction = document.getElementById("crash-action");
const shown = {};

function setText(element, key, text) {
  if (shown[key] !== text) {
    shown[key] = text;
    element.textContent = text;
  }
}

function updateOverlays() {
  const run = session.run;
  overlayReady.classList.toggle("visible", run !== null && run.phase === "Ready");
  overlayCrashed.classList.toggle("visible", run !== null && run.phase === "Crashed");
  if (run === null)
    return;
  setText(hud.distance, "distance", String(Math.floor(run.distance)));
  setText(hud.speed, "speed", String(Math.round(run.speed * 3.6)));
  setText(hud.score, "score", String(run.score));
  const left = Math.max(0, 3 - run.incidents);
  setText(hud.status, "status", (run.paused ? "⏸ " : "") + "♥".repeat(left) + "♡".repeat(3 - left));
  if (run.phase === "Crashed") {
    setText(document.getElementById("crash-distance"), "crashDistance", String(Math.floor(run.distance)));
    setText(document.getElementById("crash-score"), "crashScore", String(run.score));
  }
}

crashAction.addEventListener("click", function () {
  if (session.sessionId !== null && session.run !== null && session.run.phase === "Crashed")
    post({ type: "restartRequested", protocolVersion: PROTOCOL_VERSION, sessionId: session.sessionId });
});

// ---- the scene ----

function pool(geometry, material, capacity) {
  const mesh = new THREE.InstancedMesh(geometry, material, capacity);
  mesh.count = 0;
  mesh.frustumCulled = false;
  mesh.instanceMatrix.setUsage(THREE.DynamicDrawUsage);
  scene.add(mesh);
  return mesh;
}

function lambert(color) {
  return new THREE.MeshLambertMaterial({ color: color });
}

function box(w, h, d, material) {
  return new THREE.Mesh(new THREE.BoxGeometry(w, h, d), material);
}

// The skier, facing -z: skis, boots and legs, body, arms with poles, head and helmet.
function makeSkier() {
  const group = new THREE.Group();
  const suit = lambert(0xd8352a);
  const dark = lambert(0x1d2733);
  const skin = lambert(0xf0c9a0);
  const skiMaterial = lambert(0x2a6fd6);
  const parts = {};
  for (const side of [-1, 1]) {
    const ski = box(0.12, 0.04, 1.7, skiMaterial);
    ski.position.set(side * 0.16, 0.02, -0.15);
    group.add(ski);
    const leg = box(0.16, 0.8, 0.18, dark);
    leg.position.set(side * 0.16, 0.44, 0);
    group.add(leg);
    parts[side < 0 ? "leftLeg" : "rightLeg"] = leg;
  }
  const upper = new THREE.Group();
  upper.position.y = 0.84;
  group.add(upper);
  const torso = box(0.5, 0.62, 0.28, suit);
  torso.position.y = 0.31;
  upper.add(torso);
  const head = new THREE.Mesh(new THREE.SphereGeometry(0.15, 12, 8), skin);
  head.position.y = 0.78;
  upper.add(head);
  const helmet = new THREE.Mesh(new THREE.SphereGeometry(0.17, 12, 6, 0, Math.PI * 2, 0, Math.PI / 2), dark);
  helmet.position.y = 0.8;
  upper.add(helmet);
  const poleMaterial = lambert(0xb0b8c0);
  for (const side of [-1, 1]) {
    const arm = box(0.12, 0.5, 0.12, suit);
    arm.position.set(side * 0.32, 0.32, -0.08);
    arm.rotation.x = 0.5;
    upper.add(arm);
    const pole = new THREE.Mesh(new THREE.CylinderGeometry(0.015, 0.015, 1.2, 6), poleMaterial);
    pole.position.set(side * 0.42, -0.2, 0.1);
    pole.rotation.x = -0.35;
    upper.add(pole);
  }
  parts.upper = upper;
  group.userData.parts = parts;
  return group;
}

let skier = null;
let camera = null;
let ground = null;
const pools = {};
const matrix = new THREE.Matrix4();
const position = new THREE.Vector3();
const rotation = new THREE.Quaternion();
const scale = new THREE.Vector3(1, 1, 1);
const euler = new THREE.Euler();

function place(mesh, index, x, y, z, rx, ry, rz, sx, sy, sz) {
  position.set(x, y, z);
  rotation.setFromEuler(euler.set(rx || 0, ry || 0, rz || 0));
  scale.set(sx || 1, sy || 1, sz || 1);
  matrix.compose(position, rotation, scale);
  mesh.setMatrixAt(index, matrix);
}

function buildScene() {
  scene = new THREE.Scene();
  scene.background = new THREE.Color(0xbcd7ee);
  scene.fog = new THREE.Fog(0xbcd7ee, 60, VIEW_AHEAD);
  camera = new THREE.PerspectiveCamera(60, window.innerWidth / Math.max(1, window.innerHeight), 0.1, 400);
  scene.add(new THREE.HemisphereLight(0xffffff, 0xb4c6da, 2.4));
  const sun = new THREE.DirectionalLight(0xffffff, 1.2);
  sun.position.set(-20, 40, 10);
  scene.add(sun);

  // Unlit snow without a texture: lighting or sampling half the screen costs software GL more than
  // the whole rest of the scene. Thin grooves of their own show the speed.
  ground = new THREE.Mesh(new THREE.PlaneGeometry(80, 400), new THREE.MeshBasicMaterial({ color: 0xf4f8fc }));
  ground.rotation.x = -Math.PI / 2;
  scene.add(ground);

  pools.groove = pool(new THREE.PlaneGeometry(0.14, GROOVE_LENGTH).rotateX(-Math.PI / 2), new THREE.MeshBasicMaterial({ color: 0xd6e2ef }), 120);
  pools.treeTrunk = pool(new THREE.CylinderGeometry(0.15, 0.2, 1, 6), lambert(0x6b4a2b), 120);
  pools.treeCrown = pool(new THREE.ConeGeometry(1, 1, 8), lambert(0x2f6b3a), 240);
  pools.rock = pool(new THREE.DodecahedronGeometry(1, 0), lambert(0x7d858c), 80);
  pools.archPost = pool(new THREE.CylinderGeometry(POST_RADIUS, POST_RADIUS, 3.2, 8), lambert(0xe0462f), 60);
  pools.archBeam = pool(new THREE.BoxGeometry(ARCH_HALF_SPAN * 2 + 0.6, 0.35, 0.35), lambert(0xf2b630), 30);
  pools.log = pool(new THREE.CylinderGeometry(0.25, 0.25, LOG_HALF_LENGTH * 2, 8), lambert(0x7a5230), 40);
  pools.fencePost = pool(new THREE.CylinderGeometry(0.06, 0.06, 1.1, 5), lambert(0xf06a1d), 140);
  pools.fenceRail = pool(new THREE.BoxGeometry(0.05, 0.08, FENCE_SPACING), lambert(0xf06a1d), 140);

  skier = makeSkier();
  scene.add(skier);
}

function updatePools(run) {
  const counts = {};
  for (const name in pools)
    counts[name] = 0;
  const add = (name, ...args) => {
    const mesh = pools[name];
    if (counts[name] < mesh.instanceMatrix.count)
      place(mesh, counts[name]++, ...args);
  };
  const nearZ = run.z - VIEW_BEHIND;
  const farZ = run.z + VIEW_AHEAD;
  for (const o of run.obstacles) {
    if (o.z < nearZ || o.z > farZ)
      continue;
    const z = -o.z;
    switch (o.kind) {
      case "tree":
        add("treeTrunk", o.x, 0.5, z);
        add("treeCrown", o.x, 1.9, z, 0, 0, 0, TREE_RADIUS * 2.2, 1.8, TREE_RADIUS * 2.2);
        add("treeCrown", o.x, 2.9, z, 0, 0, 0, TREE_RADIUS * 1.6, 1.4, TREE_RADIUS * 1.6);
        break;
      case "rock":
        add("rock", o.x, 0.2, z, o.id, o.id * 0.7, 0, ROCK_RADIUS, 0.55, ROCK_RADIUS);
        break;
      case "arch":
        add("archPost", o.x - ARCH_HALF_SPAN, 1.6, z);
        add("archPost", o.x + ARCH_HALF_SPAN, 1.6, z);
        add("archBeam", o.x, 2.2, z);
        break;
      case "trunk":
        add("log", o.x, 0.25, z, 0, 0, Math.PI / 2);
        break;
    }
  }
  // Grooves at fixed places of the slope: the same stretch always looks the same.
  for (let k = Math.floor(nearZ / GROOVE_SPACING); k * GROOVE_SPACING <= farZ; ++k) {
    const x = (((k * 7919) % 97 + 97) % 97 / 97 * 2 - 1) * COURSE_HALF_WIDTH;
    add("groove", x, 0.01, -k * GROOVE_SPACING);
  }
  const first = Math.floor(nearZ / FENCE_SPACING) * FENCE_SPACING;
  for (let fz = first; fz <= farZ; fz += FENCE_SPACING) {
    for (const side of [-1, 1]) {
      const x = side * (COURSE_HALF_WIDTH + 0.3);
      add("fencePost", x, 0.55, -fz);
      add("fenceRail", x, 0.85, -(fz + FENCE_SPACING / 2));
    }
  }
  for (const name in pools) {
    pools[name].count = counts[name];
    pools[name].instanceMatrix.needsUpdate = true;
  }
}

function poseSkier(run) {
  const parts = skier.userData.parts;
  skier.position.set(run.x, run.height, -run.z);
  const fallen = run.phase === "Recovering" || run.phase === "Crashed";
  const rescued = run.phase === "Rescuing";
  const tuck = run.held.tuck && !fallen;
  parts.upper.position.y = tuck ? 0.6 : 0.84;
  parts.upper.rotation.x = tuck ? -0.7 : -0.15;
  parts.leftLeg.scale.y = parts.rightLeg.scale.y = tuck ? 0.7 : 1;
  parts.leftLeg.position.y = parts.rightLeg.position.y = tuck ? 0.3 : 0.44;
  skier.rotation.set(0, -run.lateralSpeed * 0.04, fallen ? Math.PI / 2.2 : -run.lateralSpeed * 0.03);
  if (fallen)
    skier.position.y = 0.2;
  // Blinks on run time, so a pause holds it too.
  skier.visible = !rescued || Math.floor(run.phaseTime / 0.2) % 2 === 0;
}

function render() {
  const run = session.run;
  if (run !== null) {
    updatePools(run);
    poseSkier(run);
    camera.position.set(run.x * 0.7, 4.2, -run.z + 9);
    camera.lookAt(run.x * 0.9, 1, -run.z - 14);
    ground.position.set(0, 0, -run.z - 150);
  } else {
    camera.position.set(0, 4.2, 9);
    camera.lookAt(0, 1, -14);
    ground.position.set(0, 0, -150);
  }
  renderer.render(scene, camera);
}

function resize() {
  if (!renderer)
    return;
  const width = Math.max(1, window.innerWidth);
  const height = Math.max(1, window.innerHeight);
  renderer.setSize(width, height, false);
  camera.aspect = width / height;
  camera.updateProjectionMatrix();
}

let lastFrameAt = null;

function frame(now) {
  requestAnimationFrame(frame);
  if (contextLost)
    return;
  if (lastFrameAt !== null) {
    const gap = now - lastFrameAt;
    ++stats.intervals;
    stats.intervalSum += gap;
    if (gap > LONG_FRAME_MS)
      ++stats.longFrames;
    if (session.run !== null)
      session.run.advance(gap / 1000);
  }
  lastFrameAt = now;
  ++stats.frames;
  reportIfDue(now);
  updateOverlays();
  render();
}

function start() {
  const canvas = document.createElement("canvas");
  canvas.addEventListener("webglcontextlost", function (event) {
    event.preventDefault();
    if (contextLost)
      return;
    contextLost = true;
    postError("webgl", "WebGL context lost");
  });
  try {
    renderer = new THREE.WebGLRenderer({ canvas: canvas, antialias: false, powerPreference: "high-performance" });
  } catch (error) {
    renderer = null;
    postError("webgl", "WebGL unavailable: " + (error && error.message ? error.message : String(error)));
    return;
  }
  renderer.setPixelRatio(1);
  renderer.shadowMap.enabled = false;
  document.getElementById("scene").appendChild(canvas);
  buildScene();
  resize();
  window.addEventListener("resize", resize);
  render();
  document.getElementById("loading").classList.add("hidden");
  if (!readySent && !contextLost) {
    readySent = true;
    post({ type: "ready", protocolVersion: PROTOCOL_VERSION, game: "ski", renderer: "webgl", resourceStatus: "ready" });
  }
  requestAnimationFrame(frame);
}

start();
