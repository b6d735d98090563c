// The runner page: wires the host protocol to the three.js scene. window.marathonScene answers every
// host call inside the call; the drawing loop eases and draws, and acknowledges after each frame.
// Software GL is the common case: WebGL 2 only, pixel ratio 1, no antialiasing, no shadow maps.
import * as THREE from "../vendor/three/three.module.js";
import { MarathonProtocol, PROTOCOL_VERSION, HANDLER_NAME, isLivePhase } from "./marathon-protocol.mjs";
import { MarathonScene, STATION_MARKS } from "./marathon-scene.mjs";
import { SoundEffects } from "./marathon-sound.mjs";

function post(message) {
  const handlers = window.webkit && window.webkit.messageHandlers;
  if (handlers && handlers[HANDLER_NAME])
    handlers[HANDLER_NAME].postMessage(message);
}

function postError(stage, message) {
  post({ type: "error", protocolVersion: PROTOCOL_VERSION, stage, message });
}

const canvas = document.getElementById("scene");
const dim = document.getElementById("dim");
const minimap = document.getElementById("marathon-minimap");
const minimapFill = minimap.querySelector(".fill");
const minimapMarker = minimap.querySelector(".marker");
const loading = document.getElementById("loading");
const sounds = new SoundEffects();

let scene = null;
let lastFrameAt = -1;
let shownProgress = -1;
let dimmed = false;
// The previous payload's flags, for the sound cues.
const previous = { jumping: false, crouching: false, falling: false, phase: "", npc: false };

function cueSounds(payload, story) {
  const player = payload.player || {};
  const jumping = player.jumping === true;
  const crouching = player.crouching === true;
  const falling = player.falling === true;
  const phase = payload.rendererPhase;
  const npc = story.npc !== null;
  if (jumping && !previous.jumping)
    sounds.play("jump");
  if (crouching && !previous.crouching)
    sounds.play("crouch");
  if (falling && !previous.falling)
    sounds.play("fall");
  if (npc && !previous.npc)
    sounds.play("station");
  if (phase === "GameOver" && previous.phase !== "GameOver")
    sounds.play(payload.completed === true ? "finish" : "rescue");
  previous.jumping = jumping;
  previous.crouching = crouching;
  previous.falling = falling;
  previous.phase = phase;
  previous.npc = npc;
}

function showPayload(payload, story) {
  const live = isLivePhase(payload.rendererPhase);
  if (dimmed === live) {
    dimmed = !live;
    dim.classList.toggle("shown", dimmed);
  }
  scene.apply(payload, story, live);
  cueSounds(payload, story);
  const progress = scene.progress();
  minimap.classList.toggle("hidden", progress === null);
  if (progress !== null && Math.abs(progress - shownProgress) > 0.0005) {
    shownProgress = progress;
    const percent = (progress * 100).toFixed(2) + "%";
    minimapFill.style.width = percent;
    minimapMarker.style.left = percent;
  }
}

const protocol = new MarathonProtocol({
  post,
  now: () => performance.now(),
  setTimer: (callback, ms) => window.setTimeout(callback, ms),
  clearTimer: (handle) => window.clearTimeout(handle),
  onReset: () => {
    if (scene !== null)
      scene.reset();
    previous.jumping = previous.crouching = previous.falling = previous.npc = false;
    previous.phase = "";
  },
  onPayload: (payload, story) => {
    if (scene !== null)
      showPayload(payload, story);
  }
});

function resize() {
  if (scene === null)
    return;
  const width = Math.max(1, canvas.clientWidth);
  const height = Math.max(1, canvas.clientHeight);
  if (canvas.width !== width || canvas.height !== height)
    scene.resize(width, height);
}

function frame(now) {
  requestAnimationFrame(frame);
  const elapsed = lastFrameAt < 0 ? 0 : now - lastFrameAt;
  lastFrameAt = now;
  try {
    resize();
    scene.frame(elapsed);
    if (!protocol.contextLost)
      scene.render();
  } catch (error) {
    postError("render", error && error.message ? error.message : String(error));
  }
  protocol.frameSubmitted();
}

window.marathonScene = {
  reset: (metadata) => protocol.reset(metadata),
  sync: (payload) => protocol.sync(payload),
  diagnostics: () => protocol.diagnostics(scene === null ? null : { width: canvas.width, height: canvas.height }),
  stopSoundEffects: () => sounds.stop()
};

function start() {
  const context = canvas.getContext("webgl2", { antialias: false, alpha: false, depth: true, stencil: false,
                                                 powerPreference: "high-performance" });
  if (!context) {
    postError("webgl-init", "WebGL 2 is not available");
    return;
  }
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    protocol.contextLost = true;
  });
  canvas.addEventListener("webglcontextrestored", () => {
    protocol.contextLost = false;
  });
  const renderer = new THREE.WebGLRenderer({ canvas, context, antialias: false });
  renderer.setPixelRatio(1);
  renderer.shadowMap.enabled = false;
  scene = new MarathonScene(renderer);
  for (const mark of STATION_MARKS) {
    const station = document.createElement("div");
    station.className = "station";
    station.style.left = (mark * 100).toFixed(2) + "%";
    minimap.querySelector(".track").appendChild(station);
  }
  resize();
  requestAnimationFrame(frame);
  loading.classList.add("hidden");
  post({ type: "ready", protocolVersion: PROTOCOL_VERSION, renderer: "webgl", resourceStatus: "ready" });
}

try {
  start();
} catch (error) {
  postError("webgl-init", error && error.message ? error.message : String(error));
}
