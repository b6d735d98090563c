// The 3D skeleton diagnostics page: draws the frames the native bridge sends (handler
// "vision3DDebugHost", protocol version 2) with three.js on WebGL, in metres as delivered: body space
// with the pelvis at the origin, x to the picture's right, y up, z towards the camera. The view orbits
// the pelvis from 3 m in front, so the body faces the viewer as it faces the camera.
//
// Renders on demand (a frame, an option, a resize, an orbit move), never in a loop. It loads nothing
// beyond its own folder and three.js, and shows no text but joint names and depths.
import * as THREE from "three";
import { OrbitControls } from "../vendor/three/examples/jsm/controls/OrbitControls.js";

const handlerName = "vision3DDebugHost";
const protocolVersion = 2;
const colors = {
  background: 0x0b0d10,
  center: 0x34c759,
  left: 0x00e5ff,
  right: 0xff9500,
  camera: 0xffd60a,
  grid: 0x3a3f47,
  gridCenter: 0x5a616b
};
const jointNames = [
  "root", "rightHip", "rightKnee", "rightAnkle", "leftHip", "leftKnee", "leftAnkle", "spine",
  "centerShoulder", "centerHead", "topHead", "leftShoulder", "leftElbow", "leftWrist",
  "rightShoulder", "rightElbow", "rightWrist"
];
const bones = [
  ["root", "rightHip"], ["rightHip", "rightKnee"], ["rightKnee", "rightAnkle"],
  ["root", "leftHip"], ["leftHip", "leftKnee"], ["leftKnee", "leftAnkle"],
  ["root", "spine"], ["spine", "centerShoulder"], ["centerShoulder", "centerHead"], ["centerHead", "topHead"],
  ["centerShoulder", "leftShoulder"], ["leftShoulder", "leftElbow"], ["leftElbow", "leftWrist"],
  ["centerShoulder", "rightShoulder"], ["rightShoulder", "rightElbow"], ["rightElbow", "rightWrist"]
];
const homePosition = new THREE.Vector3(0, 0, 3);
const homeTarget = new THREE.Vector3(0, 0, 0);
const boneRadius = 0.022;
const jointRadius = 0.04;
// The view keeps at least this breadth in metres across the part of the page left uncovered: a body with
// its arms out.
const leastBreadth = 2;
// Between a label and the edge of its joint's ball as the view first shows it.
const labelGap = 4;

function post(message) {
  window.webkit.messageHandlers[handlerName].postMessage(message);
}

function postError(stage, message) {
  post({ type: "error", protocolVersion, stage, message: String(message) });
}

function sideColor(name) {
  if (name.indexOf("left") === 0)
    return colors.left;
  if (name.indexOf("right") === 0)
    return colors.right;
  return colors.center;
}

function boneColor(from, to) {
  const a = sideColor(from);
  return a !== colors.center ? a : sideColor(to);
}

function isFiniteNumber(value) {
  return typeof value === "number" && Number.isFinite(value);
}

// The finite joints of a payload, by name.
function readJoints(frame) {
  const joints = new Map();
  const source = frame.joints;
  if (!source || typeof source !== "object")
    return joints;
  for (const name of jointNames) {
    const joint = source[name];
    if (joint && isFiniteNumber(joint.x) && isFiniteNumber(joint.y) && isFiniteNumber(joint.z))
      joints.set(name, new THREE.Vector3(joint.x, joint.y, joint.z));
  }
  return joints;
}

// The camera pose as a matrix, when the payload has 16 finite numbers (column-major, like three.js).
function readCameraMatrix(frame) {
  const values = frame.cameraOriginMatrix;
  if (!Array.isArray(values) || values.length !== 16 || !values.every(isFiniteNumber))
    return null;
  return new THREE.Matrix4().fromArray(values);
}

function createContext(canvas) {
  try {
    return canvas.getContext("webgl2", { antialias: true, alpha: false, preserveDrawingBuffer: true });
  } catch (error) {
    return null;
  }
}

