// The Starship scene: draws the latest payload of the native game with three.js on WebGL 2 and speaks
// the page protocol through StarshipProtocol. The native screen carries every text; this page shows
// none and loads nothing beyond its own folder and three.js. Everything the frame loop touches is made
// up front, so drawing a frame allocates nothing.
import * as THREE from "../vendor/three/three.module.js";
import { StarshipProtocol, handlerName, protocolVersion } from "./starship-protocol.js";

const maxHazards = 256;
const maxEffects = 12;
const sparksPerEffect = 24;
const starCount = 700;
const streakSeconds = 0.12; // a star's streak is the way it travels in this time
const supplyColors = { fuel: 0xffb020, lifeSupport: 0x3be38f, energy: 0x4da6ff };
const effectSeconds = { supplyCollected: 0.9, supplyMissed: 0.8, hazardCollision: 1.1, gameOver: 1.4 };

function post(message) {
  window.webkit.messageHandlers[handlerName].postMessage(message);
}

function postError(stage, message) {
  post({ type: "error", protocolVersion, stage, message });
}

// A small seeded generator (mulberry32): the same scene seed gives the same stars on every page.
function seededRandom(seed) {
  let state = seed >>> 0;
  return function () {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function numberOr(value, fallback) {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

function clamp(value, low, high) {
  return Math.min(high, Math.max(low, value));
}

// A stable small number per id text, for each rock's own spin.
function idPhase(id) {
  let hash = 0;
  for (let i = 0; i < id.length; ++i)
    hash = (Math.imul(hash, 31) + id.charCodeAt(i)) | 0;
  return ((hash >>> 0) % 6283) / 1000;
}

function createContext(canvas) {
  try {
    return canvas.getContext("webgl2", { antialias: false, alpha: false, powerPreference: "high-performance" });
  } catch (error) {
    return null;
  }
}

class StarshipScene {
  constructor(renderer) {
    this.renderer = renderer;
    this.scene = new THREE.Scene();
    this.scene.background = new THREE.Color(0x02030a);
    this.camera = new THREE.PerspectiveCamera(60, 1, 0.1, 400);
    this.cameraMode = "thirdPerson";
    this.orbitAngle = 0;
    this.elapsed = 0; // seconds of Running
    this.worldSpeed = 0;
    this.running = false;
    this.decorationHash = 0;
    this.shipX = 0;
    this.shipY = 0;
    this.bank = 0;
    this.pitch = 0;
    this.targetBank = 0;
    this.targetPitch = 0;
    this.scratchMatrix = new THREE.Matrix4();
    this.scratchPosition = new THREE.Vector3();
    this.scratchQuaternion = new THREE.Quaternion();
    this.scratchEuler = new THREE.Euler();
    this.scratchScale = new THREE.Vector3();
    this.scratchColor = new THREE.Color();
    this.rockColor = new THREE.Color(0x8a7f76);
    this.dangerColor = new THREE.Color(0xff2a1f);

    this.scene.add(new THREE.AmbientLight(0xb0b8d0, 0.9));
    const sun = new THREE.DirectionalLight(0xffffff, 2.2);
    sun.position.set(4, 10, 6);
    this.scene.add(sun);
    this.scene.add(this.camera);

    this.buildShip();
    this.buildSupply();
    this.buildHazards();
    this.buildStars();
    this.buildEffects();
    this.seedStars(0);
  }

  buildShip() {
    const ship = new THREE.Group();
    const hull = new THREE.MeshStandardMaterial({ color: 0xd8dde8, metalness: 0.3, roughness: 0.45, flatShading: true });
    const trim = new THREE.MeshStandardMaterial({ color: 0x3c6df0, metalness: 0.2, roughness: 0.5, flatShading: true });
    const body = new THREE.Mesh(new THREE.ConeGeometry(0.45, 1.9, 10), hull);
    body.rotation.x = -Math.PI / 2; // the tip points ahead (−z)
    ship.add(body);
    const wings = new THREE.Mesh(new THREE.BoxGeometry(2.3, 0.08, 0.7), trim);
    wings.position.z = 0.35;
    ship.add(wings);
    const fin = new THREE.Mesh(new THREE.BoxGeometry(0.08, 0.55, 0.5), trim);
    fin.position.set(0, 0.28, 0.55);
    ship.add(fin);
    const engine = new THREE.Mesh(new THREE.CylinderGeometry(0.22, 0.3, 0.2, 10),
                                  new THREE.MeshBasicMaterial({ color: 0x7fd8ff }));
    engine.rotation.x = Math.PI / 2;
    engine.position.z = 0.98;
    ship.add(engine);
    this.ship = ship;
    this.scene.add(ship);
  }

  buildSupply() {
    const supply = new THREE.Group();
    this.supplyCoreMaterial = new THREE.MeshBasicMaterial({ color: supplyColors.fuel });
    const core = new THREE.Mesh(new THREE.CapsuleGeometry(0.6, 1.2, 6, 14), this.supplyCoreMaterial);
    core.rotation.z = Math.PI / 2;
    supply.add(core);
    // The glow: a larger shell seen from inside, so it lights the space around the capsule, not the capsule.
    this.supplyGlowMaterial = new THREE.MeshBasicMaterial({
      color: supplyColors.fuel, transparent: true, opacity: 0.35, side: THREE.BackSide,
      depthWrite: false, blending: THREE.AdditiveBlending
    });
    const glow = new THREE.Mesh(new THREE.SphereGeometry(1.5, 20, 14), this.supplyGlowMaterial);
    supply.add(glow);
    supply.visible = false;
    this.supply = supply;
    this.scene.add(supply);
  }

  buildHazards() {
    const material = new THREE.MeshStandardMaterial({ color: 0xffffff, roughness: 0.95, flatShading: true });
    this.hazards = new THREE.InstancedMesh(new THREE.IcosahedronGeometry(1, 1), material, maxHazards);
    this.hazards.instanceMatrix.setUsage(THREE.DynamicDrawUsage);
    for (let i = 0; i < maxHazards; ++i)
      this.hazards.setColorAt(i, this.rockColor);
    this.hazards.instanceColor.setUsage(THREE.DynamicDrawUsage);
    this.hazards.count = 0;
    this.hazards.visible = false;
    this.hazards.frustumCulled = false;
    this.scene.add(this.hazards);
  }

  buildStars() {
    this.starBase = new Float32Array(starCount * 3);
    this.starPositions = new Float32Array(starCount * 6);
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute("position", new THREE.BufferAttribute(this.starPositions, 3).setUsage(THREE.DynamicDrawUsage));
    this.stars = new THREE.LineSegments(geometry, new THREE.LineBasicMaterial({ color: 0xcfd8ff }));
    this.stars.frustumCulled = false;
    this.scene.add(this.stars);
  }

  buildEffects() {
    this.effects = [];
    const sphere = new THREE.SphereGeometry(1, 16, 12);
    for (let i = 0; i < maxEffects; ++i) {
      const group = new THREE.Group();
      const coreMaterial = new THREE.MeshBasicMaterial({
        color: 0xffffff, transparent: true, opacity: 1, depthWrite: false, blending: THREE.AdditiveBlending
      });
      const core = new THREE.Mesh(sphere, coreMaterial);
      group.add(core);
      const sparkPositions = new Float32Array(sparksPerEffect * 3);
      const sparkGeometry = new THREE.BufferGeometry();
      sparkGeometry.setAttribute("position",
                                 new THREE.BufferAttribute(sparkPositions, 3).setUsage(THREE.DynamicDrawUsage));
      const sparkMaterial = new THREE.PointsMaterial({
        color: 0xffffff, size: 0.35, transparent: true, opacity: 1, depthWrite: false,
        blending: THREE.AdditiveBlending
      });
      const sparks = new THREE.Points(sparkGeometry, sparkMaterial);
      sparks.frustumCulled = false;
      group.add(sparks);
      group.visible = false;
      this.scene.add(group);
      const directions = new Float32Array(sparksPerEffect * 3);
      const random = seededRandom(0x5eed + i);
      for (let k = 0; k < sparksPerEffect; ++k) {
        const theta = random() * Math.PI * 2;
        const phi = Math.acos(2 * random() - 1);
        directions[k * 3] = Math.sin(phi) * Math.cos(theta);
        directions[k * 3 + 1] = Math.sin(phi) * Math.sin(theta);
        directions[k * 3 + 2] = Math.cos(phi);
      }
      this.effects.push({ group, core, coreMaterial, sparks, sparkMaterial, sparkPositions, directions,
                          active: false, type: "", age: 0, duration: 1, sparkCount: 0 });
    }
    // The end flash covers the view from just in front of the camera.
    this.flashMaterial = new THREE.MeshBasicMaterial({
      color: 0xffffff, transparent: true, opacity: 0, depthTest: false, depthWrite: false
    });
    this.flash = new THREE.Mesh(new THREE.PlaneGeometry(4, 4), this.flashMaterial);
    this.flash.position.z = -0.5;
    this.flash.renderOrder = 10;
    this.flash.visible = false;
    this.camera.add(this.flash);
    this.flashAge = 0;
  }

  // Stars from the scene seed; the decoration hash is their checksum (FNV-1a over centimetres).
  seedStars(seed) {
    const random = seededRandom(seed);
    let hash = 0x811c9dc5;
    for (let i = 0; i < starCount; ++i) {
      const x = (random() * 2 - 1) * 90;
      const y = (random() * 2 - 1) * 70;
      const z = -220 + random() * 240;
      this.starBase[i * 3] = x;
      this.starBase[i * 3 + 1] = y;
      this.starBase[i * 3 + 2] = z;
      for (const value of [x, y, z]) {
        hash ^= Math.round(value * 100) & 0xffffffff;
        hash = Math.imul(hash, 0x01000193);
      }
    }
    this.decorationHash = hash >>> 0;
    this.layStars();
  }

  resetScene(seed) {
    this.seedStars(seed);
    for (const effect of this.effects) {
      effect.active = false;
      effect.group.visible = false;
    }
    this.flash.visible = false;
    this.supply.visible = false;
    this.hazards.count = 0;
    this.hazards.visible = false;
    this.elapsed = 0;
    this.orbitAngle = 0;
    this.bank = 0;
    this.pitch = 0;
  }

  layStars() {
    const length = this.running ? Math.max(0.15, this.worldSpeed * 6 * streakSeconds) : 0.15;
    for (let i = 0; i < starCount; ++i) {
      const x = this.starBase[i * 3];
      const y = this.starBase[i * 3 + 1];
      const z = this.starBase[i * 3 + 2];
      const o = i * 6;
      this.starPositions[o] = x;
      this.starPositions[o + 1] = y;
      this.starPositions[o + 2] = z;
      this.starPositions[o + 3] = x;
      this.starPositions[o + 4] = y;
      this.starPositions[o + 5] = z - length;
    }
    this.stars.geometry.attributes.position.needsUpdate = true;
  }

  apply(payload) {
    this.running = payload.rendererPhase === "Running";
    this.worldSpeed = Math.max(0, numberOr(payload.worldSpeed, 0));
    if (payload.cameraMode === "thirdPerson" || payload.cameraMode === "cockpit" || payload.cameraMode === "free")
      this.cameraMode = payload.cameraMode;

    const ship = payload.ship || {};
    this.shipX = numberOr(ship.x, 0);
    this.shipY = numberOr(ship.y, 0);
    if (ship.maneuvering === true) {
      // Bank into the turn and nose toward the target, within a quarter turn.
      this.targetBank = clamp(-(numberOr(ship.targetX, this.shipX) - this.shipX) * 0.35, -0.7, 0.7);
      this.targetPitch = clamp((numberOr(ship.targetY, this.shipY) - this.shipY) * 0.2, -0.4, 0.4);
    } else {
      this.targetBank = 0;
      this.targetPitch = 0;
    }
    this.ship.position.set(this.shipX, this.shipY, 0);

    const supply = payload.supply;
    this.supply.visible = !!(supply && supply.visible === true);
    if (this.supply.visible) {
      const color = supplyColors[supply.kind] !== undefined ? supplyColors[supply.kind] : supplyColors.fuel;
      this.supplyCoreMaterial.color.setHex(color);
      this.supplyGlowMaterial.color.setHex(color);
      this.supply.position.set(numberOr(supply.x, 0), numberOr(supply.y, 0), numberOr(supply.z, 0));
    }

    const hazards = Array.isArray(payload.hazards) ? payload.hazards : [];
    let count = 0;
    for (const hazard of hazards) {
      if (count >= maxHazards)
        break;
      if (!hazard || hazard.visible === false)
        continue;
      const radius = Math.max(0.05, numberOr(hazard.radius, 1));
      const spin = idPhase(typeof hazard.id === "string" ? hazard.id : "") + this.elapsed * 0.6;
      this.scratchEuler.set(spin, spin * 0.7, 0);
      this.scratchQuaternion.setFromEuler(this.scratchEuler);
      this.scratchPosition.set(numberOr(hazard.x, 0), numberOr(hazard.y, 0), numberOr(hazard.z, 0));
      this.scratchScale.set(radius, radius * 0.85, radius);
      this.scratchMatrix.compose(this.scratchPosition, this.scratchQuaternion, this.scratchScale);
      this.hazards.setMatrixAt(count, this.scratchMatrix);
      const danger = clamp(numberOr(hazard.danger, 0), 0, 1);
      this.scratchColor.copy(this.rockColor).lerp(this.dangerColor, danger);
      this.hazards.setColorAt(count, this.scratchColor);
      ++count;
    }
    this.hazards.count = count;
    // WebGL warns about drawing nothing; an empty field is simply not drawn.
    this.hazards.visible = count > 0;
    this.hazards.instanceMatrix.needsUpdate = true;
    this.hazards.instanceColor.needsUpdate = true;
  }

  startEffect(event) {
    const type = event.type;
    if (type === "gameOver") {
      this.flash.visible = true;
      this.flashAge = 0;
      this.flashMaterial.color.setHex(0xffe2d0);
      this.flashMaterial.opacity = 0.85;
      return;
    }
    let effect = this.effects.find((candidate) => !candidate.active);
    if (!effect) // all busy: the oldest gives way
      effect = this.effects.reduce((oldest, candidate) => (candidate.age > oldest.age ? candidate : oldest));
    effect.active = true;
    effect.type = type;
    effect.age = 0;
    effect.duration = effectSeconds[type] || 1;
    effect.group.position.set(numberOr(event.x, 0), numberOr(event.y, 0), numberOr(event.z, 0));
    effect.group.visible = true;
    let color = 0xffffff;
    effect.sparkCount = 0;
    if (type === "supplyCollected") {
      color = supplyColors[event.kind] !== undefined ? supplyColors[event.kind] : supplyColors.fuel;
      // The burst shows the gain: one spark per two points, at least six.
      effect.sparkCount = clamp(Math.round(numberOr(event.scoreDelta, 10) / 2), 6, sparksPerEffect);
    } else if (type === "supplyMissed") {
      color = 0x8d96a8;
    } else if (type === "hazardCollision") {
      color = 0xff6a1a;
      effect.sparkCount = sparksPerEffect;
    }
    effect.coreMaterial.color.setHex(color);
    effect.sparkMaterial.color.setHex(color);
    effect.sparks.geometry.setDrawRange(0, effect.sparkCount);
    effect.sparks.visible = effect.sparkCount > 0;
  }

  advanceEffects(dt) {
    const drift = this.running ? this.worldSpeed * dt : 0;
    for (const effect of this.effects) {
      if (!effect.active)
        continue;
      effect.age += dt;
      const t = effect.age / effect.duration;
      if (t >= 1) {
        effect.active = false;
        effect.group.visible = false;
        continue;
      }
      effect.group.position.z += drift;
      const fade = 1 - t;
      const grow = effect.type === "supplyMissed" ? 0.4 + t * 1.6
                 : effect.type === "hazardCollision" ? 0.5 + t * 3.2 : 0.3 + t * 1.2;
      effect.core.scale.setScalar(grow);
      effect.coreMaterial.opacity = effect.type === "supplyMissed" ? 0.45 * fade : fade;
      const reach = t * (effect.type === "hazardCollision" ? 5 : 3);
      for (let k = 0; k < effect.sparkCount; ++k) {
        effect.sparkPositions[k * 3] = effect.directions[k * 3] * reach;
        effect.sparkPositions[k * 3 + 1] = effect.directions[k * 3 + 1] * reach;
        effect.sparkPositions[k * 3 + 2] = effect.directions[k * 3 + 2] * reach;
      }
      effect.sparks.geometry.attributes.position.needsUpdate = true;
      effect.sparkMaterial.opacity = fade;
    }
    if (this.flash.visible) {
      this.flashAge += dt;
      const t = this.flashAge / effectSeconds.gameOver;
      if (t >= 1)
        this.flash.visible = false;
      else
        this.flashMaterial.opacity = 0.85 * (1 - t);
    }
  }

  // One frame: the world moves only while Running; every other phase shows the scene standing still.
  advance(dt) {
    if (this.running) {
      this.elapsed += dt;
      this.orbitAngle += dt * 0.15;
      const step = this.worldSpeed * 6 * dt;
      for (let i = 0; i < starCount; ++i) {
        let z = this.starBase[i * 3 + 2] + step;
        if (z > 20)
          z -= 240;
        this.starBase[i * 3 + 2] = z;
      }
      const ease = Math.min(1, dt * 6);
      this.bank += (this.targetBank - this.bank) * ease;
      this.pitch += (this.targetPitch - this.pitch) * ease;
      const pulse = 1 + Math.sin(this.elapsed * 5) * 0.08;
      this.supply.scale.setScalar(pulse);
    }
    this.layStars();
    this.ship.rotation.set(this.pitch, 0, this.bank);
    this.advanceEffects(dt);
    this.placeCamera();
  }

  placeCamera() {
    const x = this.shipX;
    const y = this.shipY;
    this.ship.visible = this.cameraMode !== "cockpit";
    if (this.cameraMode === "cockpit") {
      this.camera.position.set(x, y + 0.3, -0.95);
      this.camera.lookAt(x, y + 0.1, -40);
    } else if (this.cameraMode === "free") {
      this.camera.position.set(x + Math.sin(this.orbitAngle) * 14, y + 5, Math.cos(this.orbitAngle) * 14);
      this.camera.lookAt(x, y, -4);
    } else {
      this.camera.position.set(x, y + 2.6, 7.5);
      this.camera.lookAt(x, y, -12);
    }
  }

  resize(width, height) {
    this.renderer.setSize(width, height, false);
    this.camera.aspect = width / Math.max(1, height);
    this.camera.updateProjectionMatrix();
  }

  render() {
    this.renderer.render(this.scene, this.camera);
  }

  activeEffectCount() {
    let count = this.flash.visible ? 1 : 0;
    for (const effect of this.effects)
      count += effect.active ? 1 : 0;
    return count;
  }

  nodeCount() {
    let count = 0;
    this.scene.traverse(() => { ++count; });
    return count;
  }
}

function start() {
  const canvas = document.getElementById("scene");
  const context = createContext(canvas);
  if (!context) {
    postError("webgl-unavailable", "WebGL 2 is not available");
    return;
  }
  const renderer = new THREE.WebGLRenderer({ canvas, context, antialias: false });
  // Software GL in tests and CI: one pixel per CSS pixel.
  renderer.setPixelRatio(1);
  const view = new StarshipScene(renderer);
  let contextLost = false;
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    contextLost = true;
  });
  canvas.addEventListener("webglcontextrestored", () => { contextLost = false; });

  const protocol = new StarshipProtocol({
    post,
    now: () => performance.now(),
    onReset: (seed) => view.resetScene(seed),
    onVisualEvent: (event) => view.startEffect(event)
  });

  const fit = () => view.resize(Math.max(1, window.innerWidth), Math.max(1, window.innerHeight));
  window.addEventListener("resize", fit);
  fit();

  const startedAt = performance.now();
  let lastFrameAt = null;
  function frame() {
    const at = performance.now();
    const dt = lastFrameAt === null ? 0 : Math.min(0.1, (at - lastFrameAt) / 1000);
    lastFrameAt = at;
    protocol.frameStarted(at);
    const payload = protocol.payloadToDraw();
    if (payload)
      view.apply(payload);
    view.advance(dt);
    view.render();
    if (payload)
      protocol.payloadDrawn(payload, performance.now());
    requestAnimationFrame(frame);
  }

  window.starshipScene = Object.freeze({
    reset: (metadata) => protocol.reset(metadata),
    sync: (payload) => protocol.sync(payload),
    diagnostics: () => {
      const answer = protocol.diagnostics();
      answer.contextLost = contextLost;
      answer.renderer = "webgl";
      answer.canvas = { width: canvas.width, height: canvas.height };
      answer.nodeCount = view.nodeCount();
      answer.activeEntities = {
        ship: 1,
        supply: view.supply.visible ? 1 : 0,
        hazards: view.hazards.count,
        effects: view.activeEffectCount()
      };
      answer.ship = { x: view.ship.position.x, y: view.ship.position.y, z: view.ship.position.z };
      answer.camera = { mode: view.cameraMode, x: view.camera.position.x, y: view.camera.position.y,
                        z: view.camera.position.z };
      answer.elapsedTime = (performance.now() - startedAt) / 1000;
      answer.resourceState = "ready";
      answer.decorationHash = view.decorationHash;
      return answer;
    }
  });

  view.placeCamera();
  view.render();
  requestAnimationFrame(frame);
  post({ type: "ready", protocolVersion, renderer: "webgl", resourceStatus: "ready" });
}

start();