class SkeletonView {
  constructor(renderer, canvas, labelLayer) {
    this.renderer = renderer;
    this.canvas = canvas;
    this.labelLayer = labelLayer;
    this.showLabels = true;
    this.showCameraOrigin = true;
    // CSS pixels at each side that the screen covers with its own panels.
    this.insetLeft = 0;
    this.insetRight = 0;
    this.labelOffset = labelGap;
    this.joints = new Map();
    this.cameraMatrix = null;

    this.scene = new THREE.Scene();
    this.scene.background = new THREE.Color(colors.background);
    this.camera = new THREE.PerspectiveCamera(50, 1, 0.05, 100);
    this.camera.position.copy(homePosition);
    this.camera.lookAt(homeTarget);

    this.skeleton = new THREE.Group();
    this.skeleton.visible = false;
    this.scene.add(this.skeleton);
    const cylinder = new THREE.CylinderGeometry(boneRadius, boneRadius, 1, 10, 1);
    const sphere = new THREE.SphereGeometry(jointRadius, 16, 12);
    const materials = new Map();
    const material = (color) => {
      if (!materials.has(color))
        materials.set(color, new THREE.MeshBasicMaterial({ color }));
      return materials.get(color);
    };
    this.boneMeshes = bones.map(([from, to]) => {
      const mesh = new THREE.Mesh(cylinder, material(boneColor(from, to)));
      this.skeleton.add(mesh);
      return { from, to, mesh };
    });
    this.jointMeshes = new Map(jointNames.map((name) => {
      const mesh = new THREE.Mesh(sphere, material(sideColor(name)));
      this.skeleton.add(mesh);
      return [name, mesh];
    }));
    this.labels = new Map(jointNames.map((name) => {
      const label = document.createElement("div");
      label.className = "joint-label";
      label.style.display = "none";
      labelLayer.appendChild(label);
      return [name, label];
    }));

    this.grid = new THREE.GridHelper(4, 16, colors.gridCenter, colors.grid);
    this.grid.visible = false;
    this.scene.add(this.grid);

    // A small box with a lens pointing along the camera's −z, where the pose matrix puts it.
    this.cameraMarker = new THREE.Group();
    this.cameraMarker.matrixAutoUpdate = false;
    this.cameraMarker.visible = false;
    const yellow = new THREE.MeshBasicMaterial({ color: colors.camera });
    this.cameraMarker.add(new THREE.Mesh(new THREE.BoxGeometry(0.1, 0.07, 0.05), yellow));
    const lens = new THREE.Mesh(new THREE.ConeGeometry(0.04, 0.08, 12), yellow);
    lens.rotation.x = -Math.PI / 2;
    lens.position.z = -0.06;
    this.cameraMarker.add(lens);
    this.scene.add(this.cameraMarker);
  }

  resize(width, height) {
    this.renderer.setSize(width, height, false);
    this.frameView();
    this.render();
  }

  // The part of the page between the insets, where the view is centred and the labels stay.
  freeSpan() {
    const width = Math.max(1, this.canvas.clientWidth);
    const left = Math.min(this.insetLeft, width - 1);
    const right = Math.max(left + 1, width - this.insetRight);
    return { left, right };
  }

  // Centres the view in the uncovered part of the page (a wider virtual view of which the page shows a
  // window) and, where that part is narrow, draws it smaller so that a body still fits across it.
  frameView() {
    const width = Math.max(1, this.canvas.clientWidth);
    const height = Math.max(1, this.canvas.clientHeight);
    const span = this.freeSpan();
    const shift = span.left - (width - span.right);
    const fullWidth = width + Math.abs(shift);
    this.camera.aspect = fullWidth / height;
    this.camera.setViewOffset(fullWidth, height, shift < 0 ? -shift : 0, 0, width, height);
    const metresHigh = 2 * homePosition.distanceTo(homeTarget) * Math.tan(THREE.MathUtils.degToRad(this.camera.fov / 2));
    const pixelsPerMetre = height / metresHigh;
    this.camera.zoom = Math.min(1, (span.right - span.left) / (leastBreadth * pixelsPerMetre));
    this.labelOffset = labelGap + jointRadius * pixelsPerMetre * this.camera.zoom;
    this.camera.updateProjectionMatrix();
  }

  setDisplay(options) {
    if (options && typeof options === "object") {
      if (typeof options.showLabels === "boolean")
        this.showLabels = options.showLabels;
      if (typeof options.showCameraOrigin === "boolean")
        this.showCameraOrigin = options.showCameraOrigin;
      for (const side of ["insetLeft", "insetRight"]) {
        if (isFiniteNumber(options[side]))
          this[side] = Math.max(0, options[side]);
      }
    }
    this.frameView();
    this.render();
  }

  update(frame) {
    if (!frame || typeof frame !== "object")
      throw new TypeError("a frame must be an object");
    this.joints = readJoints(frame);
    this.cameraMatrix = readCameraMatrix(frame);
    const up = new THREE.Vector3(0, 1, 0);
    const direction = new THREE.Vector3();
    for (const bone of this.boneMeshes) {
      const a = this.joints.get(bone.from);
      const b = this.joints.get(bone.to);
      bone.mesh.visible = Boolean(a && b);
      if (!bone.mesh.visible)
        continue;
      direction.subVectors(b, a);
      const length = direction.length();
      bone.mesh.visible = length > 1e-6;
      if (!bone.mesh.visible)
        continue;
      bone.mesh.position.addVectors(a, b).multiplyScalar(0.5);
      bone.mesh.scale.set(1, length, 1);
      bone.mesh.quaternion.setFromUnitVectors(up, direction.divideScalar(length));
    }
    for (const [name, mesh] of this.jointMeshes) {
      const position = this.joints.get(name);
      mesh.visible = Boolean(position);
      if (position)
        mesh.position.copy(position);
    }
    const ankles = ["leftAnkle", "rightAnkle"].map((name) => this.joints.get(name)).filter(Boolean);
    this.grid.visible = ankles.length > 0;
    if (ankles.length > 0)
      this.grid.position.y = Math.min(...ankles.map((ankle) => ankle.y));
    if (this.cameraMatrix)
      this.cameraMarker.matrix.copy(this.cameraMatrix);
    this.skeleton.visible = true;
    this.render();
    return { joints: this.joints.size };
  }

  clear() {
    this.joints = new Map();
    this.cameraMatrix = null;
    this.skeleton.visible = false;
    this.grid.visible = false;
    this.render();
  }

  // Each label beside its joint, after it while it fits before the covered part, else before it; the
  // layer ends where the covered part begins, so that no label runs under a panel.
  updateLabels(width, height) {
    const span = this.freeSpan();
    this.labelLayer.style.left = span.left + "px";
    this.labelLayer.style.right = Math.max(0, width - span.right) + "px";
    const point = new THREE.Vector3();
    for (const [name, label] of this.labels) {
      const position = this.joints.get(name);
      const shown = this.skeleton.visible && this.showLabels && position;
      if (!shown) {
        label.style.display = "none";
        continue;
      }
      point.copy(position).project(this.camera);
      if (point.z > 1) {
        label.style.display = "none";
        continue;
      }
      label.textContent = name + " " + position.z.toFixed(2) + " m";
      label.style.display = "block";
      const x = (point.x + 1) / 2 * width;
      const labelWidth = label.offsetWidth;
      const gap = this.labelOffset;
      const after = x + gap + labelWidth <= span.right || x - gap - labelWidth < span.left
        && span.right - x >= x - span.left;
      label.style.left = ((after ? x + gap : x - gap - labelWidth) - span.left).toFixed(1) + "px";
      label.style.top = ((1 - point.y) / 2 * height).toFixed(1) + "px";
    }
  }

  render() {
    this.cameraMarker.visible = this.skeleton.visible && this.showCameraOrigin && this.cameraMatrix !== null;
    this.renderer.render(this.scene, this.camera);
    this.updateLabels(this.canvas.clientWidth, this.canvas.clientHeight);
  }

  // Where a point in metres lands on the page, in CSS pixels from the top left.
  project(x, y, z) {
    const point = new THREE.Vector3(x, y, z).project(this.camera);
    return { x: (point.x + 1) / 2 * this.canvas.clientWidth, y: (1 - point.y) / 2 * this.canvas.clientHeight };
  }
}

function start() {
  const canvas = document.getElementById("scene");
  const context = createContext(canvas);
  if (!context) {
    postError("webgl", "WebGL 2 is not available");
    return;
  }
  let renderer;
  try {
    renderer = new THREE.WebGLRenderer({ canvas, context, antialias: true, preserveDrawingBuffer: true });
  } catch (error) {
    postError("webgl", error && error.message ? error.message : error);
    return;
  }
  // Software GL in tests and CI: one pixel per CSS pixel.
  renderer.setPixelRatio(1);
  const view = new SkeletonView(renderer, canvas, document.getElementById("labels"));
  const controls = new OrbitControls(view.camera, canvas);
  controls.target.copy(homeTarget);
  controls.enableDamping = false;
  controls.update();
  controls.saveState();
  controls.addEventListener("change", () => view.render());

  const fit = () => view.resize(Math.max(1, canvas.clientWidth), Math.max(1, canvas.clientHeight));
  window.addEventListener("resize", fit);
  fit();

  window.vision3DDebug = Object.freeze({
    setDisplay: (options) => view.setDisplay(options),
    resetCamera: () => {
      controls.reset();
      view.frameView();
      view.render();
    },
    updateFrame: (frame) => view.update(frame),
    clearFrame: () => view.clear(),
    diagnostics: () => ({
      renderer: "webgl",
      skeletonVisible: view.skeleton.visible,
      joints: view.joints.size,
      cameraMarkerVisible: view.cameraMarker.visible,
      labelsShown: Array.from(view.labels.values()).filter((label) => label.style.display !== "none").length,
      // Each shown label's extent on the page, in CSS pixels.
      labelSpans: Array.from(view.labels.values()).filter((label) => label.style.display !== "none").map((label) => {
        const box = label.getBoundingClientRect();
        return { left: box.left, right: box.right };
      }),
      canvas: { width: canvas.width, height: canvas.height },
      camera: { x: view.camera.position.x, y: view.camera.position.y, z: view.camera.position.z }
    }),
    project: (x, y, z) => view.project(x, y, z)
  });
  post({ type: "ready", protocolVersion, page: "vision3d-debug", renderer: "webgl", resourceStatus: "ready" });
}

try {
  start();
} catch (error) {
  postError("webgl", error && error.message ? error.message : error);
}
